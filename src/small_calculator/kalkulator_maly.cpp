// The small calculator's window: its load, its way back and out, its popups and the
// clicks that set its keyboard routing.
#include "small_calculator/kalkulator_maly.h"

#include "shell/menu_okna.h"

namespace numerion {

kalkulator_maly::kalkulator_maly(platform::Application& app)
    : RoundWindow(app, kd::form, platform::CloseBehaviour::ends_program) {
    plus.Click = &kalkulator_maly::plus_Click;
    minus.Click = &kalkulator_maly::minus_Click;
    koniec.Click = &kalkulator_maly::koniec_Click;
    qc11.Click = &kalkulator_maly::qc11_Click;
    Text1.Click = &kalkulator_maly::Text1_Click;
    Text2.Click = &kalkulator_maly::Text2_Click;
    przybl.Click = &kalkulator_maly::przybl_Click;
    pierwiastek.Click = &kalkulator_maly::pierwiastek_Click;

    qcy.on(&platform::Button::Click, &kalkulator_maly::qcy_Click);
    qzn.on(&platform::Button::Click, &kalkulator_maly::qzn_Click);
    we.on(&platform::Button::Click, &kalkulator_maly::we_Click);
    ae.on(&platform::Button::Click, &kalkulator_maly::ae_Click);
    dr_button1.Click = &kalkulator_maly::dr_button1_Click;
    kasujc.Click = &kalkulator_maly::kasujc_Click;
    Text1.KeyPress = &kalkulator_maly::Text1_KeyPress;
    Text2.KeyPress = &kalkulator_maly::Text2_KeyPress;
    Text1.Change = &kalkulator_maly::Text1_Change;
    Text2.Change = &kalkulator_maly::Text2_Change;

    oblicz.Click = &kalkulator_maly::oblicz_Click;
    oblicz2.Click = &kalkulator_maly::oblicz2_Click;
    obliczanie.Click = &kalkulator_maly::obliczanie_Click;
}

void kalkulator_maly::Form_Load() {
    make_round();
    if (platform::Form* pasek = app().find(u"pasek")) pasek->Show();
}

// Back to the main window: the one left loaded and hidden comes back as it was, any
// other starts afresh at its own place.
void kalkulator_maly::powrot() {
    Hide();
    Unload();
    platform::Form& glowne = app().form(u"program");
    glowne.Load();
    glowne.Show();
}
void kalkulator_maly::plus_Click() { powrot(); }
void kalkulator_maly::minus_Click() { powrot(); }

void kalkulator_maly::koniec_Click() { close_window(); }

void kalkulator_maly::qc11_Click() { PopupMenu(app().get<zmienne_menu>().zmiennemenu); }

// Only clicks move the routing: focus moved by Tab leaves it as it was.
void kalkulator_maly::Text1_Click() { v.flaga_klawiatury = 0; }
void kalkulator_maly::Text2_Click() { v.flaga_klawiatury = 0; }
void kalkulator_maly::przybl_Click() { v.flaga_klawiatury = 1; }
void kalkulator_maly::pierwiastek_Click() { v.flaga_klawiatury = 1; }

}  // namespace numerion
