#include "graphs_units/jednostki.h"

#include <string>

#include "graphs_units/jednostki_przeliczanie.h"
#include "shell/klawiatura.h"
#include "shell/program.h"
#include "shell/usun_znak.h"
#include "text/liczby.h"

namespace numerion {

jednostki::jednostki(platform::Application& app)
    : RoundWindow(app, jednostki_design::form, platform::CloseBehaviour::closes_own_window) {
    wybor.Click = &jednostki::wybor_Click;
    wybor.KeyPress = &jednostki::wybor_KeyPress;
    jednostka1.Click = &jednostki::jednostka1_Click;
    jednostka1.Change = &jednostki::jednostka1_Change;
    jednostka1.KeyPress = &jednostki::jednostka1_KeyPress;
    jednostka2.Click = &jednostki::jednostka2_Click;
    jednostka2.Change = &jednostki::jednostka2_Change;
    jednostka2.KeyPress = &jednostki::jednostka2_KeyPress;
    ilosc1.KeyPress = &jednostki::ilosc1_KeyPress;
    ilosc2.KeyPress = &jednostki::ilosc2_KeyPress;
    dr_button1.on(&platform::Button::Click, &jednostki::dr_button1_Click);
    oblicz.Click = &jednostki::oblicz_Click;
    kasujc.Click = &jednostki::kasujc_Click;
    kasuj.Click = &jednostki::kasuj_Click;
    koniec.Click = &jednostki::koniec_Click;
}

void jednostki::Form_Load() {
    make_round();
    for (const przelicznik::RodzajJednostek& rodzaj : przelicznik::rodzaje_jednostek())
        wybor.AddItem(std::u16string(rodzaj.nazwa));
}

// A new kind empties both unit lists and forgets their units: "=" converts only between
// units the lists show. After any choice the keys go back to the amount.
void jednostki::wybor_Click() {
    ilosc1.SetFocus();
    const int i = wybor.ListIndex();
    if (i < 0 || i >= static_cast<int>(przelicznik::rodzaje_jednostek().size())) return;
    v.rodzaj_jednostek = i;
    for (platform::ComboBox* lista : {&jednostka1, &jednostka2}) {
        lista->Clear();
        lista->set_Text(u"");
    }
    for (platform::ComboBox* lista : {&jednostka1, &jednostka2})
        for (const przelicznik::Jednostka& j : przelicznik::rodzaje_jednostek()[static_cast<std::size_t>(i)].jednostki)
            lista->AddItem(std::u16string(j.nazwa));
    v.mnoznik1 = nullptr;
    v.mnoznik2 = nullptr;
}

void jednostki::jednostka1_Click() {
    ilosc1.SetFocus();
    if (const przelicznik::Jednostka* j = przelicznik::jednostka(v.rodzaj_jednostek, jednostka1.ListIndex()))
        v.mnoznik1 = j;
}

void jednostki::jednostka2_Click() {
    ilosc1.SetFocus();
    if (const przelicznik::Jednostka* j = przelicznik::jednostka(v.rodzaj_jednostek, jednostka2.ListIndex()))
        v.mnoznik2 = j;
}

// Backspace in a list's text part leaves it naming no unit, and then it converts nothing.
void jednostki::jednostka1_Change() {
    if (jednostka1.ListIndex() < 0) v.mnoznik1 = nullptr;
}

void jednostki::jednostka2_Change() {
    if (jednostka2.ListIndex() < 0) v.mnoznik2 = nullptr;
}

void jednostki::oblicz_Click() {
    ilosc2.set_Text(przelicznik::wynik_przeliczenia(ilosc1.Text(), v.mnoznik1, v.mnoznik2, decimal_separator()));
}

// The result goes into the main window's expression at the caret, or right after its
// selection; a main window that is not loaded is loaded hidden and keeps it until shown.
void jednostki::dr_button1_Click(int) {
    const std::u16string wynik = ilosc2.Text();
    platform::RichTextBox& dzialanie = app().get<program>().Text1;
    dzialanie.SelLength();   // refers to the main window, loading it if need be
    if (!wynik.empty()) wstaw_znak(dzialanie, wynik);
}

// The main window's delete rule on the amount; rewriting the box leaves the caret at its
// start, and the remembered position carries the next press on from there.
void jednostki::kasuj_Click() {
    const DeleteStep krok = usun_znak(ilosc1.Text(), ilosc1.SelStart(), v.pozycja);
    if (krok.changed) ilosc1.set_Text(krok.text);
}

void jednostki::kasujc_Click() {
    ilosc1.set_Text(u"");
    ilosc2.set_Text(u"");
}

// Enter in the amount converts, as "=" does.
void jednostki::ilosc1_KeyPress(int& KeyAscii) { filtr_z_klawiszem(KeyAscii, jednostki_design::znaki_ilosci, oblicz); }
void jednostki::ilosc2_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }
void jednostki::wybor_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }
void jednostki::jednostka1_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }
void jednostki::jednostka2_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

}  // namespace numerion
