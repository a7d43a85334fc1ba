#include "tool_windows/okno_dwoch_pol.h"

#include "shell/dwa_pola.h"

namespace numerion {

OknoDwochPol::OknoDwochPol(platform::Application& app, const UstawieniaDwochPol& u)
    : OknoNarzedzia(app, u.rama),
      Label5(*this, wyglad::tytul(u"Label5", 64, 204, 268, u.tytul1)),
      Label6(*this, wyglad::tytul(u"Label6", 332, 204, 268, u.tytul2)),
      Label8(*this, wyglad::tytul(u"Label8", 63, 306, 538, u.tytul_wyniku)),
      liczba1(*this,
              wyglad::pole_liczby(wyglad::pole(u"liczba1", 64, 222, 268, 84, u.podpowiedz1, 12, u"1"), u.znaki1)),
      liczba2(*this, wyglad::pole_liczby(wyglad::pole(u"liczba2", 333, 222, 267, 84, u.podpowiedz2, 12))),
      Text2(*this, wyglad::wynik(u.podpowiedz_wyniku, 85)),
      znaki1_(u.znaki1) {
    cy.on(&platform::Button::Click, &OknoDwochPol::cy_Click);
    we.on(&platform::Button::Click, &OknoDwochPol::we_Click);
    kasuj.Click = &OknoDwochPol::kasuj_Click;
    liczba1.Click = &OknoDwochPol::liczba1_Click;
    liczba2.Click = &OknoDwochPol::liczba2_Click;
    liczba1.Change = &OknoDwochPol::liczba1_Change;
    liczba2.Change = &OknoDwochPol::liczba2_Change;
    Text2.Change = &OknoDwochPol::Text2_Change;
    liczba1.KeyPress = &OknoDwochPol::liczba1_KeyPress;
    liczba2.KeyPress = &OknoDwochPol::pole_KeyPress;
    Text2.KeyPress = &OknoDwochPol::pole_KeyPress;
}

// Enter and "=" compute; a typed digit goes in through its hidden key, so the boxes' own
// filters then cancel it and it lands once; the operators mean nothing here.
void OknoDwochPol::Form_KeyPress(int& KeyAscii) {
    if (klawisz_obliczenia(KeyAscii)) return;
    klawisz_cyfry(KeyAscii, we);
}

void OknoDwochPol::cy_Click(int Index) { wstaw_znak(liczba1, liczba2, cyfra(Index)); }
void OknoDwochPol::we_Click(int Index) { wstaw_znak(liczba1, liczba2, cyfra(Index)); }

// Nothing is remembered from one press to the next: with the caret at the start of the
// box the last token goes.
void OknoDwochPol::kasuj_Click() {
    PozycjeDwochPol jednorazowe;
    usun_znak(liczba1, liczba2, jednorazowe);
}

void OknoDwochPol::liczba1_Click() { wybierz_pole(liczba1, liczba2); }
void OknoDwochPol::liczba2_Click() { wybierz_pole(liczba2, liczba1); }
void OknoDwochPol::liczba1_Change() { formatuj_pole(liczba1, styl::liczba); }
void OknoDwochPol::liczba2_Change() { formatuj_pole(liczba2, styl::liczba); }
void OknoDwochPol::Text2_Change() { formatuj_pole(Text2, styl::wynik); }
void OknoDwochPol::pole_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

// A decimal digit came in through its hidden key, so the box cancels it and it lands once;
// the other characters liczba1 takes, the box takes itself.
void OknoDwochPol::liczba1_KeyPress(int& KeyAscii) {
    if (KeyAscii >= u'0' && KeyAscii <= u'9') KeyAscii = 0;
    else przepusc_tylko(KeyAscii, znaki1_);
}

}  // namespace numerion
