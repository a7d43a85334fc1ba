#pragma once
// `row`: the equation solver. A kind chosen in `rodzaj` shows its template and the rows of
// its coefficients, which are typed straight into their boxes.
#include "tool_windows/okno_narzedzia.h"
#include "tool_windows/pozostalosci.h"

namespace numerion {

struct row_vars {
    int rodzaj_rownania = 0;        // 1..4; 0 until the first choice
    int miejsca_po_przecinku = 0;   // the decimal places of the last "="
};

class row : public OknoNarzedzia {
public:
    explicit row(platform::Application& app);

    // ---- design, back to front ----
    platform::Label Label3{*this, wyglad::tytul(u"Label3", 63, 204, 538, u"Wzór równania")};
    KlawiszeKata kat{*this, false};   // deg, grad, rad, Frame1 with o1-o3
    platform::TextBox przybl{*this, wyglad::male_pole(u"przybl", true, u"5")};
    platform::RichTextBox Text1{*this, wyglad::pole(u"Text1", 64, 222, 536, 84, u"wzór równania", 12, u"1", true)};
    platform::Label Label8{*this, wyglad::tytul(u"Label8", 63, 306, 538, u"Rozwiązanie:")};
    platform::Button dodajwzór{*this, wyglad::dodajwzor};
    platform::ComboBox rodzaj{*this, wyglad::rodzaj(408, 193, u"Wybierz rodzaj równania", u"rodzaj równania")};
    platform::RichTextBox Text2{*this, wyglad::wynik(u"rozwiązanie", 85)};
    platform::Label Label5{*this, wyglad::pd::Label5};
    platform::Label Label6{*this, wyglad::pd::Label6};
    Linie linie{*this};
    platform::Variables<row_vars> v{*this};

    // ---- handlers ----
    void Form_KeyPress(int& KeyAscii) override;
    void rodzaj_Click();
    void nast_Click();
    void poprz_Click(int Index);
    void kasujc_Click();
    void oblicz_Click();
    void oblicz2_Click();
    void Text1_Change();
    void Text2_Change();
    void pole_KeyPress(int& KeyAscii);   // Text1, Text2
    void wsx_KeyPress(int Index, int& KeyAscii);

protected:
    void wypelnij_listy() override;

private:
    void rozwiaz_rownanie();
    bool strona_widoczna(int pierwszy);
    void pokaz_wiersze(int pierwszy, bool shown, bool malejaco);
};

}  // namespace numerion
