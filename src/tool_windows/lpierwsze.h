/*
 * Declares the lpierwsze window's controls and handlers. rozloz_na_czynniki writes Text2, the
 * message and four hidden register boxes from one tools::rozloz_na_czynniki result. rodzaj_Click
 * later builds Text2 from those registers for the chosen kind, so no new calculation is needed.
 */
#pragma once
// `lpierwsze`: the prime factors and divisors of one whole number.
#include "tool_windows/okno_narzedzia.h"
#include "tool_windows/pozostalosci.h"
#include "tools/primes.h"

namespace numerion {

class lpierwsze : public OknoNarzedzia {
public:
    explicit lpierwsze(platform::Application& app);

    // ---- design, back to front ----
    platform::Label Label3{*this, wyglad::tytul(u"Label3", 63, 204, 538, u"Wpisz liczbę:")};
    KlawiszeKata kat{*this, true};   // deg, grad, rad, Frame1 with o1-o3
    platform::TextBox przybl{*this, wyglad::male_pole(u"przybl", false)};
    platform::RichTextBox Text1{*this, wyglad::pole_liczby(wyglad::pole(u"Text1", 64, 222, 536, 84, u"liczba", 12, u"1"))};
    platform::Label Label8{*this, wyglad::tytul(u"Label8", 63, 306, 538, u"Wynik:")};
    platform::Button dodajwzór{*this, wyglad::dodajwzor};
    platform::ComboBox rodzaj{*this, wyglad::rodzaj(424, 177, u"Wybierz rodzaj wyniku", u"todzaj wyniku")};
    platform::RichTextBox Text2{*this, wyglad::wynik(u"wynik", 85)};
    Linie linie{*this};

    // hidden: the keyboard's digit keys and the four result registers
    platform::ControlArray<platform::Button> we{*this, 1, 10, wyglad::pd::we};
    // These registers are written on each calculation and read back by rodzaj_Click; kasujc_Click
    // leaves them as they are.
    platform::TextBox czynniki{*this, wyglad::pd::ukryty(u"czynniki")};
    platform::TextBox ilczynnikow{*this, wyglad::pd::ukryty(u"ilczynnikow")};
    platform::TextBox dzielniki{*this, wyglad::pd::ukryty(u"dzielniki")};
    platform::TextBox ildzielnikow{*this, wyglad::pd::ukryty(u"ildzielnikow")};
    platform::Label podana{*this, wyglad::pd::ukryty(u"podana")};

    // ---- handlers ----
    void Form_KeyPress(int& KeyAscii) override;
    void cy_Click(int Index);
    void we_Click(int Index);
    // oblicz_Click and oblicz2_Click differ only in the list kind they pass, tools::Lista::A or
    // tools::Lista::B.
    void oblicz_Click();
    void oblicz2_Click();
    void rodzaj_Click();
    void kasuj_Click();
    void kasujc_Click();
    void Text1_Change();
    void Text2_Change();
    void pole_KeyPress(int& KeyAscii);   // Text1, Text2

protected:
    // Adds each entry of tools::rodzaje_wyniku to rodzaj.
    void wypelnij_listy() override;

private:
    void rozloz_na_czynniki(tools::Lista lista);
};

}  // namespace numerion
