/*
 * Maps a function's (x, y) to window twips and drives the surface's pen: a point outside the band
 * sets a break, and the next in-band point then only moves the pen, so no line crosses the gap.
 */
#include "graphs_units/module1.h"

#include <array>

namespace numerion::wykres {

Punkt na_powierzchnie(float x, float y) {
    // Example: (1, 2) lands at (6480, 2760); y grows upwards while Y grows downwards.
    const float dx = jednostka * x;
    const float dy = jednostka * y;
    return {poczatek_X + dx, poczatek_Y - dy};
}

bool w_pasmie(float y) { return y >= -pasmo && y <= pasmo; }  // false for NaN

std::optional<int> kolor_numeru(int nr_koloru) {
    static constexpr std::array<int, 6> kolory = {
        0x000000,  // czarny
        0xFFFFFF,  // biały
        0xFF0000,  // niebieski (&H00BBGGRR)
        0x0000FF,  // czerwony
        0x00FFFF,  // żółty
        0x00FF00,  // zielony
    };
    if (nr_koloru < 1 || nr_koloru > 6) return std::nullopt;
    return kolory[nr_koloru - 1];
}

void Pioro::kolor_z_numeru(int nr_koloru) {
    if (auto k = kolor_numeru(nr_koloru)) plotno_.kolor(*k);
}

void Pioro::ustaw(float x, float y) {
    const Punkt p = na_powierzchnie(x, y);
    plotno_.ustaw(p.X, p.Y);
    // Clearing the break joins the next in-band point to this one with a line.
    przerwa_ = false;
}

void Pioro::rysuj_punkt(float x, float y) {
    if (!w_pasmie(y)) {
        przerwa_ = true;
        return;
    }
    const Punkt p = na_powierzchnie(x, y);
    if (przerwa_) {
        plotno_.ustaw(p.X, p.Y);
        przerwa_ = false;
    } else {
        plotno_.linia(p.X, p.Y);
    }
}

}  // namespace numerion::wykres
