#pragma once
// Drawing a function on the graph window's frame: search, pen placement and sweep, in
// single precision, with the parameters of each curve; and the tangent and cotangent
// branches, one per hidden branch key. Pure: it draws through a Pioro.
#include <array>

#include "graphs_units/module1.h"

namespace numerion::wykres {

enum class Krzywa { liniowa, kwadratowa, wymierna, sinus, cosinus, tangens, cotangens };

// y = f(x): linear a x + b, quadratic a x² + b x + c, rational (a x + b) / (c x + d);
// the trigonometric curves take x in radians and no coefficients.
struct Funkcja {
    Krzywa krzywa = Krzywa::liniowa;
    double a = 0, b = 0, c = 0, d = 0;
};

// The sample at x: computed in double precision and rounded to single precision. Where
// the function has no value (a zero denominator) the sample is NaN, and a value beyond
// single precision is infinite: neither lies in any band.
float probka(const Funkcja& f, float x);

// One curve's drawing parameters.
struct Przebieg {
    float start;            // x before the first search step; never evaluated itself
    double krok_szukania;   // added in double precision, the sum rounded to single
    float od, do_;          // the search band
    bool do_otwarte;        // the band's top bound itself lies outside it
    double rezygnacja;      // past this x the search gives up and nothing is drawn
    float krok;             // sweep step, added in single precision
    float koniec;           // the sweep runs while x <= koniec
};

// Searches from `start` for the first sample inside the band, places the pen there and
// sweeps to the end through `rysuj_punkt`. Every loop ends by its x bound.
void szukaj_i_rysuj(const Funkcja& f, const Przebieg& p, Pioro& pioro);

// What the "Rysuj" key draws after it has set the pen colour: the whole curve for every
// kind but the tangent and cotangent, of which it draws only the leftmost branch.
void rysuj_funkcje(const Funkcja& f, int nr_koloru, Pioro& pioro);

// The branch keys Command1 to Command25: tangent 1-13, cotangent 14-25.
struct Galaz {
    bool cotangens;
    float start;
    double krok_szukania;
    float koniec;
};
inline constexpr int pierwsza_galaz_tangensa = 1, ostatnia_galaz_tangensa = 13;
inline constexpr int pierwsza_galaz_cotangensa = 14, ostatnia_galaz_cotangensa = 25;
extern const std::array<Galaz, 25> galezie;

// The branch of key `numer` (1 to 25) in the colour of `nr_koloru`; the pen is black after it.
void rysuj_galaz(int numer, int nr_koloru, Pioro& pioro);

}  // namespace numerion::wykres
