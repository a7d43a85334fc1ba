/*
 * Builds the shared frame of the tool windows and handles its keys. The constructor makes the
 * controls whose look depends on `UstawieniaRamy` and wires the frame's handlers; the other
 * controls take fixed designs where they are declared. `Form_Load` rounds the logo, lets the
 * window fill its lists and shows `pasek` if the application has it. The protected helpers turn
 * typed keys into presses of the hidden keys, show a tool's message and empty the unused panel
 * rows.
 */
#include "tool_windows/okno_narzedzia.h"

#include "shell/informacje.h"
#include "shell/strony.h"

namespace numerion {

namespace styl {
// `liczba` switches at shorter text lengths than the other four, which share one set of steps and
// differ only in centring and symbol characters.
const Restyle liczba{.steps = {{25, 20}, {50, 16}, {110, 12}, {250, 8}}, .symbol_chars = u"", .character_pass = false};
const Restyle wynik{.steps = {{55, 20}, {120, 16}, {215, 12}, {400, 8}}, .symbol_chars = u"", .centred = true, .character_pass = false};
const Restyle pole{.steps = {{55, 20}, {120, 16}, {215, 12}, {400, 8}}, .symbol_chars = u"", .character_pass = false};
const Restyle dzialanie{.steps = {{55, 20}, {120, 16}, {215, 12}, {400, 8}}, .symbol_chars = u"ÖP"};
const Restyle delta{.steps = {{55, 20}, {120, 16}, {215, 12}, {400, 8}}, .symbol_chars = u"D", .centred = true,
                    .character_pass = false};
}  // namespace styl

// Members are built in declaration order, not in the order of this list; the settings-driven ones
// take their designs from `u` here.
OknoNarzedzia::OknoNarzedzia(platform::Application& app, const UstawieniaRamy& u)
    : RoundWindow(app, wyglad::okno(u.nazwa, u.pola_klawiatury), platform::CloseBehaviour::ends_program),
      me(*this, 1, 12, [&u](int k) { return wyglad::me(k, u.me_od); }),
      kalkulator(*this, wyglad::narzedzie(0, u.wlasne, u.podpowiedzi)),
      dzielnik(*this, wyglad::narzedzie(1, u.wlasne, u.podpowiedzi)),
      systemy_licz(*this, wyglad::narzedzie(2, u.wlasne, u.podpowiedzi)),
      rownania(*this, wyglad::narzedzie(3, u.wlasne, u.podpowiedzi)),
      stat(*this, wyglad::narzedzie(4, u.wlasne, u.podpowiedzi)),
      pierwsze(*this, wyglad::narzedzie(5, u.wlasne, u.podpowiedzi)),
      oblicz(*this, wyglad::oblicz(u.podpowiedz_oblicz)),
      poprz(*this, 27, 27, [&u](int) { return wyglad::poprz(u.strony_panelu); }),
      nast(*this, wyglad::nast(u.strony_panelu)),
      Text3(*this, wyglad::Text3(u.tekst3)) {
    podlacz_narzedzia(*this, narzedzia(), u.wlasne);
    // `bok` is a control array, so its handler is attached through `on` and receives an index,
    // which `bok_Click` ignores.
    bok.on(&platform::Button::Click, &OknoNarzedzia::bok_Click);
    jednostkiq.Click = &OknoNarzedzia::jednostkiq_Click;
    wykresyq.Click = &OknoNarzedzia::wykresyq_Click;
    menu.Click = &OknoNarzedzia::menu_Click;
    logo.Click = &OknoNarzedzia::logo_Click;
    strona1.Click = &OknoNarzedzia::strona1_Click;
    strona2.Click = &OknoNarzedzia::strona2_Click;
    strona3.Click = &OknoNarzedzia::strona3_Click;
    koniec.Click = &OknoNarzedzia::koniec_Click;
}

// `wypelnij_listy` is virtual and is called here rather than in the constructor, so the derived
// window's override runs and not the empty base one.
void OknoNarzedzia::Form_Load() {
    make_round(logo, {6, 6, 69, 69});
    wypelnij_listy();
    // `find` gives a pointer; when no `pasek` window exists, nothing is shown.
    if (platform::Form* pasek = app().find(u"pasek")) pasek->Show();
}

// F1 to F6 select the tool buttons; the window's own has no handler, so its key does nothing.
void OknoNarzedzia::Form_KeyDown(int& KeyCode, int) { klawisz_narzedzia(KeyCode, narzedzia()); }

// Either side button: the small calculator, and this window goes.
void OknoNarzedzia::bok_Click(int) { przejdz_do_malego(*this); }
void OknoNarzedzia::jednostkiq_Click() { pokaz_obok(app(), u"jednostki"); }
void OknoNarzedzia::wykresyq_Click() { pokaz_obok(app(), u"wykresy"); }

void OknoNarzedzia::menu_Click() { PopupMenu(app().get<glowne_menu>().menu); }
void OknoNarzedzia::logo_Click() { otworz_strone(app(), strony::domowa); }
void OknoNarzedzia::strona1_Click() { otworz_strone(app(), strony::kalkulatory); }
void OknoNarzedzia::strona2_Click() { otworz_strone(app(), strony::portal_b2b); }
void OknoNarzedzia::strona3_Click() { otworz_strone(app(), strony::serwis_studentow); }
void OknoNarzedzia::koniec_Click() { close_window(); }

void OknoNarzedzia::oblicz_z_klawiatury() { oblicz2.set_Value(true); }

bool OknoNarzedzia::klawisz_obliczenia(int& KeyAscii) {
    // 13 is Enter. Zeroing `KeyAscii` keeps the key out of the focused box.
    if (KeyAscii != 13 && KeyAscii != u'=') return false;
    KeyAscii = 0;
    oblicz_z_klawiatury();
    return true;
}

void OknoNarzedzia::klawisz_cyfry(int KeyAscii, platform::ControlArray<platform::Button>& we) {
    // For example, '3' (code 51) minus '0' (48) presses `we[3]`; '0' presses `we[10]`, the last
    // key. `KeyAscii` is left unchanged, so the character still reaches the box.
    if (KeyAscii >= u'1' && KeyAscii <= u'9') we[KeyAscii - u'0'].set_Value(true);
    else if (KeyAscii == u'0') we[10].set_Value(true);
    else if (KeyAscii == u' ') oblicz2.set_Value(true);
}

void OknoNarzedzia::pokaz_komunikat(const tools::Message& m) {
    // Each part of the message is optional: no text keeps the caption, and any colour other than
    // red or normal keeps the current one.
    if (m.text) blad.set_Caption(*m.text);
    if (m.colour == tools::Colour::red) blad.set_ForeColor(wyglad::czerwony);
    else if (m.colour == tools::Colour::normal) blad.set_ForeColor(wyglad::pd::czarny);
}

void OknoNarzedzia::wyczysc_wiersze() {
    // Only rows 1 to 9 of the 26 are cleared.
    for (int k = 1; k <= 9; ++k) {
        qaz[k].set_Caption(u"");
        wsx[k].set_Text(u"");
        qaz[k].set_Enabled(false);
        wsx[k].set_Enabled(false);
    }
}

}  // namespace numerion
