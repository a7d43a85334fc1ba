#include "tool_windows/lpierwsze.h"


namespace numerion {
namespace {

const UstawieniaRamy ustawienia{
    .nazwa = u"lpierwsze",
    .wlasne = 5,
    .podpowiedzi = {u"kalkulator", u"największy wspólny dzielnik", u"systemy liczbowe", u"rozwiązywanie równań",
                    u"statystyka", u"liczby pierwsze"},
    .podpowiedz_oblicz = u"sprawdź",
    .tekst3 = u"",
    .pola_klawiatury = {u"Text1"},
};

}  // namespace

lpierwsze::lpierwsze(platform::Application& app) : OknoNarzedzia(app, ustawienia) {
    cy.on(&platform::Button::Click, &lpierwsze::cy_Click);
    we.on(&platform::Button::Click, &lpierwsze::we_Click);
    oblicz.Click = &lpierwsze::oblicz_Click;
    oblicz2.Click = &lpierwsze::oblicz2_Click;
    rodzaj.Click = &lpierwsze::rodzaj_Click;
    kasuj.Click = &lpierwsze::kasuj_Click;
    kasujc.Click = &lpierwsze::kasujc_Click;
    Text1.Change = &lpierwsze::Text1_Change;
    Text2.Change = &lpierwsze::Text2_Change;
    Text1.KeyPress = &lpierwsze::pole_KeyPress;
    Text2.KeyPress = &lpierwsze::pole_KeyPress;
}

void lpierwsze::wypelnij_listy() {
    for (std::u16string_view item : tools::rodzaje_wyniku) rodzaj.AddItem(std::u16string(item));
}

// No routing flag here: digits always go to the number box, whichever box has the focus.
void lpierwsze::Form_KeyPress(int& KeyAscii) {
    if (klawisz_obliczenia(KeyAscii)) return;
    klawisz_cyfry(KeyAscii, we);
}

void lpierwsze::cy_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }
void lpierwsze::we_Click(int Index) { wstaw_znak(Text1, cyfra(Index)); }

// The two keys differ only in the divisor list: the visible one ends it with the number
// itself, the keyboard's with a separator.
void lpierwsze::oblicz_Click() { rozloz_na_czynniki(tools::Lista::A); }
void lpierwsze::oblicz2_Click() { rozloz_na_czynniki(tools::Lista::B); }

// Every register is written, so a stop or a failure leaves no result of an earlier number.
void lpierwsze::rozloz_na_czynniki(tools::Lista lista) {
    const tools::Rozklad r = tools::rozloz_na_czynniki(Text1.Text(), lista, rodzaj.ListIndex());
    czynniki.set_Text(r.czynniki);
    ilczynnikow.set_Text(r.ilczynnikow);
    pokaz_komunikat(r.blad);
    Text2.set_Text(r.Text2);
    dzielniki.set_Text(r.dzielniki);
    ildzielnikow.set_Text(r.ildzielnikow);
}

// The keys go back to the number box.
void lpierwsze::rodzaj_Click() {
    Text1.SetFocus();
    const tools::Rozklad rejestry{czynniki.Text(), ilczynnikow.Text(), dzielniki.Text(), ildzielnikow.Text(), {}, {}};
    if (const std::optional<std::u16string> wynik = tools::wynik_rodzaju(rodzaj.ListIndex(), rejestry))
        Text2.set_Text(*wynik);
}

// Nothing is remembered between presses: with the caret at the start the last digit goes.
void lpierwsze::kasuj_Click() {
    int pozycja = 0;
    skasuj_znak(Text1, pozycja);
}

// The boxes and the message go; the registers and the message's colour stay.
void lpierwsze::kasujc_Click() {
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    blad.set_Caption(u"");
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    wyczysc_wiersze();
}

void lpierwsze::Text1_Change() { formatuj_pole(Text1, styl::pole); }
void lpierwsze::Text2_Change() { formatuj_pole(Text2, styl::wynik); }
void lpierwsze::pole_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

}  // namespace numerion
