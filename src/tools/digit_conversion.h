#pragma once
// Whole numbers as GMP integers and as digit values in a base from 2 to 4294967295, both
// ways by divide and conquer, so a conversion costs a few multiplications of the whole
// number's size instead of one pass per digit. Digit values, never characters: the
// characters are the caller's table.
#include <gmp.h>

#include <cstdint>
#include <span>
#include <vector>

namespace numerion::tools {

// An mpz_t that frees itself.
class WholeNumber {
public:
    WholeNumber() { mpz_init(value_); }
    ~WholeNumber() { mpz_clear(value_); }
    WholeNumber(WholeNumber&& other) noexcept : WholeNumber() { mpz_swap(value_, other.value_); }
    WholeNumber& operator=(WholeNumber&& other) noexcept {
        mpz_swap(value_, other.value_);
        return *this;
    }
    WholeNumber(const WholeNumber&) = delete;
    WholeNumber& operator=(const WholeNumber&) = delete;

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

private:
    mpz_t value_;
};

// The number whose digits (most significant first, each below the base) are given; no
// digits is 0.
WholeNumber whole_from_digits(std::span<const std::uint32_t> digits, std::uint32_t base);

// The digits of a number that is not negative, most significant first, without leading
// zeros; 0 is the one digit 0.
std::vector<std::uint32_t> digits_of_whole(const WholeNumber& number, std::uint32_t base);

}  // namespace numerion::tools
