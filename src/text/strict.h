#pragma once
// The strict conversion: the whole text must be one number in the system's number format.
// Unlike the lenient reading it never takes a leading part, and a text without a number
// (the empty text included) is no number at all.
#include <optional>
#include <string>
#include <string_view>

namespace numerion {

// A number exactly as written: value = digits x 10^exponent.
struct StrictNumber {
    bool negative = false;
    std::string digits;   // '0'..'9', no leading or trailing zeros; empty for zero
    long exponent = 0;

    bool is_zero() const { return digits.empty(); }
    // True when the value has no fraction.
    bool is_whole() const { return is_zero() || exponent >= 0; }
};

// Blanks at either end aside: an optional sign, digits with at most one `separator`, at
// least one digit, and an optional exponent ("E" or "D", either case, an optional sign,
// digits). Anything else gives nullopt.
std::optional<StrictNumber> parse_strict(std::u16string_view text, char16_t separator);

// The same text as a double; nullopt also when it lies beyond the range of a double.
std::optional<double> read_strict(std::u16string_view text, char16_t separator);

}  // namespace numerion
