#include "tool_windows/statystyka.h"

#include "tools/statistics_measures.h"

namespace numerion {
namespace {

const UstawieniaRamy ustawienia{
    .nazwa = u"statystyka",
    .wlasne = 4,
    .podpowiedzi = {u"kalkulator", u"największy wspólny dzielnik", u"", u"rozwiązywanie równań", u"statystyka",
                    u"liczby pierwsze"},
    .podpowiedz_oblicz = u"uporzadkuj",
    .tekst3 = u"statystyka",
    .pola_klawiatury = {u"Text1"},
};

platform::Design ukryty_tytul(const char16_t* name) {
    platform::Design d = wyglad::tytul(name, 0, 0, 0, u"");
    d.visible = false;
    return d;
}

}  // namespace

statystyka::statystyka(platform::Application& app)
    : OknoNarzedzia(app, ustawienia),
      Label5(*this, ukryty_tytul(u"Label5")),
      Label6(*this, ukryty_tytul(u"Label6")),
      dodaj(*this, {.name = u"dodaj", .left = 65, .top = 307, .width = 98, .height = 17, .caption = u"dodaj liczbę",
                    .tooltip = u"dodaj liczbę", .font = wyglad::verdana_maly, .border = false}) {
    cy.on(&platform::Button::Click, &statystyka::cy_Click);
    we.on(&platform::Button::Click, &statystyka::we_Click);
    przybl.Click = &statystyka::przybl_Click;
    Text1.Click = &statystyka::Text1_Click;
    Text2.Click = &statystyka::Text2_Click;
    dodaj.Click = &statystyka::dodaj_Click;
    oblicz.Click = &statystyka::oblicz_Click;
    oblicz2.Click = &statystyka::oblicz2_Click;
    kasujc.Click = &statystyka::kasujc_Click;
    kasuj.Click = &statystyka::kasuj_Click;
    rodzaj.Click = &statystyka::rodzaj_Click;
    Text1.Change = &statystyka::Text1_Change;
    Text2.Change = &statystyka::Text2_Change;
    Text1.KeyPress = &statystyka::pole_KeyPress;
    Text2.KeyPress = &statystyka::pole_KeyPress;
    liczby.KeyPress = &statystyka::pole_KeyPress;
    kolejne.KeyPress = &statystyka::pole_KeyPress;
}

void statystyka::wypelnij_listy() {
    for (std::u16string_view item : tools::rodzaje_statystyki) rodzaj.AddItem(std::u16string(item));
}

// Enter and "=" always sort; digits and the space bar drive the keys only while the user
// has not clicked into przybl to type there.
void statystyka::Form_KeyPress(int& KeyAscii) {
    if (klawisz_obliczenia(KeyAscii)) return;
    if (v.flaga_klawiatury != 0) return;
    klawisz_cyfry(KeyAscii, we);
}

void statystyka::cy_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void statystyka::we_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void statystyka::przybl_Click() { v.flaga_klawiatury = 1; }
void statystyka::Text1_Click() { v.flaga_klawiatury = 0; }
void statystyka::Text2_Click() { v.flaga_klawiatury = 0; }

void statystyka::dodaj_Click() {
    const tools::DodajResult r = v.dane.dodaj(Text1.Text());
    if (r.added) liczby.set_Text(liczby.Text() + r.liczby_append);
    if (r.Text1) Text1.set_Text(*r.Text1);
    if (r.Text2) Text2.set_Text(*r.Text2);
    pokaz_komunikat(r.blad);
}

void statystyka::oblicz_Click() { sortuj_liczby(tools::FormaSortu::przycisk); }
void statystyka::oblicz2_Click() { sortuj_liczby(tools::FormaSortu::klawiatura); }

void statystyka::sortuj_liczby(tools::FormaSortu forma) {
    const tools::SortResult r = v.dane.sortuj_liczby(forma);
    pokaz_komunikat(r.blad);
    if (r.kolejne) kolejne.set_Text(*r.kolejne);
}

// The data set and everything shown of it go; the chosen statistic, its title and the
// decimal places stay.
void statystyka::kasujc_Click() {
    const tools::KasujResult r = v.dane.kasujc();
    Text1.set_Text(r.Text1);
    Text2.set_Text(r.Text2);
    liczby.set_Text(r.liczby);
    kolejne.set_Text(r.kolejne);
    pokaz_komunikat(r.blad);
    wyczysc_wiersze();
}

// Nothing is remembered between presses: with the caret at the start the last digit goes.
void statystyka::kasuj_Click() {
    int pozycja = 0;
    skasuj_znak(Text1, pozycja);
}

// The keys go back to the box typing goes to: the number box, or przybl after a click there.
void statystyka::rodzaj_Click() {
    if (v.flaga_klawiatury == 0)
        Text1.SetFocus();
    else
        przybl.SetFocus();
    // A statistic counts every value listed: values added since the last "=" are sorted
    // first, as "=" sorts them.
    if (rodzaj.ListIndex() >= 0 && v.dane.nieposortowane()) sortuj_liczby(tools::FormaSortu::klawiatura);
    const std::optional<tools::Statystyka> s = tools::oblicz_statystyke(rodzaj.ListIndex(), v.dane, przybl.Text());
    if (!s) return;
    Label1.set_Caption(s->Label1);
    pokaz_komunikat(s->blad);
    Text2.set_Text(s->Text2);
}

void statystyka::Text1_Change() { formatuj_pole(Text1, styl::dzialanie); }
void statystyka::Text2_Change() { formatuj_pole(Text2, styl::wynik); }
void statystyka::pole_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

}  // namespace numerion
