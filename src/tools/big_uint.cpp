/*
 * Unsigned whole numbers of any length, held as 32-bit limbs with the least significant first,
 * with conversion to and from decimal text. from_decimal builds the value by feeding groups of up
 * to nine digits through mul_add. to_decimal works on a copy and repeatedly calls div_small with
 * 10^9, writing each remainder's digits in reverse. Both mutators drop zero limbs from the top, so
 * is_zero can simply test for an empty vector.
 */
#include "tools/big_uint.h"

#include <algorithm>

namespace numerion::tools {

void BigUint::mul_add(std::uint32_t factor, std::uint32_t addend) {
    // Seeding the carry with addend adds it at the lowest limb in the same pass.
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::uint32_t BigUint::div_small(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    // Runs from the most significant limb down, because each remainder becomes the high half of
    // the next lower step.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t t = (rest << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(t / divisor);
        rest = t % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(rest);
}

BigUint BigUint::from_decimal(std::string_view digits) {
    BigUint n;
    n.limbs_.reserve(digits.size() / 9 + 1);
    // nine digits at a time
    std::size_t i = 0;
    // For example, 20 digits give a head of 2, then two groups of 9. The largest scale, 10^9,
    // still fits in 32 bits.
    const std::size_t head = digits.size() % 9;
    auto chunk = [&](std::size_t len) {
        std::uint32_t value = 0, scale = 1;
        for (std::size_t k = 0; k < len; ++k) {
            value = value * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            scale *= 10;
        }
        i += len;
        n.mul_add(scale, value);
    };
    if (head != 0) chunk(head);
    while (i < digits.size()) chunk(9);
    return n;
}

std::u16string BigUint::to_decimal() const {
    if (is_zero()) return u"0";
    BigUint n = *this;
    std::u16string out;   // reversed
    out.reserve(limbs_.size() * 10);
    while (!n.is_zero()) {
        std::uint32_t chunk = n.div_small(1000000000);
        const bool last = n.is_zero();
        // Groups below the top are padded to nine digits. The top group stops at zero, so no
        // leading zeros appear: 1000000005 gives 5 as "000000005" and then 1.
        for (int k = 0; k < 9 && (!last || chunk != 0); ++k) {
            out.push_back(static_cast<char16_t>(u'0' + chunk % 10));
            chunk /= 10;
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace numerion::tools
