#include "tools/number_systems.h"

#include <algorithm>

#include "text/cp1250.h"
#include "text/strict.h"
#include "tools/big_uint.h"

namespace numerion::tools {
namespace {

constexpr std::uint32_t highest_digit = 200;

struct Failure {
    std::u16string_view message;
};

// A whole, non-negative number as its decimal digits (no leading zeros, "0" for zero).
std::string whole_digits(std::u16string_view text, char16_t separator) {
    std::optional<StrictNumber> n = parse_strict(text, separator);
    if (!n || !n->is_whole()) throw Failure{nieprawidlowe_liczby};
    if (n->is_zero()) return "0";
    if (n->negative) throw Failure{nieprawidlowe_liczby};
    if (static_cast<long>(n->digits.size()) + n->exponent > static_cast<long>(max_number_length))
        throw Failure{zbyt_duze_liczby};
    std::string digits = n->digits;
    digits.append(static_cast<std::size_t>(n->exponent), '0');
    return digits;
}

std::uint32_t read_base(std::u16string_view text, char16_t separator) {
    const std::string digits = whole_digits(text, separator);
    if (digits.size() > 10) throw Failure{zbyt_duze_liczby};
    const std::uint64_t base = std::stoull(digits);
    if (base < 2) throw Failure{nieprawidlowe_liczby};
    if (base > UINT32_MAX) throw Failure{zbyt_duze_liczby};
    return static_cast<std::uint32_t>(base);
}

// The largest power of the base that fits in 32 bits, and its exponent: the digits move
// in chunks of that many per long division.
std::pair<std::uint32_t, int> chunk_of(std::uint32_t base) {
    std::uint64_t power = base;
    int count = 1;
    while (power * base <= UINT32_MAX) {
        power *= base;
        ++count;
    }
    return {static_cast<std::uint32_t>(power), count};
}

std::u16string from_decimal(std::u16string_view liczba1, std::u16string_view liczba2, char16_t sep) {
    const std::string digits = whole_digits(liczba1, sep);
    const std::uint32_t base = read_base(liczba2, sep);
    BigUint n = BigUint::from_decimal(digits);
    const auto [power, count] = chunk_of(base);

    std::u16string out;   // least significant digit first
    do {
        std::uint32_t chunk = n.div_small(power);
        const bool last = n.is_zero();
        for (int k = 0; k < count && (!last || chunk != 0 || out.empty()); ++k) {
            const std::optional<char16_t> c = digit_character(chunk % base);
            if (!c) throw Failure{nieprawidlowe_liczby};
            out.push_back(*c);
            chunk /= base;
        }
    } while (!n.is_zero());
    std::reverse(out.begin(), out.end());
    return out;
}

std::u16string to_decimal(std::u16string_view liczba1, std::u16string_view liczba2, char16_t sep) {
    const std::uint32_t base = read_base(liczba2, sep);
    if (liczba1.size() > max_number_length) throw Failure{zbyt_duze_liczby};
    const auto [power, count] = chunk_of(base);
    BigUint n;
    std::uint32_t value = 0, scale = 1;
    int taken = 0;
    for (char16_t c : liczba1) {
        const std::optional<std::uint32_t> v = digit_value(c);
        if (!v || *v >= base) throw Failure{nieprawidlowe_liczby};
        value = value * base + *v;
        scale *= base;
        if (++taken == count) {
            n.mul_add(power, value);
            value = 0, scale = 1, taken = 0;
        }
    }
    if (taken > 0) n.mul_add(scale, value);
    return n.to_decimal();
}

}  // namespace

std::optional<std::uint32_t> digit_value(char16_t c) {
    const std::optional<std::uint8_t> byte = cp1250::from_unicode(c);
    if (!byte) return std::nullopt;
    if (*byte >= '0' && *byte <= '9') return *byte - '0';
    if (*byte >= 'A') return *byte - 55u;
    return std::nullopt;
}

std::optional<char16_t> digit_character(std::uint32_t value) {
    if (value < 10) return static_cast<char16_t>(u'0' + value);
    if (value > highest_digit) return std::nullopt;
    return cp1250::to_unicode(static_cast<std::uint8_t>(value + 55));
}

KonwersjaResult konwertuj_system(Kierunek kierunek, std::u16string_view liczba1,
                                 std::u16string_view liczba2, char16_t separator) {
    if (kierunek == Kierunek::brak) return {std::nullopt, Message::error(wybierz_rodzaj_konwersji)};
    try {
        std::u16string text = kierunek == Kierunek::z_dziesietnego
                                  ? from_decimal(liczba1, liczba2, separator)
                                  : to_decimal(liczba1, liczba2, separator);
        return {std::move(text), Message::cleared()};
    } catch (const Failure& f) {
        return {std::u16string(), Message::error(f.message)};
    }
}

}  // namespace numerion::tools
