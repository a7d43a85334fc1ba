// The formula editor's shell: its load, the way back to the main window, the tool row, the
// side keys, the windows it opens beside itself, the menu and the web pages.
#include "formula_editor/wzory.h"

#include "formulas/katalog.h"
#include "shell/informacje.h"
#include "shell/przelaczanie.h"
#include "shell/strony.h"

namespace numerion {

using platform::Button;

wzory::wzory(platform::Application& app) : RoundWindow(app, wzd::form, platform::CloseBehaviour::ends_program) {
    powrot.Click = &wzory::powrot_Click;
    podlacz_narzedzia(*this, narzedzia(), 0);
    bok.on(&Button::Click, &wzory::bok_Click);
    jednostkiq.Click = &wzory::jednostkiq_Click;
    wykresyq.Click = &wzory::wykresyq_Click;
    aaaa.Click = &wzory::aaaa_Click;
    logo.Click = &wzory::logo_Click;
    strona1.Click = &wzory::strona1_Click;
    strona2.Click = &wzory::strona2_Click;
    strona3.Click = &wzory::strona3_Click;
    koniec.Click = &wzory::koniec_Click;

    Text1.Click = &wzory::Text1_Click;
    Text2.Click = &wzory::Text2_Click;
    Text1.KeyPress = &wzory::Text1_KeyPress;
    Text2.KeyPress = &wzory::Text2_KeyPress;
    cy.on(&Button::Click, &wzory::cy_Click);
    zn.on(&Button::Click, &wzory::zn_Click);
    dz.on(&Button::Click, &wzory::dz_Click);
    tr.on(&Button::Click, &wzory::tr_Click);
    li.on(&Button::Click, &wzory::li_Click);
    kasuj.Click = &wzory::kasuj_Click;
    kasujc.Click = &wzory::kasujc_Click;
    we.on(&Button::Click, &wzory::we_Click);
    ae.on(&Button::Click, &wzory::ae_Click);
    ze.on(&Button::Click, &wzory::ze_Click);

    Text1.Change = &wzory::Text1_Change;
    Text2.Change = &wzory::Text2_Change;
    Command3.Click = &wzory::Command3_Click;
    oblicz.Click = &wzory::oblicz_Click;
    zapisz.Click = &wzory::zapisz_Click;
    odswiez.Click = &wzory::odswiez_Click;
    wyczysc.Click = &wzory::wyczysc_Click;
    wzory1.Change = &wzory::wzory1_Change;
    wzory1.Click = &wzory::wzory1_Click;
    wzory2.Click = &wzory::wzory2_Click;
    wzory3.Click = &wzory::wzory3_Click;
}

// The main window has shown the taskbar window already; the editor shows none of its own.
void wzory::Form_Load() {
    kalkulator.set_Value(true);
    for (std::u16string_view item : formulas::kategorie_edytora()) wzory1.AddItem(std::u16string(item));
    make_round(logo, {6, 6, 69, 69});
}

// F1 to F6 select the tool row; F1 is this window's own and does nothing.
void wzory::Form_KeyDown(int& KeyCode, int) { klawisz_narzedzia(KeyCode, narzedzia()); }

// Back to the main window, where the editor stands; neither window is unloaded, so both
// keep what they hold.
void wzory::powrot_Click() { przejdz_zostawiajac(*this, app().form(u"program")); }

void wzory::bok_Click(int) { przejdz_do_malego(*this); }
void wzory::jednostkiq_Click() { pokaz_obok(app(), u"jednostki"); }
void wzory::wykresyq_Click() { pokaz_obok(app(), u"wykresy"); }

void wzory::aaaa_Click() { PopupMenu(app().get<glowne_menu>().menu); }
void wzory::logo_Click() { otworz_strone(app(), strony::domowa); }
void wzory::strona1_Click() { otworz_strone(app(), strony::kalkulatory); }
void wzory::strona2_Click() { otworz_strone(app(), strony::portal_b2b); }
void wzory::strona3_Click() { otworz_strone(app(), strony::serwis_studentow); }
void wzory::koniec_Click() { close_window(); }

}  // namespace numerion
