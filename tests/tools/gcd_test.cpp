/*
 * Checks oblicz_nwd over a table of number pairs, once per decimal separator. Each case compares
 * the divisor text, the message and its colour. The rows cover both signs, zero, the signed 32-bit
 * limits, the lenient reading, non-whole input and out-of-range input.
 */
#include "tools/gcd.h"

#include <gtest/gtest.h>

#include "support/u16.h"
#include "tools/separators.h"

namespace numerion::tools {
namespace {
using test::s;
using test::u;

// One table row. colour is normal for every success, including the relatively-prime verdict, and
// red for every error.
struct GcdCase {
    const char* first;
    const char* second;
    const char* divisor;   // "" after a failure
    const char* message;
    Colour colour;
};

using GcdTest = test::BothSeparators;

TEST_P(GcdTest, DivisorVerdictAndMessages) {
    const char* prime = "WNIOSEK: Liczby relatywnie pierwsze";
    const char* invalid = "BŁĄD: Nieprawidłowe liczby";
    const char* large = "BŁĄD: Zbyt duże liczby";
    // -2147483648 is accepted and yields a divisor of 2147483648, while 2147483648 itself is too
    // large, so the input range is the signed 32-bit one. In "-2147483649","2.5" the size error is
    // reported rather than the non-whole one.
    const GcdCase cases[] = {
        {"12", "8", "4", "", Colour::normal},
        {"8", "12", "4", "", Colour::normal},
        {"35", "64", "1", prime, Colour::normal},
        {"7", "1", "1", prime, Colour::normal},
        {"0", "5", "5", "", Colour::normal},
        {"5", "0", "5", "", Colour::normal},          // gcd(x, 0) = |x|
        {"-12", "8", "4", "", Colour::normal},        // always positive
        {"12", "-8", "4", "", Colour::normal},
        {"9", "-3", "3", "", Colour::normal},         // the second number's magnitude too
        {"-9", "-3", "3", "", Colour::normal},
        {"-3", "2", "1", prime, Colour::normal},
        {"-7", "0", "7", "", Colour::normal},
        {"12abc", "8", "4", "", Colour::normal},      // the lenient reading
        {"2147483647", "1", "1", prime, Colour::normal},
        {"2147483647", "2147483646", "1", prime, Colour::normal},
        {"2147483646", "1073741823", "1073741823", "", Colour::normal},
        {"-2147483648", "-1", "1", prime, Colour::normal},
        {"-2147483648", "0", "2147483648", "", Colour::normal},
        {"-2147483648", "-2147483648", "2147483648", "", Colour::normal},
        {"4.0", "6", "2", "", Colour::normal},
        {"4,5", "6", "2", "", Colour::normal},        // the lenient reading stops at ","
        {"", "", "", invalid, Colour::red},
        {"0", "0", "", invalid, Colour::red},
        {"4", "2.4", "", invalid, Colour::red},
        {"2.5", "3", "", invalid, Colour::red},
        {"2147483648", "1", "", large, Colour::red},
        {"3000000000", "0", "", large, Colour::red},
        {"-2147483649", "2.5", "", large, Colour::red},
        {"1E400", "3", "", large, Colour::red},
    };
    for (const auto& c : cases) {
        const NwdResult r = oblicz_nwd(u(c.first), u(c.second));
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(s(r.Text2), c.divisor);
        // The message must be set on every path, to the empty text when there is nothing to say.
        ASSERT_TRUE(r.blad.text.has_value());
        EXPECT_EQ(s(*r.blad.text), c.message);
        EXPECT_EQ(r.blad.colour, c.colour);
    }
}

// Instantiates the test for both separators.
NUMERION_BOTH_SEPARATORS(GcdTest);

}  // namespace
}  // namespace numerion::tools
