#pragma once
// The unit converter's data: fourteen kinds, each an ordered list of units. A unit's
// factor says how many of it make one of its kind's first unit. Temperature scales do
// not convert by a factor (their zeros differ), so their units name a scale instead.
#include <cstdint>
#include <span>
#include <string_view>

namespace numerion::przelicznik {

enum class Skala : std::uint8_t { zadna, kelwin, celsjusz, fahrenheit, reaumur, rankine };

struct Jednostka {
    std::u16string_view nazwa;  // as the unit lists show it
    double mnoznik = 0.0;       // of a unit without a scale; never 0 there
    Skala skala = Skala::zadna;
};

struct RodzajJednostek {
    std::u16string_view nazwa;  // as the kind list shows it
    std::span<const Jednostka> jednostki;
};

// The fourteen kinds in list order.
std::span<const RodzajJednostek> rodzaje_jednostek();

// Unit j of kind k, or null when there is no such unit.
const Jednostka* jednostka(int k, int j);

}  // namespace numerion::przelicznik
