// The small calculator's keys: the keypad, D and C, the keyboard, and the boxes' filters
// and restyle.
#include "shell/klawiatura.h"
#include "shell/menu_okna.h"
#include "small_calculator/kalkulator_maly.h"
#include "text/liczby.h"

namespace numerion {
namespace {

// One size at every length: only the fonts and the weight follow the text.
const Restyle styl_dzialania{{}, u"ÖP"};

}  // namespace

void kalkulator_maly::qcy_Click(int Index) { wstaw_znak(Text1, cyfra(Index == 0 ? 10 : Index)); }
void kalkulator_maly::we_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void kalkulator_maly::ae_Click(int Index) { wstaw_znak(Text1, znaki_ae[Index - 1]); }

void kalkulator_maly::qzn_Click(int Index) {
    if (Index == 12) {
        PopupMenu(app().get<procent_menu>().procentmenu);
        return;
    }
    if (Index != 6) {
        wstaw_znak(Text1, znaki_zn[Index - 1]);
        return;
    }
    // a degree too large to read inserts nothing
    if (const auto token = token_pierwiastka(pierwiastek.Text(), decimal_separator())) wstaw_znak(Text1, *token);
}

void kalkulator_maly::dr_button1_Click() { skasuj_znak(Text1, v.pozycja); }

// C empties the two boxes; the places, the root degree and the routing stay.
void kalkulator_maly::kasujc_Click() {
    v.pozycja = 0;
    Text1.set_Text(u"");
    Text2.set_Text(u"");
}

void kalkulator_maly::oblicz_z_klawiatury() { oblicz2.set_Value(true); }

void kalkulator_maly::Form_KeyPress(int& KeyAscii) {
    klawiatura_kalkulatora(KeyAscii, v.flaga_klawiatury, {we, ae, oblicz2});
}

void kalkulator_maly::Text1_KeyPress(int& KeyAscii) { filtr_dzialania(KeyAscii, oblicz2); }
void kalkulator_maly::Text2_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

void kalkulator_maly::Text1_Change() { formatuj_pole(Text1, styl_dzialania); }
void kalkulator_maly::Text2_Change() { Text2.set_SelAlignment(platform::align_centre); }

}  // namespace numerion
