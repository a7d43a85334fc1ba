/*
 * Tests the strict number reader. read_strict gives a value only when the whole text, spaces
 * around it allowed, is one number written with the given separator. parse_strict keeps the exact
 * decimal digits and the exponent instead of a double.
 */
#include "text/strict.h"

#include <gtest/gtest.h>

#include "support/u16.h"

namespace numerion {
namespace {
using test::u;

TEST(StrictNumber, TheWholeTextOrNothing) {
    struct Case { const char* text; char16_t separator; std::optional<double> value; };
    const Case cases[] = {
        {"12", u',', 12},      {" 12 ", u',', 12},   {"1,5", u',', 1.5},    {"1.5", u'.', 1.5},
        {"1.5", u',', {}},     {"1,5", u'.', {}},    {"", u',', {}},        {"Text4", u'.', {}},
        {"12abc", u'.', {}},   {"-3", u'.', -3},     {"+3", u'.', 3},       {"1E+20", u'.', 1e20},
        {"1e5", u',', 1e5},    {"1D-2", u',', 0.01}, {"1E", u'.', {}},      {",", u',', {}},
        {",5", u',', 0.5},     {"5,", u',', 5},      {"1E400", u'.', {}},   {"1 2", u'.', {}},
        {"0,000", u',', 0},    {"-", u'.', {}},      {"1E-400", u'.', 0},
    };
    for (const auto& c : cases) EXPECT_EQ(read_strict(u(c.text), c.separator), c.value) << c.text;
}

TEST(StrictNumber, KeepsEveryDigit) {
    // Leading and trailing zeros are dropped, so the value is digits × 10^exponent: this text
    // keeps 31 digits ending in 5 with exponent -1, and "12,000E+3" becomes 12 × 10^3.
    const auto n = parse_strict(u"000123456789012345678901234567890,500", u',');
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->digits, "1234567890123456789012345678905");
    EXPECT_EQ(n->exponent, -1);
    EXPECT_FALSE(n->is_whole());
    const auto m = parse_strict(u"12,000E+3", u',');
    EXPECT_EQ(m->digits, "12");
    EXPECT_EQ(m->exponent, 3);
    EXPECT_TRUE(m->is_whole());
    EXPECT_TRUE(parse_strict(u"-0,0", u',')->is_zero());
    EXPECT_FALSE(parse_strict(u"-0,0", u',')->negative);
}

}  // namespace
}  // namespace numerion
