#pragma once
// The small calculator's calculation, without the window. Its grammar is smaller than the
// main window's: numbers, + - * / ^ ( ) ! % ‰, MOD, the root sign Ö and the constants P,
// PI and E. It has no variables, no functions and no angle unit, and it reads nothing of
// any other window.
#include <string>
#include <string_view>

#include "evaluation/obliczenie.h"

namespace numerion::wyliczenia {

// What the result box shows when the calculation fails: the window has no message label.
inline constexpr std::u16string_view wynik_bledny = u"BŁĄD";

// The coded expression of an expression text, or a failure when the text (before its
// first "=", blanks removed) does not split into the grammar's elements in an order that
// gives every code its operands.
struct KodMalego {
    std::u16string text;
    bool ok = false;
};
KodMalego zakoduj_maly(std::u16string_view expression);

// Decimal places from the `przybl` box: 1 to 14, otherwise 10.
int miejsca_malego(std::u16string_view przybl);

// The substituted expression (its "," turned into ".") evaluated once and rounded to the
// places of the `przybl` box.
Wynik wylicz_malego(std::u16string_view substituted, std::u16string_view przybl, char16_t separator);

// The whole road from the expression text.
Wynik oblicz_maly(std::u16string_view expression, std::u16string_view przybl, char16_t separator);

// The text the result box shows for a calculation.
std::u16string tekst_wyniku_malego(const Wynik& w);

}  // namespace numerion::wyliczenia
