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

// The same for a whole amount written as a sign and digits, of any length: between
// temperature scales the double nearest the exact value. Nothing for a text that is not
// such an amount, or for a result beyond a double.
std::optional<double> przelicz_cala(const Jednostka& z, const Jednostka& na, std::u16string_view ilosc);

// What "=" shows for the amount text: read leniently (empty or "-" is 0, 12-3 is 12),
// converted (a whole amount exactly) and written in the number format. Empty when a unit
// is missing or the amount or the result is beyond a double.
std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator);

}  // namespace numerion::przelicznik
