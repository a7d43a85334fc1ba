/*
 * Runs the base-conversion window on top of the two-box frame. The `rodzaj` choice only stores a
 * direction in `v`. Either "=" converts `liczba1`, using `liczba2` as the system's digit count,
 * and shows the message and, when there is one, the result. The clear key empties the inputs and
 * the message.
 */
#include "tool_windows/systemy.h"

#include "shell/dwa_pola.h"

namespace numerion {
namespace {

// `znaki1` takes the tools' digit characters, so `liczba1` accepts the digits of other systems;
// both boxes are keypad targets.
const UstawieniaDwochPol ustawienia{
    .rama = {.nazwa = u"systemy",
             .wlasne = 2,
             .podpowiedzi = {u"kalkulator", u"największy wspólny dzielnik", u"", u"rozwiązywanie równań",
                             u"statystyka", u"liczby pierwsze"},
             .podpowiedz_oblicz = u"konwertuj",
             .tekst3 = u"systemy",
             .me_od = 9,
             .pola_klawiatury = {u"liczba1", u"liczba2"}},
    .tytul1 = u"Liczba:",
    .podpowiedz1 = u"liczba do konwersji",
    .tytul2 = u"Ilość cyfr systemu:",
    .podpowiedz2 = u"ilość cyfr systemu",
    .tytul_wyniku = u"Wynik:",
    .podpowiedz_wyniku = u"",
    .znaki1 = tools::digit_characters(),
};

}  // namespace

systemy::systemy(platform::Application& app) : OknoDwochPol(app, ustawienia) {
    rodzaj.Click = &systemy::rodzaj_Click;
    oblicz.Click = &systemy::oblicz_Click;
    oblicz2.Click = &systemy::oblicz2_Click;
    kasujc.Click = &systemy::kasujc_Click;
}

void systemy::wypelnij_listy() {
    for (std::u16string_view item : tools::rodzaje_konwersji) rodzaj.AddItem(std::u16string(item));
}

// The choice alone converts nothing: it sets the direction of the next "=". The keys go
// back to the box the keypad writes into.
void systemy::rodzaj_Click() {
    // `pole_docelowe` may give no box, and then focus stays where it is.
    if (platform::EditBase* pole = pole_docelowe(liczba1, liczba2)) pole->SetFocus();
    const int index = rodzaj.ListIndex();
    // Index 0 converts from decimal and index 1 to decimal. Any other index keeps the previous
    // direction, which is `brak` before the first choice.
    if (index == 0) v.kierunek = tools::Kierunek::z_dziesietnego;
    else if (index == 1) v.kierunek = tools::Kierunek::na_dziesietny;
}

void systemy::oblicz_Click() { konwertuj_system(); }
void systemy::oblicz2_Click() { konwertuj_system(); }

void systemy::konwertuj_system() {
    // The direction is passed even when it is `brak`. The message is always shown, but `Text2`
    // changes only when the result carries text.
    const tools::KonwersjaResult r = tools::konwertuj_system(v.kierunek, liczba1.Text(), liczba2.Text());
    pokaz_komunikat(r.blad);
    if (r.Text2) Text2.set_Text(*r.Text2);
}

// Unlike the divisor's, this clear key keeps the result and the direction.
void systemy::kasujc_Click() {
    // `Text2` is not touched, so the last result stays.
    liczba1.set_Text(u"");
    liczba2.set_Text(u"");
    blad.set_Caption(u"");
    wyczysc_wiersze();
}

}  // namespace numerion
