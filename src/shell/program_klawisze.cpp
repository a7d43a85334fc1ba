// The main window's input: the boxes' restyle and filters, the keypad, the delete and
// clear keys, the letter keys.
#include <algorithm>
#include <array>

#include "shell/klawiatura.h"
#include "shell/menu_okna.h"
#include "shell/program.h"
#include "shell/usun_znak.h"
#include "text/liczby.h"

namespace numerion {
namespace {

const Restyle styl_dzialania{{{55, 20}, {120, 16}, {215, 12}, {400, 8}}, u"ÖP"};
const Restyle styl_wyniku{{{55, 20}, {120, 16}, {215, 12}, {400, 8}}, u"Ö", true};

constexpr std::array<const char16_t*, 6> dz_znaki = {u"LOG", u"SGN", u"ABS", u"FIX", u"FRAC", u"RND"};

}  // namespace

// ---- the boxes ----
void program::Text1_Change() { formatuj_pole(Text1, styl_dzialania); }
void program::Text2_Change() { formatuj_pole(Text2, styl_wyniku); }

void program::Text1_KeyPress(int& KeyAscii) { filtr_dzialania(KeyAscii, oblicz2); }
void program::Text2_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

void program::Text1_Click() {
    Text1.set_Tag(u"1");
    v.flaga_klawiatury = 0;
}
void program::Text2_Click() { v.flaga_klawiatury = 0; }

// ---- the keypad ----
void program::cy_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void program::we_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void program::ae_Click(int Index) { wstaw_znak(Text1, znaki_ae[Index - 1]); }
void program::dz_Click(int Index) { wstaw_znak(Text1, dz_znaki[Index - 1]); }
void program::tr_Click(int Index) { wstaw_znak(Text1, znaki_tr[static_cast<std::size_t>(Index - 1)]); }

void program::zn_Click(int Index) {
    if (Index == 12) {
        PopupMenu(app().get<procent_menu>().procentmenu);
        return;
    }
    wstaw_znak(Text1, Index == 6 ? token_pierwiastka() : std::u16string(znaki_zn[Index - 1]));
}

// The root key's degree comes from its box; one too large to read gives the square root.
std::u16string program::token_pierwiastka() {
    return numerion::token_pierwiastka(pierwiastek.Text(), decimal_separator()).value_or(u"(2)Ö");
}

void program::c11_Click() { PopupMenu(app().get<zmienne_menu>().zmiennemenu); }

void program::kasuj_Click() { skasuj_znak(Text1, v.pozycja); }

// C: an empty calculator; the memory, the history, the routing and the catalog stay.
void program::kasujc_Click() {
    v.pozycja = 0;
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    blad.set_Caption(u"");
    panel.wyczysc();
}
void program::kasuj2_Click() { kasujc_Click(); }

// ---- letters and the panel ----
void program::li_Click(int Index) { dodaj_zmienna(static_cast<char16_t>(u'a' + Index - 1)); }
void program::ze_Click(int Index) { dodaj_zmienna(static_cast<char16_t>(u'a' + Index - 1)); }

// A letter gets the next row of the panel unless a given-out row already carries it;
// then it is inserted.
void program::dodaj_zmienna(char16_t litera) {
    if (!panel.zarejestruj_litere(litera)) return;   // no row left: nothing happens
    wstaw_znak(Text1, std::u16string(1, litera));
}

void program::wsx_Click(int) { v.flaga_klawiatury = 1; }
void program::wsx_KeyPress(int, int& KeyAscii) { przepusc_tylko(KeyAscii, u"1234567890.-"); }

}  // namespace numerion
