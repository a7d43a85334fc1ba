#pragma once
// What the graph window's "Rysuj" draws of a function, through any pen: the curve, and for
// the tangent and cotangent every branch its branch keys draw after it.
#include "graphs_units/rysowanie.h"

namespace numerion::test {

inline void rysuj_jak_okno(const wykres::Funkcja& f, int nr_koloru, wykres::Plotno& plotno) {
    using wykres::Krzywa;
    wykres::Pioro pioro(plotno);
    pioro.kolor_z_numeru(nr_koloru);
    wykres::rysuj_funkcje(f, nr_koloru, pioro);
    const bool tangens = f.krzywa == Krzywa::tangens, cotangens = f.krzywa == Krzywa::cotangens;
    const int od = tangens ? wykres::pierwsza_galaz_tangensa : cotangens ? wykres::pierwsza_galaz_cotangensa : 1;
    const int do_ = tangens ? wykres::ostatnia_galaz_tangensa : cotangens ? wykres::ostatnia_galaz_cotangensa : 0;
    for (int k = od; k <= do_; ++k) wykres::rysuj_galaz(k, nr_koloru, pioro);
}

}  // namespace numerion::test
