/*
 * Runs the equation solver window. Choosing a kind in `rodzaj` fills the template in `Text1`, sets
 * up to six coefficient rows and stores the kind in `v`. The six rows form two pages of three that
 * `nast` and `poprz` swap. Either "=" reads all six coefficients and `przybl`, solves through the
 * tools, keeps the decimal places and shows the message and the answer. Until a kind is chosen,
 * `v.rodzaj_rownania` is 0, and that is what a solve passes.
 */
#include "tool_windows/row.h"

#include "tools/equation_kinds.h"
#include "tools/equations.h"

namespace numerion {
namespace {

// `me_od` 9 enables only `me9`-`me12`; `strony_panelu` enables `nast` and `poprz`. With no keypad
// boxes, no box gets focus first.
const UstawieniaRamy ustawienia{
    .nazwa = u"row",
    .wlasne = 3,
    .podpowiedzi = {u"kalkulator", u"największy wspólny dzielnik", u"", u"rozwiązywanie równań", u"statystyka",
                    u"liczby pierwsze"},
    .podpowiedz_oblicz = u"rozwiąż",
    .tekst3 = u"",
    .me_od = 9,
    .strony_panelu = true,
};

}  // namespace

row::row(platform::Application& app) : OknoNarzedzia(app, ustawienia) {
    rodzaj.Click = &row::rodzaj_Click;
    nast.Click = &row::nast_Click;
    poprz.on(&platform::Button::Click, &row::poprz_Click);
    kasujc.Click = &row::kasujc_Click;
    oblicz.Click = &row::oblicz_Click;
    oblicz2.Click = &row::oblicz2_Click;
    Text1.Change = &row::Text1_Change;
    Text2.Change = &row::Text2_Change;
    Text1.KeyPress = &row::pole_KeyPress;
    Text2.KeyPress = &row::pole_KeyPress;
    wsx.on(&platform::TextBox::KeyPress, &row::wsx_KeyPress);
}

void row::wypelnij_listy() {
    // The list order matters, because `rodzaj_Click` turns `ListIndex` back into a kind through
    // `opis_rodzaju`.
    for (std::u16string_view item : tools::rodzaje_rownan) rodzaj.AddItem(std::u16string(item));
}

// Only Enter and "=" are the window's: everything else goes to the focused box, so the
// coefficients are typed straight into their rows.
void row::Form_KeyPress(int& KeyAscii) { klawisz_obliczenia(KeyAscii); }

// A choice shows its template and rows, and empties every coefficient and the answer.
void row::rodzaj_Click() {
    const std::optional<tools::OpisRodzaju> opis = tools::opis_rodzaju(rodzaj.ListIndex());
    // When the index describes no kind, the window stays exactly as it was.
    if (!opis) return;
    v.rodzaj_rownania = opis->rodzaj_rownania;
    Text1.set_Text(std::u16string(opis->wzor));
    for (int k = 1; k <= 6; ++k) {
        // A row the description leaves empty keeps its old caption and enabled state, but its text
        // is still cleared.
        if (const std::optional<tools::WierszRodzaju>& w = opis->wiersze[static_cast<std::size_t>(k - 1)]) {
            qaz[k].set_Caption(std::u16string(w->podpis));
            qaz[k].set_Enabled(w->wlaczony);
            wsx[k].set_Enabled(w->wlaczony);
        }
        wsx[k].set_Text(u"");
    }
    Text2.set_Text(u"");
    blad.set_Caption(u"");
    // A kind whose rows start on the first page switches back to page 1, whichever page was shown.
    if (opis->pierwsza_strona) {
        pokaz_wiersze(1, true, false);
        pokaz_wiersze(4, false, false);
    }
    // The first coefficient shown comes next.
    for (int k = 1; k <= 6; ++k)
        if (wsx[k].reachable()) {
            wsx[k].SetFocus();
            break;
        }
}

// The panel's two pages share their three places: rows 1-3 and rows 4-6.
bool row::strona_widoczna(int pierwszy) {
    // A page counts as shown only when all three labels and boxes are visible; for example,
    // `pierwszy` 4 checks rows 4, 5 and 6.
    for (int k = pierwszy; k < pierwszy + 3; ++k)
        if (!qaz[k].Visible() || !wsx[k].Visible()) return false;
    return true;
}

void row::pokaz_wiersze(int pierwszy, bool shown, bool malejaco) {
    for (int i = 0; i < 3; ++i) {
        // With `malejaco`, `pierwszy` 4 walks rows 6, 5, 4; otherwise 4, 5, 6.
        const int k = malejaco ? pierwszy + 2 - i : pierwszy + i;
        qaz[k].set_Visible(shown);
        wsx[k].set_Visible(shown);
    }
}

void row::nast_Click() {
    // A click while page 1 is not fully shown does nothing.
    if (!strona_widoczna(1)) return;
    pokaz_wiersze(1, false, false);
    pokaz_wiersze(4, true, false);
}

void row::poprz_Click(int) {
    if (!strona_widoczna(4)) return;
    pokaz_wiersze(4, false, true);
    pokaz_wiersze(1, true, true);
}

// The answer, the message and the first page's coefficients go; the kind, the template
// and the second page stay.
void row::kasujc_Click() {
    Text2.set_Text(u"");
    blad.set_Caption(u"");
    // Only rows 1 to 3 are emptied, whichever page is shown.
    for (int k = 1; k <= 3; ++k) wsx[k].set_Text(u"");
}

// The visible and the hidden "=" solve in the same way.
void row::oblicz_Click() { rozwiaz_rownanie(); }
void row::oblicz2_Click() { rozwiaz_rownanie(); }

void row::rozwiaz_rownanie() {
    Text2.set_Text(u"");
    const std::array<std::u16string_view, 6> wspolczynniki = {wsx[1].Text(), wsx[2].Text(), wsx[3].Text(),
                                                               wsx[4].Text(), wsx[5].Text(), wsx[6].Text()};
    // `przybl` is passed as text; the decimal places the solver settles on are stored in `v`.
    const tools::Rozwiazanie r = tools::rozwiaz_rownanie(v.rodzaj_rownania, wspolczynniki, przybl.Text());
    v.miejsca_po_przecinku = r.miejsca_po_przecinku;
    pokaz_komunikat(r.blad);
    Text2.set_Text(r.Text2);
}

void row::Text1_Change() { formatuj_pole(Text1, styl::pole); }
void row::Text2_Change() { formatuj_pole(Text2, styl::delta); }
void row::pole_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }
// Coefficient rows take only the characters in `znaki_wspolczynnika`; the row index is not used.
void row::wsx_KeyPress(int, int& KeyAscii) { przepusc_tylko(KeyAscii, wyglad::znaki_wspolczynnika); }

}  // namespace numerion
