#pragma once
// The unit converter's arithmetic, free of any window: an amount from one unit into
// another of the same kind, and the text "=" writes.
#include <optional>
#include <string>
#include <string_view>

#include "graphs_units/tabele_jednostek.h"

namespace numerion::przelicznik {

// The amount `ilosc` of unit `z` expressed in unit `na`; nothing when the result lies
// beyond the range of a double. Units with a factor go through the kind's first unit,
// dividing first; temperature scales go through degrees Celsius with their offsets.
std::optional<double> przelicz(const Jednostka& z, const Jednostka& na, double ilosc);

// A whole amount held exactly, as the amount's text gives it: up to 30 digits, with room
// to spare for the scales' factors.
using Cala = __int128;
inline constexpr int cyfry_calej = 30;
// The same for a whole amount of up to 30 digits: between temperature scales the double
// nearest the exact value. Nothing for an amount of more digits.
std::optional<double> przelicz_cala(const Jednostka& z, const Jednostka& na, Cala ilosc);

// What "=" shows for the amount text: read leniently (empty or "-" is 0, 12-3 is 12),
// converted (a whole amount of up to 30 digits exactly) and written in the number format. Empty when a unit is missing or the amount
// or the result is beyond a double.
std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator);

}  // namespace numerion::przelicznik
