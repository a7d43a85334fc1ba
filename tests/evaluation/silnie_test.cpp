// "!" of every whole n a double holds, against the exact integers.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "evaluation/wyliczenia.h"
#include "support/u16.h"

namespace numerion::wyliczenia {
namespace {

// Whether d is the double nearest the whole number exact, ties to even. Every double of
// n! is whole, so the distances are exact integers.
bool najblizsza(double d, const mpz_class& exact) {
    const mpz_class here(d), below(std::nextafter(d, 0.0)), above(std::nextafter(d, INFINITY));
    const mpz_class off = abs(exact - here), off_below = abs(exact - below), off_above = abs(exact - above);
    if (off > off_below || off > off_above) return false;
    const bool tie = off == off_below || off == off_above;
    int exponent = 0;
    const double mantissa = std::frexp(d, &exponent);
    return !tie || std::fmod(std::ldexp(mantissa, 53), 2.0) == 0;
}

TEST(Factorial, EveryWholeNUpTo170IsTheDoubleNearestNFactorial) {
    mpz_class exact = 1;
    int wrong = 0;
    for (int n = 0; n <= 170; ++n) {
        if (n > 1) exact *= n;
        const EvalResult r = wylicz(test::u(std::to_string(n) + "!"), {});
        ASSERT_TRUE(r.ok()) << n << "!";
        if (!najblizsza(r.value, exact)) {
            ++wrong;
            ADD_FAILURE() << n << "! gave " << r.value << ", exactly " << exact.get_str();
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace numerion::wyliczenia
