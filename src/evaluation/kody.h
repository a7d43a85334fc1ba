#pragma once
// The operator codes of a coded expression: one character per operator or function.
// Numbers are plain decimal text; "-" is a sign and belongs to the operand behind it.
#include <cstdint>

namespace numerion::wyliczenia {

// The order in which the passes apply codes. Within the first level, the functions and
// the root bind tightest and are applied right to left; the rest of each level goes left
// to right.
enum class Pass : std::uint8_t {
    none = 0,      // not a code
    prefix = 1,    // functions, "V", RND and the root "Ö": right to left
    power = 2,     // "^", "!", "%", "M"
    product = 3,   // "*", "/", "‰"
    sum = 4,       // "+", "~"
};

// The natural logarithm's code: a character no expression text can hold, since the
// own-formula files cannot store it and no key types it.
inline constexpr char16_t kod_logn = u'\u2113';   // ℓ
inline constexpr char16_t kod_odejmowania = u'~';
inline constexpr char16_t kod_pierwiastka = u'\u00D6';   // Ö
inline constexpr char16_t kod_pierwiastka_kwadratowego = u'V';

constexpr Pass pass_of(char16_t c) {
    switch (c) {
        case u'+': case u'~':
            return Pass::sum;
        case u'*': case u'/': case u'\u2030':   // ‰
            return Pass::product;
        case u'^': case u'!': case u'%': case u'M':
            return Pass::power;
        case u'S': case u'W': case u'T': case u'\u0143':   // Ń
        case u'A': case u'R': case u'Q': case u'H':
        case u'N': case u'G': case u'F': case u'\u0106':   // Ć
        case u'U': case u'E': case u'Y': case u'\u00DC':   // Ü
        case u'X': case u'I': case u'K': case u'J':
        case u'Z': case u'O': case u'L':
        case kod_pierwiastka_kwadratowego: case kod_logn: case kod_pierwiastka:
            return Pass::prefix;
        default:
            return Pass::none;
    }
}

constexpr bool is_code(char16_t c) { return pass_of(c) != Pass::none; }

}  // namespace numerion::wyliczenia
