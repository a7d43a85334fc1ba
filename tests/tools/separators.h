#pragma once
// Every tool runs its cases once with each decimal separator.
#include <gtest/gtest.h>

#include "text/liczby.h"

namespace numerion::test {

class BothSeparators : public ::testing::TestWithParam<char16_t> {
protected:
    void SetUp() override { set_decimal_separator(GetParam()); }
    void TearDown() override { set_decimal_separator(u'.'); }
    char16_t sep() const { return GetParam(); }
    // A decimal number written with "." in a case table, in the separator under test.
    std::string local(std::string text) const {
        for (char& c : text)
            if (c == '.') c = static_cast<char>(GetParam());
        return text;
    }
};

#define NUMERION_BOTH_SEPARATORS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values(u',', u'.'))

}  // namespace numerion::test
