// The editor's input: the two boxes' marks and filters, the keypad, the delete and clear
// keys, and the keyboard, which presses the hidden keys.
#include <array>

#include "formula_editor/wzory.h"
#include "shell/dwa_pola.h"
#include "shell/klawiatura.h"

namespace numerion {
namespace {

constexpr std::array<const char16_t*, 6> dz_znaki = {u"LOG", u"LOGN", u"ABS", u"FIX", u"FRAC", u"RND"};

std::u16string litera(int Index) { return std::u16string(1, static_cast<char16_t>(u'a' + Index - 1)); }

}  // namespace

// ---- the marks: a click on a box makes it the keys' target ----
void wzory::Text1_Click() { wybierz_pole(Text1, Text2); }
void wzory::Text2_Click() { wybierz_pole(Text2, Text1); }

// Typing reaches the boxes only through the hidden keys; Backspace is the box's own.
void wzory::Text1_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }
void wzory::Text2_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

// ---- the keypad; "%", "<<", the memory, angle and paging keys do nothing here ----
void wzory::cy_Click(int Index) { wstaw(cyfra(Index)); }
// The root key inserts the bare sign; "%" has no action here.
void wzory::zn_Click(int Index) {
    if (Index == 6) wstaw(u"Ö");
    else if (Index != 12) wstaw(znaki_zn[static_cast<std::size_t>(Index - 1)]);
}
void wzory::dz_Click(int Index) { wstaw(dz_znaki[Index - 1]); }
void wzory::tr_Click(int Index) { wstaw(znaki_tr[static_cast<std::size_t>(Index - 1)]); }
void wzory::li_Click(int Index) { wstaw(litera(Index)); }

// Every key, visible or hidden, writes into the box clicked last.
void wzory::wstaw(std::u16string_view token) { wstaw_znak(Text1, Text2, token); }

// DEL removes the token before the caret in the marked box, with that box's own memory.
void wzory::kasuj_Click() { usun_znak(Text1, Text2, v.pozycja); }

// C empties both boxes, the message and the rows; the marks, the lists and the files stay.
void wzory::kasujc_Click() {
    v.pozycja = {};
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    blad.set_Caption(u"");
    panel.wyczysc();
}

// ---- the keyboard: every mapped character presses its hidden key, whatever has the
// focus; Enter and "=" are swallowed, since nothing is evaluated here ----
void wzory::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == klawisz_enter || KeyAscii == u'=') {
        KeyAscii = 0;
        return;
    }
    nacisnij_klawisz_ukryty(KeyAscii, we, ae, &ze);
}
void wzory::we_Click(int Index) { wstaw(cyfra(Index)); }
void wzory::ae_Click(int Index) { wstaw(znaki_ae[static_cast<std::size_t>(Index - 1)]); }
void wzory::ze_Click(int Index) { wstaw(litera(Index)); }

}  // namespace numerion
