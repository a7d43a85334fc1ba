/*
 * Greatest common divisor of two box texts. Each text is read leniently and must be whole and
 * within the 32-bit signed range, and the two may not both be zero. Euclid's algorithm then runs
 * on the magnitudes, and a result of 1 adds the coprime verdict.
 */
#include "tools/gcd.h"

#include <cmath>
#include <cstdint>

#include "text/liczby.h"

namespace numerion::tools {
namespace {

enum class Reading { whole, too_large, not_whole };

Reading read_whole(std::u16string_view text, std::int64_t& out) {
    const NumberReading r = read_number(text);
    // The range is checked before wholeness, so a huge fraction counts as too large.
    if (r.overflow || r.value < -2147483648.0 || r.value > 2147483647.0) return Reading::too_large;
    if (r.value != std::floor(r.value)) return Reading::not_whole;
    out = static_cast<std::int64_t>(r.value);
    return Reading::whole;
}

}  // namespace

NwdResult oblicz_nwd(std::u16string_view liczba1, std::u16string_view liczba2) {
    std::int64_t x = 0, y = 0;
    const Reading rx = read_whole(liczba1, x);
    const Reading ry = read_whole(liczba2, y);
    // Too large takes precedence over not whole, whichever box each comes from.
    if (rx == Reading::too_large || ry == Reading::too_large)
        return {u"", Message::error(zbyt_duze_liczby)};
    if (rx == Reading::not_whole || ry == Reading::not_whole || (x == 0 && y == 0))
        return {u"", Message::error(nieprawidlowe_liczby)};

    // Magnitudes in 64 bits, so -2147483648 has one and the divisor is never negative.
    std::uint64_t a = static_cast<std::uint64_t>(x < 0 ? -x : x);
    std::uint64_t b = static_cast<std::uint64_t>(y < 0 ? -y : y);
    // For 12 and 18: (12,18) becomes (18,12), then (12,6), then (6,0), giving 6.
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    NwdResult result;
    const std::string digits = std::to_string(a);
    result.Text2.assign(digits.begin(), digits.end());
    // Any other divisor empties the label and gives it the normal colour.
    result.blad = a == 1 ? Message::verdict(relatywnie_pierwsze) : Message{u"", Colour::normal};
    return result;
}

}  // namespace numerion::tools
