#pragma once
// The unit converter's data: fourteen kinds, each an ordered list of units. A unit's
// factor says how many of it make one of its kind's first unit. Temperature scales do
// not convert by a factor (their zeros differ), so their units name a scale instead.
#include <cstdint>
#include <span>
#include <string_view>

namespace numerion::przelicznik {

enum class Skala : std::uint8_t { zadna, kelwin, celsjusz, fahrenheit, reaumur, rankine };

// A factor held exactly: licznik / mianownik · π^potega_pi, in lowest terms, mianownik > 0.
// π is taken to 40 significant digits where a unit's definition holds it.
struct Wymierna {
    __int128 licznik = 0;
    __int128 mianownik = 1;
    int potega_pi = 0;
};

struct Jednostka {
    std::u16string_view nazwa;  // as the unit lists show it
    double mnoznik = 0.0;       // `dokladny` rounded, for estimates; never 0 where there is a factor
    Skala skala = Skala::zadna;
    Wymierna dokladny{};        // of a unit without a scale; positive there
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
