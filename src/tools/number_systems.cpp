/*
 * Converts a whole number between decimal and any base from 2 to 4294967295. Inputs are parsed
 * strictly. The value passes through whole_from_digits and digits_of_whole, and digit values map
 * to characters through CP1250 bytes: 0-9 as themselves, and values from 10 up to 200 as the byte
 * value+55. Helpers throw Failure carrying the label text. konwertuj_system catches it and reports
 * it, and it reports an allocation failure as too large.
 */
#include "tools/number_systems.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <span>
#include <vector>

#include "text/cp1250.h"
#include "text/strict.h"
#include "tools/digit_conversion.h"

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
    // Zero is answered before the sign test, so a negative zero is accepted as "0".
    if (n->is_zero()) return "0";
    if (n->negative) throw Failure{nieprawidlowe_liczby};
    // The digit count plus the exponent is the length of the whole number; for example, digits
    // "12" with exponent 3 give 12000, which has 5 digits.
    if (static_cast<long>(n->digits.size()) + n->exponent > static_cast<long>(max_number_length))
        throw Failure{zbyt_duze_liczby};
    std::string digits = n->digits;
    digits.append(static_cast<std::size_t>(n->exponent), '0');
    return digits;
}

std::uint32_t read_base(std::u16string_view text, char16_t separator) {
    const std::string digits = whole_digits(text, separator);
    // 4294967295 has ten digits, so anything longer is refused before stoull could overflow.
    if (digits.size() > 10) throw Failure{zbyt_duze_liczby};
    const std::uint64_t base = std::stoull(digits);
    if (base < 2) throw Failure{nieprawidlowe_liczby};
    if (base > UINT32_MAX) throw Failure{zbyt_duze_liczby};
    return static_cast<std::uint32_t>(base);
}

// Digit values written through the one digit table; a value above its last digit fails.
std::u16string characters(const std::vector<std::uint32_t>& values) {
    std::u16string out(values.size(), u'0');
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<char16_t> c = digit_character(values[i]);
        if (!c) throw Failure{nieprawidlowe_liczby};
        out[i] = *c;
    }
    return out;
}

std::u16string from_decimal(std::u16string_view liczba1, std::u16string_view liczba2, char16_t sep) {
    const std::string decimal = whole_digits(liczba1, sep);
    const std::uint32_t base = read_base(liczba2, sep);
    std::vector<std::uint32_t> values(decimal.size());
    std::transform(decimal.begin(), decimal.end(), values.begin(),
                   [](char c) { return static_cast<std::uint32_t>(c - '0'); });
    return characters(digits_of_whole(whole_from_digits(values, 10), base));
}

// The decimal result obeys the same bound as a decimal input. A digit string whose value
// certainly has more digits is refused before any arithmetic, so the work stays bounded.
bool decimal_certainly_too_long(std::size_t significant, std::uint32_t base) {
    // An empty span is the value 0; returning early also keeps significant-1 from wrapping.
    if (significant == 0) return false;
    // s significant digits in base b mean a value of at least b^(s-1), which has more than
    // (s-1)·log10 b decimal digits. For example, 1001 hex digits give about 1204. The +1 leaves
    // room for floating-point error near the limit.
    return static_cast<double>(significant - 1) * std::log10(static_cast<double>(base)) >
           static_cast<double>(max_number_length) + 1;
}

std::u16string to_decimal(std::u16string_view liczba1, std::u16string_view liczba2, char16_t sep) {
    const std::uint32_t base = read_base(liczba2, sep);
    // The raw length is checked before any digit is read, which bounds the work.
    if (liczba1.size() > max_number_length) throw Failure{zbyt_duze_liczby};
    std::vector<std::uint32_t> values;
    values.reserve(liczba1.size());
    for (char16_t c : liczba1) {
        const std::optional<std::uint32_t> v = digit_value(c);
        // A digit must lie below the base; for example, 'A' (10) is refused in base 10.
        if (!v || *v >= base) throw Failure{nieprawidlowe_liczby};
        values.push_back(*v);
    }
    // Leading zeros are skipped, so they neither count toward the length estimate nor reach the
    // conversion.
    const auto first = std::find_if(values.begin(), values.end(), [](std::uint32_t v) { return v != 0; });
    const std::span<const std::uint32_t> significant(first, values.end());
    if (decimal_certainly_too_long(significant.size(), base)) throw Failure{zbyt_duze_liczby};
    const std::vector<std::uint32_t> decimal = digits_of_whole(whole_from_digits(significant, base), 10);
    // The estimate only refuses certain cases; this is the exact check.
    if (decimal.size() > max_number_length) throw Failure{zbyt_duze_liczby};
    return characters(decimal);
}

}  // namespace

std::optional<std::uint32_t> digit_value(char16_t c) {
    const std::optional<std::uint8_t> byte = cp1250::from_unicode(c);
    if (!byte) return std::nullopt;
    if (*byte >= '0' && *byte <= '9') return *byte - '0';
    // So 'A' is 10 and 'Z' is 35, and the highest byte, 255, is 200. Bytes between '9' and 'A'
    // fall through to nullopt.
    if (*byte >= 'A') return *byte - 55u;
    return std::nullopt;
}

std::optional<char16_t> digit_character(std::uint32_t value) {
    if (value < 10) return static_cast<char16_t>(u'0' + value);
    // The limit 200 keeps value+55 within one byte.
    if (value > highest_digit) return std::nullopt;
    return cp1250::to_unicode(static_cast<std::uint8_t>(value + 55));
}

const std::u16string& digit_characters() {
    // Built once on the first call, listing every digit character in order of value.
    static const std::u16string all = [] {
        std::u16string s;
        for (std::uint32_t v = 0; v <= highest_digit; ++v) s += *digit_character(v);
        return s;
    }();
    return all;
}

KonwersjaResult konwertuj_system(Kierunek kierunek, std::u16string_view liczba1,
                                 std::u16string_view liczba2, char16_t separator) {
    // With no direction chosen, nothing is converted and only the error is returned.
    if (kierunek == Kierunek::brak) return {std::nullopt, Message::error(wybierz_rodzaj_konwersji)};
    try {
        std::u16string text = kierunek == Kierunek::z_dziesietnego
                                  ? from_decimal(liczba1, liczba2, separator)
                                  : to_decimal(liczba1, liczba2, separator);
        return {std::move(text), Message::cleared()};
    } catch (const Failure& f) {
        // A failure empties the result box and shows the failure's message in red.
        return {std::u16string(), Message::error(f.message)};
    } catch (const std::bad_alloc&) {
        return {std::u16string(), Message::error(zbyt_duze_liczby)};
    }
}

}  // namespace numerion::tools
