// The main window's formula catalog: the category, item and quantity lists, the own
// formula handed over through awzór, and the panel labels' tooltips. What each pick means
// is decided in formulas/ and done by the catalog the formula editor shares.
#include <cmath>

#include "shell/program.h"

namespace numerion {

// After every pick the keyboard goes back to the expression, where the caret stands.
void program::wzory1_Click() {
    const formulas::KrokKategorii krok = formulas::wybierz_kategorie(v.katalog, wzory1.ListIndex());
    if (krok.dziala) katalog.pokaz_krok(krok);
    Text1.SetFocus();
}

void program::wzory2_Click() {
    katalog.wybierz_pozycje(wzory2.ListIndex());
    Text1.SetFocus();
}

void program::wzory3_Click() {
    katalog.wybierz_wielkosc(wzory3.ListIndex());
    Text1.SetFocus();
}

// An own formula picked is handed over here: it goes to the end of the expression whole,
// and each of its letters without a row takes the next one, as a letter key would give it.
void program::awzór_Change() { katalog.wstaw_wlasny(awzór.Text()); }

namespace {
// Whole pixels, rounded up so that a point inside the first pixel still counts as inside
// the label; far-off and undefined positions stay outside.
int piksel(double v) {
    constexpr double daleko = 1e6;
    if (!(v > -daleko && v < daleko)) return v > 0 ? static_cast<int>(daleko) : -static_cast<int>(daleko);
    return static_cast<int>(std::ceil(v));
}
}  // namespace

void program::qaz_MouseMove(int Index, int, int, double X, double Y) {
    if (const auto tekst = formulas::podpowiedz_etykiety(v.katalog, Index, piksel(X), piksel(Y), qaz[Index].Caption()))
        qaz[Index].set_ToolTipText(std::u16string(*tekst));
}

}  // namespace numerion
