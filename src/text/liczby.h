#pragma once
// Numbers as the program reads and writes them: the lenient reading that every box
// and operand goes through, and the one number format every window shows.
#include <cstddef>
#include <string>
#include <string_view>

namespace numerion {

struct NumberReading {
    double value = 0.0;
    bool overflow = false;    // the number lies beyond the range of a double
    std::size_t length = 0;   // characters that belong to the number; 0 when none do
};

// The longest leading number: blanks skipped anywhere, an optional sign, digits with "."
// as the point, an optional exponent after "E" or "D". A text without one reads 0.
NumberReading read_number(std::u16string_view text);

// An operand of a coded expression: like read_number, but a run of leading "-" signs is
// taken, each reversing the sign.
NumberReading read_operand(std::u16string_view text);

// True when the text, blanks aside, is exactly one number (and not beyond a double).
bool is_one_number(std::u16string_view text);

// A number as decimal text: sign, significant digits and the power of ten of the first
// digit (value = d1.d2d3... x 10^exponent). Zero has no digits.
struct DecimalText {
    static constexpr int max_digits = 800;   // enough to hold any double exactly
    bool negative = false;
    int count = 0;
    int exponent = 0;
    char digits[max_digits];

    // x cut to `significant` digits, rounded half to even on its exact value.
    static DecimalText of(double x, int significant = 15);
    // x rounded half to even to `places` decimals on its exact value.
    static DecimalText of_places(double x, int places);

    bool is_zero() const { return count == 0; }
    void round_to_places(int places);          // half to even, on the digits
    void round_to_significant(int significant); // half to even, on the digits
};

// The program's number format: at most 15 significant digits, the given separator, no
// grouping, exponent form ("1E+20", "1,5E-05") below 1E-4 or from 1E15 on, "0" never "-0".
std::u16string number_text(double x, char16_t separator);
std::u16string decimal_text(const DecimalText& d, char16_t separator);

// A calculation's result text: cut to 15 significant digits, then rounded half to even
// to `places` decimals, both on the decimal text, so no read-back can overflow.
std::u16string result_text(double x, int places, char16_t separator);

// x rounded half to even to `places` decimals on its exact value, shown in the number format.
std::u16string rounded_text(double x, int places, char16_t separator);

// A value written back into a coded expression so that an operand reading takes it as one
// number: "." as the point, exponent with "D" and no "+" (1D20, 1D-05). Writes at most
// write_back_capacity characters into out and returns how many.
constexpr std::size_t write_back_capacity = 32;
std::size_t write_back_text(double v, char16_t* out);

// The decimal separator of the user's locale, read once at start-up (tests set it).
char16_t decimal_separator();
void set_decimal_separator(char16_t separator);

// Decimal places from a box: its lenient reading (a "," read as the point) rounded half to
// even when it lies in [lowest, highest]; anything else, an overflow included, `otherwise`.
int places_from_text(std::u16string_view text, int lowest, int highest, int otherwise);

}  // namespace numerion
