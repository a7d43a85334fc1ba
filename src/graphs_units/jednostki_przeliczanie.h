#pragma once
// The unit converter's arithmetic, free of any window: an amount from one unit into
// another of the same kind, and the text "=" writes.
#include <optional>
#include <string>
#include <string_view>

#include "graphs_units/tabele_jednostek.h"

namespace numerion::przelicznik {

// A whole amount written as a sign and digits, of any length, from one temperature scale
// into another: the double nearest the exact value. Nothing for a text that is not such an
// amount, for units that are not both scales, or for a result beyond a double.
std::optional<double> przelicz_cala(const Jednostka& z, const Jednostka& na, std::u16string_view ilosc);

// What "=" shows for the amount text: read leniently (empty or "-" is 0, 12-3 is 12),
// converted and written in the number format. Between units with factors, the amount as
// typed (a whole number of any length; another number its double's exact value) times the
// ratio of the two exact factors, rounded once, half to even, to the 15 digits shown; between
// temperature scales, through degrees Celsius with their offsets (a whole amount exactly).
// Empty when a unit is missing, the units do not mix, or the result is beyond a double.
std::u16string wynik_przeliczenia(std::u16string_view ilosc, const Jednostka* z, const Jednostka* na,
                                  char16_t separator);

}  // namespace numerion::przelicznik
