// The main window's formula catalog: the category, item and quantity lists, the insertion
// of built-in and own formulas, and the panel labels' tooltips. What each pick means is
// decided in formulas/; here it is copied into the controls.
#include <cmath>

#include "shell/listy_katalogu.h"
#include "shell/program.h"

namespace numerion {

// After every pick the keyboard goes back to the expression, where the caret stands.
void program::wzory1_Click() {
    const formulas::KrokKategorii krok = formulas::wybierz_kategorie(v.katalog, wzory1.ListIndex());
    if (krok.dziala) pokaz_krok_kategorii(krok, wzory2, wzory3, wzor, pliki_robocze());
    Text1.SetFocus();
}

void program::wzory2_Click() {
    using Rodzaj = formulas::WyborPozycji::Rodzaj;
    const formulas::WyborPozycji wybor = formulas::wybierz_pozycje(v.katalog, wzory2.ListIndex());
    switch (wybor.rodzaj) {
        case Rodzaj::figura:
            wzory3.set_Enabled(true);
            wzory3.Clear();
            for (std::u16string_view wielkosc : wybor.wzory3) wzory3.AddItem(std::u16string(wielkosc));
            wzory3.set_Text(std::u16string(formulas::zacheta));
            break;
        case Rodzaj::wzor:
            wstaw_wzor(wybor.wzor->tresc, wybor.wzor->litery);
            break;
        case Rodzaj::wlasny: {
            const int k = wybor.pozycja_wlasna;
            const auto tresc = formulas::tresc_wlasna(wzor.items_state(), k);
            if (!tresc) break;   // a name without a body
            wzor.set_ListIndex(k);
            // Emptied first, so that picking the same body again still inserts it.
            awzór.set_Text(u"");
            awzór.set_Text(std::u16string(*tresc));
            break;
        }
        case Rodzaj::nic:
            break;
    }
    Text1.SetFocus();
}

void program::wzory3_Click() {
    if (const formulas::Wzor* w = formulas::wybierz_wielkosc(v.katalog, wzory3.ListIndex()))
        wstaw_wzor(w->tresc, w->litery);
    Text1.SetFocus();
}

// A built-in formula goes to the end of the expression and takes rows 1 to n, whatever
// rows were given out before.
void program::wstaw_wzor(std::u16string_view tresc, std::u16string_view litery) {
    std::u16string tekst = Text1.Text();
    tekst += tresc;
    const int koniec = static_cast<int>(tekst.size());
    Text1.set_Text(std::move(tekst));
    Text1.set_SelStart(koniec);
    const int n = static_cast<int>(litery.size());
    for (int k = 1; k <= n; ++k) daj_wiersz(k, litery[k - 1]);
    v.licznik_zmiennych = n;
    for (char16_t litera : litery) v.litera_uzyta[litera - u'a'] = 1;
}

// An own formula goes to the end of the expression whole; each of its letters without a
// row takes the next one, as a letter key would give it.
void program::awzór_Change() {
    const std::u16string& tresc = awzór.Text();
    if (tresc.empty()) return;
    for (char16_t litera : formulas::litery_tresci(tresc))
        if (zarejestruj_litere(litera)) v.litera_uzyta[litera - u'a'] = 1;
    std::u16string tekst = Text1.Text();
    tekst += tresc;
    const int koniec = static_cast<int>(tekst.size());
    Text1.set_Text(std::move(tekst));
    Text1.set_SelStart(koniec);
}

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
