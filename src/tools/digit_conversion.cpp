#include "tools/digit_conversion.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace numerion::tools {
namespace {

static_assert(sizeof(unsigned long) == sizeof(std::uint64_t), "GMP's ui functions take 64 bits");

// The powers base^(chunk * 2^i): a chunk is as many digits as fit in one 64-bit word, and
// each level of the recursion splits at one of these powers.
class ChunkPowers {
public:
    explicit ChunkPowers(std::uint32_t base) : base_(base) {
        std::uint64_t power = base;
        chunk_ = 1;
        while (power <= ULONG_MAX / base) {
            power *= base;
            ++chunk_;
        }
        powers_.emplace_back();
        mpz_set_ui(powers_.back().get(), power);
    }

    std::uint32_t base() const { return base_; }
    std::size_t chunk() const { return chunk_; }
    // Digits covered by a number of the given level: chunk * 2^level.
    std::size_t span(int level) const { return chunk_ << level; }
    // The smallest level whose span holds `count` digits.
    int level_for(std::size_t count) const {
        int level = 0;
        while (span(level) < count) ++level;
        return level;
    }
    // base^span(level)
    mpz_srcptr at(int level) {
        while (powers_.size() <= static_cast<std::size_t>(level)) {
            WholeNumber next;
            mpz_mul(next.get(), powers_.back().get(), powers_.back().get());
            powers_.push_back(std::move(next));
        }
        return powers_[static_cast<std::size_t>(level)].get();
    }

private:
    std::uint32_t base_;
    std::size_t chunk_;
    std::vector<WholeNumber> powers_;
};

void build(mpz_ptr out, std::span<const std::uint32_t> digits, ChunkPowers& powers) {
    if (digits.size() <= powers.chunk()) {
        std::uint64_t value = 0;
        for (std::uint32_t d : digits) value = value * powers.base() + d;
        mpz_set_ui(out, value);
        return;
    }
    const int level = powers.level_for(digits.size());
    const std::size_t low = powers.span(level - 1);
    WholeNumber high;
    build(high.get(), digits.first(digits.size() - low), powers);
    build(out, digits.last(low), powers);
    mpz_addmul(out, high.get(), powers.at(level - 1));
}

// Appends the digits of n < base^span(level); exactly span(level) of them when padded,
// else without leading zeros.
void emit(mpz_srcptr n, int level, bool padded, ChunkPowers& powers,
          std::vector<std::uint32_t>& out) {
    if (level == 0) {
        std::uint64_t value = mpz_get_ui(n);
        const std::size_t start = out.size();
        for (std::size_t i = 0; padded ? i < powers.chunk() : value != 0; ++i) {
            out.push_back(static_cast<std::uint32_t>(value % powers.base()));
            value /= powers.base();
        }
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
        return;
    }
    WholeNumber high, low;
    mpz_tdiv_qr(high.get(), low.get(), n, powers.at(level - 1));
    if (padded || mpz_sgn(high.get()) != 0) emit(high.get(), level - 1, padded, powers, out);
    emit(low.get(), level - 1, padded || mpz_sgn(high.get()) != 0, powers, out);
}

}  // namespace

WholeNumber whole_from_digits(std::span<const std::uint32_t> digits, std::uint32_t base) {
    ChunkPowers powers(base);
    WholeNumber n;
    build(n.get(), digits, powers);
    return n;
}

std::vector<std::uint32_t> digits_of_whole(const WholeNumber& number, std::uint32_t base) {
    if (mpz_sgn(number.get()) == 0) return {0};
    ChunkPowers powers(base);
    // An upper bound of the digit count: the number is below 2^bits.
    const double bits = static_cast<double>(mpz_sizeinbase(number.get(), 2));
    const auto most = static_cast<std::size_t>(bits / std::log2(static_cast<double>(base))) + 2;
    std::vector<std::uint32_t> digits;
    digits.reserve(most);
    emit(number.get(), powers.level_for(most), false, powers, digits);
    return digits;
}

}  // namespace numerion::tools
