/*
 * Plots a curve on the graph frame: a search steps x from a start until a sample, computed in
 * double and rounded to float, lies in the band; the pen is placed there and a sweep passes each
 * later point to rysuj_punkt up to a fixed end. Undefined values become NaN and so break the
 * curve.
 */
#include "graphs_units/rysowanie.h"

#include <cmath>
#include <limits>

namespace numerion::wykres {
namespace {

// NaN fails every comparison, so both band tests reject it.
constexpr double brak_wartosci = std::numeric_limits<double>::quiet_NaN();

double wartosc(const Funkcja& f, double x) {
    switch (f.krzywa) {
    case Krzywa::liniowa: return f.a * x + f.b;
    case Krzywa::kwadratowa: return f.a * (x * x) + f.b * x + f.c;
    case Krzywa::wymierna: {
        const double mianownik = f.c * x + f.d;
        // With c = d = 0 every sample is NaN and nothing is drawn.
        return mianownik == 0 ? brak_wartosci : (f.a * x + f.b) / mianownik;
    }
    case Krzywa::sinus: return std::sin(x);
    case Krzywa::cosinus: return std::cos(x);
    case Krzywa::tangens: return std::tan(x);
    case Krzywa::cotangens: {
        const double t = std::tan(x);
        return t == 0 ? brak_wartosci : 1 / t;
    }
    }
    return brak_wartosci;
}

// The rows of the drawing table. Where the search meets the band at once, the sweep's
// end bounds it.
constexpr Przebieg liniowa{-22, 0.01, -20, 20, false, 21, 0.01f, 21};
constexpr Przebieg kwadratowa{-22, 0.05, -20, 20, false, 21, 0.01f, 21};
// The left half stops at x = -0.01 and the right half's first search sample is 0.06, so no point
// between them is drawn.
constexpr Przebieg wymierna_lewa{-22, 0.05, -21, 21, true, -0.01, 0.01f, -0.01f};
constexpr Przebieg wymierna_prawa{0.01f, 0.05, -20, 20, false, 21, 0.01f, 21};
constexpr Przebieg sinusoida{-22, 0.001, -20, 20, false, 20, 0.001f, 20};
constexpr Przebieg tangens_pierwsza{-22, 0.001, -10, 10, false, -20.4, 0.001f, -20.4f};
constexpr Przebieg cotangens_pierwsza{-22, 0.001, -20, 20, false, -18.8, 0.001f, -18.8f};

void rysuj_wymierna_prawa(const Funkcja& f, int nr_koloru, Pioro& pioro) {
    pioro.kolor_z_numeru(nr_koloru);
    szukaj_i_rysuj(f, wymierna_prawa, pioro);
    pioro.na_czarno();
}

}  // namespace

float probka(const Funkcja& f, float x) { return static_cast<float>(wartosc(f, x)); }

void szukaj_i_rysuj(const Funkcja& f, const Przebieg& p, Pioro& pioro) {
    float x = p.start;
    float y = 0;
    for (;;) {
        // Rounded to float each step: from -22 with step 0.01, x is -21.99 as the nearest float,
        // and the next sum starts from that.
        x = static_cast<float>(static_cast<double>(x) + p.krok_szukania);
        // Giving up returns before the pen is placed, so nothing is drawn.
        if (x > p.rezygnacja) return;
        y = probka(f, x);
        // do_otwarte excludes the top bound itself.
        if (y >= p.od && (p.do_otwarte ? y < p.do_ : y <= p.do_)) break;
    }
    pioro.ustaw(x, y);
    // A rational curve breaks where its denominator changes sign between two samples,
    // however close to the band both lie: the pole lies between them.
    const bool wymierna = f.krzywa == Krzywa::wymierna;
    bool ujemny = wymierna && f.c * x + f.d < 0;
    // Single-precision steps drift from exact multiples of krok; the loop stops at the first x
    // above koniec.
    for (; x <= p.koniec; x += p.krok) {
        if (wymierna && (f.c * x + f.d < 0) != ujemny) {
            ujemny = !ujemny;
            // The first sample past the pole starts a new line instead of joining across it.
            pioro.przerwij();
        }
        pioro.rysuj_punkt(x, probka(f, x));
    }
}

void rysuj_funkcje(const Funkcja& f, int nr_koloru, Pioro& pioro) {
    switch (f.krzywa) {
    case Krzywa::liniowa: szukaj_i_rysuj(f, liniowa, pioro); return;
    case Krzywa::kwadratowa: szukaj_i_rysuj(f, kwadratowa, pioro); return;
    // The right half is set to black, then to nr_koloru, so an unknown number leaves it black.
    case Krzywa::wymierna:
        szukaj_i_rysuj(f, wymierna_lewa, pioro);
        pioro.na_czarno();
        rysuj_wymierna_prawa(f, nr_koloru, pioro);
        return;
    case Krzywa::sinus:
    case Krzywa::cosinus: szukaj_i_rysuj(f, sinusoida, pioro); break;
    case Krzywa::tangens: szukaj_i_rysuj(f, tangens_pierwsza, pioro); break;
    case Krzywa::cotangens: szukaj_i_rysuj(f, cotangens_pierwsza, pioro); break;
    }
    pioro.na_czarno();
}

// Rows: cotangent flag, start, search step, sweep end; the first row searches ten times finer.
const std::array<Galaz, 25> galezie = {{
    {false, -20.37f, 0.0001, -17.3f},  // Command1
    {false, -17.29f, 0.001, -14.1f},
    {false, -14.09f, 0.001, -11},
    {false, -10.99f, 0.001, -7.85f},
    {false, -7.85f, 0.001, -4.7f},
    {false, -4.69f, 0.001, -1.6f},
    {false, -1.59f, 0.001, 1.6f},
    {false, 1.61f, 0.001, 4.7f},
    {false, 4.71f, 0.001, 7.83f},
    {false, 7.81f, 0.001, 11},
    {false, 11.01f, 0.001, 14.1f},
    {false, 14.11f, 0.001, 17.3f},
    {false, 17.31f, 0.001, 20.4f},     // Command13
    {true, -6.29f, 0.001, -3.1f},      // Command14
    {true, -9.4f, 0.001, -6.3f},
    {true, -12.59f, 0.001, -9.4f},
    {true, -15.74f, 0.001, -12.6f},
    {true, -18.8f, 0.001, -15.75f},
    {true, 9.41f, 0.001, 12.6f},
    {true, 6.31f, 0.001, 9.4f},
    {true, 3.11f, 0.001, 6.3f},
    {true, 0, 0.001, 3.1f},
    {true, -3.09f, 0.001, 0},
    {true, 12.61f, 0.001, 15.7f},
    {true, 15.71f, 0.001, 18.8f},      // Command25
}};

void rysuj_galaz(int numer, int nr_koloru, Pioro& pioro) {
    // Out-of-range keys draw nothing and leave the colour alone.
    if (numer < 1 || numer > static_cast<int>(galezie.size())) return;
    const Galaz& g = galezie[numer - 1];
    const Funkcja f{g.cotangens ? Krzywa::cotangens : Krzywa::tangens};
    // The search may pass an asymptote; past the branch's end it gives up.
    const Przebieg p{g.start, g.krok_szukania, -pasmo, pasmo, false, g.koniec, 0.001f, g.koniec};
    pioro.kolor_z_numeru(nr_koloru);
    szukaj_i_rysuj(f, p, pioro);
    pioro.na_czarno();
}

}  // namespace numerion::wykres
