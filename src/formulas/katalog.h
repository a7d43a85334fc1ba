#pragma once
// The built-in formulas: the figures with their quantities, the trigonometric and the
// quadratic-function formulas, as constant tables. A record's letters are the rows of the
// variable panel it gives out, in row order.
#include <span>
#include <string>
#include <string_view>

namespace numerion::formulas {

struct Wzor {
    std::u16string_view nazwa;   // the item shown in the list
    std::u16string_view tresc;   // the body appended to the expression
    std::u16string_view litery;  // the row letters, in row order
};

struct Figura {
    int numer;                      // its position in the item list
    std::u16string_view nazwa;
    std::span<const Wzor> wielkosci;  // in list order
};

// The list shown while no item is chosen.
inline constexpr std::u16string_view zacheta = u"wybierz wzór";

// The category lists: the main window's and the formula editor's (which reads further
// formulas where the main window has the quadratic function).
std::span<const std::u16string_view> kategorie_glowne();
std::span<const std::u16string_view> kategorie_edytora();

// The 23 items of the figure list, headings and the spacer included.
std::span<const std::u16string_view> lista_figur();
// The 20 figures, in list order.
std::span<const Figura> figury();
// The figure at a position of the figure list; nullptr for headings, spacer and beyond.
const Figura* figura(int numer);
// The geometry formula of a figure at a quantity position; nullptr when there is none.
const Wzor* wzor_geometrii(int numer_figury, int pozycja);

std::span<const Wzor> wzory_trygonometryczne();
std::span<const Wzor> wzory_funkcji_kwadratowej();

// The caption of a panel row given to a letter: "a=".
std::u16string podpis_wiersza(char16_t litera);

}  // namespace numerion::formulas
