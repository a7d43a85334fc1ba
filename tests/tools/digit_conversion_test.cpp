#include "tools/digit_conversion.h"

#include <gtest/gtest.h>

#include <random>

namespace numerion::tools {
namespace {

// The plain way, one digit per step, as the reference.
std::vector<std::uint32_t> digits_one_by_one(const WholeNumber& number, std::uint32_t base) {
    WholeNumber n;
    mpz_set(n.get(), number.get());
    std::vector<std::uint32_t> digits;
    do {
        digits.insert(digits.begin(), static_cast<std::uint32_t>(mpz_tdiv_q_ui(n.get(), n.get(), base)));
    } while (mpz_sgn(n.get()) != 0);
    return digits;
}

WholeNumber horner(const std::vector<std::uint32_t>& digits, std::uint32_t base) {
    WholeNumber n;
    for (std::uint32_t d : digits) {
        mpz_mul_ui(n.get(), n.get(), base);
        mpz_add_ui(n.get(), n.get(), d);
    }
    return n;
}

// Lengths around the chunk sizes of every level, where a split or a padding goes wrong
// first, and bases at both ends of the range and at the word boundaries.
TEST(DigitConversion, AgreesWithOneDigitAtATime) {
    std::mt19937_64 random(12345);
    const std::uint32_t bases[] = {2, 3, 7, 10, 16, 36, 200, 201, 255, 256, 257, 65535, 65536,
                                   4294967291u, 4294967295u};
    const std::size_t lengths[] = {1, 2, 3, 19, 20, 21, 38, 39, 40, 63, 64, 65, 127, 128, 129, 255,
                                   256, 257, 1000, 2500};
    for (std::uint32_t base : bases) {
        for (std::size_t length : lengths) {
            for (int shape = 0; shape < 3; ++shape) {
                SCOPED_TRACE(testing::Message() << "base " << base << " length " << length
                                                << " shape " << shape);
                // random digits; the highest digit throughout; a one followed by zeros
                std::vector<std::uint32_t> digits(length);
                for (std::size_t i = 0; i < length; ++i) {
                    digits[i] = shape == 0 ? static_cast<std::uint32_t>(random() % base)
                                : shape == 1 ? base - 1
                                             : (i == 0 ? 1 : 0);
                }
                if (digits[0] == 0) digits[0] = 1;
                const WholeNumber n = whole_from_digits(digits, base);
                ASSERT_EQ(mpz_cmp(n.get(), horner(digits, base).get()), 0);
                ASSERT_EQ(digits_of_whole(n, base), digits);
                ASSERT_EQ(digits_of_whole(n, base), digits_one_by_one(n, base));
            }
        }
    }
}

TEST(DigitConversion, ZeroAndLeadingZeros) {
    EXPECT_EQ(digits_of_whole(WholeNumber(), 10), std::vector<std::uint32_t>{0});
    EXPECT_EQ(mpz_sgn(whole_from_digits({}, 10).get()), 0);
    const std::vector<std::uint32_t> padded(100, 0);
    EXPECT_EQ(mpz_sgn(whole_from_digits(padded, 7).get()), 0);
    std::vector<std::uint32_t> seven(50, 0);
    seven.push_back(7);
    EXPECT_EQ(digits_of_whole(whole_from_digits(seven, 8), 8), std::vector<std::uint32_t>{7});
}

}  // namespace
}  // namespace numerion::tools
