#pragma once
// What the graph window computes about a function, texts in and texts out: the function
// from its template's boxes, the properties that "Rysuj" writes, and the value rows.
// No failure ever shows as a number: a box that cannot be written is left empty.
#include <optional>
#include <string>
#include <string_view>

#include "graphs_units/rysowanie.h"

namespace numerion::wykres {

// `rodzaj_funkcji`: the index of the kind list's item; unset reads as linear.
namespace rodzaj {
inline constexpr int liniowa = 0, kwadratowa = 1, wymierna = 2;
inline constexpr int sinus = 5, cosinus = 6, tangens = 7, cotangens = 8;
}  // namespace rodzaj
bool jest_rodzajem(int index);

// The texts of the template's coefficient boxes.
struct PolaWzoru {
    std::u16string_view T1, T2, T3, T4, T5, T6, T7, T8, T20;
};

// A box's number by the lenient reading (an empty box reads 0); none when it lies beyond
// the range of a double.
std::optional<double> liczba_pola(std::u16string_view text);

// The function of a kind with its coefficients: linear T1 x + T2, quadratic
// T3 x² + T4 x + T5, rational (T7 x + T8) / (T6 x + T20). None when a box it reads holds
// a number too large.
std::optional<Funkcja> funkcja(int rodzaj_funkcji, const PolaWzoru& pola);

// What "Rysuj" writes into the result boxes and then draws. Every box its kind writes is
// emptied first; a box left out keeps its text. A failure (a number too large in a box, a
// division by zero, an overflow) leaves the boxes not yet reached empty, and nothing is
// drawn.
struct Wlasnosci {
    std::optional<std::u16string> d, alfa, x1, x2, delta, p, q, w, kanoniczna, iloczynowa;
    std::optional<Funkcja> funkcja;  // what to draw; none after a failure
};
Wlasnosci wlasnosci(int rodzaj_funkcji, const PolaWzoru& pola, char16_t separator);

// `Text1` for the x typed into `Text3`, under the kind in force, rounded to 3 places.
// None under the rational kind, whose value row is the other one. Empty where the
// function has no value: the tangent at odd multiples of 90°, the cotangent at multiples
// of 180°, and any failure.
std::optional<std::u16string> wartosc_gorna(int rodzaj_funkcji, std::u16string_view x, const PolaWzoru& pola,
                                             char16_t separator);
// `Text8` for the x typed into `Text7`: the rational function, not rounded. Empty for an
// empty x and on any failure.
std::u16string wartosc_dolna(std::u16string_view x, const PolaWzoru& pola, char16_t separator);

}  // namespace numerion::wykres
