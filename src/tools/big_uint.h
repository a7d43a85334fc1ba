#pragma once
// Whole numbers of any length for the number systems: binary limbs, and only the few
// operations a base conversion needs (multiply-add and division by a 32-bit number).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numerion::tools {

class BigUint {
public:
    bool is_zero() const { return limbs_.empty(); }
    // *this = *this * factor + addend
    void mul_add(std::uint32_t factor, std::uint32_t addend);
    // *this /= divisor (not 0); returns the remainder
    std::uint32_t div_small(std::uint32_t divisor);

    // digits: '0'..'9' only
    static BigUint from_decimal(std::string_view digits);
    std::u16string to_decimal() const;

private:
    std::vector<std::uint32_t> limbs_;   // least significant first, no zero limb on top
};

}  // namespace numerion::tools
