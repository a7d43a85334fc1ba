#pragma once
// `statystyka`: numbers added one at a time, sorted by "=", and one of nine statistics.
#include "tool_windows/okno_narzedzia.h"
#include "tool_windows/pozostalosci.h"
#include "tools/statistics_data.h"

namespace numerion {

struct statystyka_vars {
    int flaga_klawiatury = 0;   // 0: typed digits and the space bar drive the keys; 1: they go to przybl
    tools::DaneStatystyki dane;   // the data set, its last index and its counter
};

class statystyka : public OknoNarzedzia {
public:
    explicit statystyka(platform::Application& app);

    // ---- design, back to front ----
    platform::Label Label3{*this, wyglad::tytul(u"Label3", 63, 204, 538, u"Wpisz liczbę")};
    platform::Label Label5, Label6;
    KlawiszeKata kat{*this, false};   // deg, grad, rad, Frame1 with o1-o3
    platform::RichTextBox Text1{*this, wyglad::pole_liczby(wyglad::pole(u"Text1", 64, 222, 536, 62, u"liczba", 12, u"1"))};
    platform::TextBox przybl{*this, wyglad::male_pole(u"przybl", true, u"5")};
    platform::RichTextBox liczby{*this, wyglad::pole(u"liczby", 64, 285, 536, 21, u"podane liczby", 8.25, u"", true)};
    platform::Label Label1{*this, wyglad::tytul(u"Label1", 63, 306, 538, u"Wynik:")};
    platform::Button dodaj;
    platform::ComboBox rodzaj{*this, wyglad::rodzaj(424, 177, u"Wybierz rodzaj wyniku", u"")};
    platform::RichTextBox Text2{*this, wyglad::wynik(u"wynik", 63)};
    platform::RichTextBox kolejne{*this, wyglad::pole(u"kolejne", 64, 389, 536, 21, u"uporządkowane liczby", 8.25, u"", true)};
    platform::ControlArray<platform::Button> we{*this, 1, 10, wyglad::pd::we};
    platform::Variables<statystyka_vars> v{*this};

    // ---- handlers ----
    void Form_KeyPress(int& KeyAscii) override;
    void cy_Click(int Index);
    void we_Click(int Index);
    void przybl_Click();
    void Text1_Click();
    void Text2_Click();
    void dodaj_Click();
    void oblicz_Click();
    void oblicz2_Click();
    void kasujc_Click();
    void kasuj_Click();
    void rodzaj_Click();
    void Text1_Change();
    void Text2_Change();
    void pole_KeyPress(int& KeyAscii);   // Text1, Text2, liczby, kolejne

protected:
    void wypelnij_listy() override;

private:
    void sortuj_liczby(tools::FormaSortu forma);
};

}  // namespace numerion
