#include "tool_windows/dziel.h"

#include "tools/gcd.h"

namespace numerion {
namespace {

const UstawieniaDwochPol ustawienia{
    .rama = {.nazwa = u"dziel",
             .wlasne = 1,
             .podpowiedzi = {u"kalkulator", u"największy wspólny dzielnik", u"systemy liczbowe",
                             u"rozwiązywanie rownań", u"statystyka", u"liczby pierwsze"},
             .podpowiedz_oblicz = u"znajdź największy wspólny dzielnik",
             .tekst3 = u"dzielnik",
             .pola_klawiatury = {u"liczba1", u"liczba2"}},
    .tytul1 = u"Liczba1:",
    .podpowiedz1 = u"pierwsza liczba",
    .tytul2 = u"Liczba2:",
    .podpowiedz2 = u"druga liczba",
    .tytul_wyniku = u"Największy wspólny dzielnik:",
    .podpowiedz_wyniku = u"największy wspólny dzielnik",
};

}  // namespace

dziel::dziel(platform::Application& app) : OknoDwochPol(app, ustawienia) {
    oblicz.Click = &dziel::oblicz_Click;
    oblicz2.Click = &dziel::oblicz2_Click;
    kasujc.Click = &dziel::kasujc_Click;
    Text1.KeyPress = &dziel::pole_KeyPress;
}

void dziel::oblicz_Click() { oblicz_nwd(); }
void dziel::oblicz2_Click() { oblicz_nwd(); }

// A failure shows its message and empties the result, so no old divisor stands beside it.
void dziel::oblicz_nwd() {
    const tools::NwdResult r = tools::oblicz_nwd(liczba1.Text(), liczba2.Text());
    pokaz_komunikat(r.blad);
    Text2.set_Text(r.Text2);
}

// The boxes, the result and the message go; the target box stays the target.
void dziel::kasujc_Click() {
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    liczba1.set_Text(u"");
    liczba2.set_Text(u"");
    blad.set_Caption(u"");
    Text1.set_Text(u"");
    Text2.set_Text(u"");
    wyczysc_wiersze();
}

}  // namespace numerion
