#pragma once
// `row`: the equation solver. A kind chosen in `rodzaj` shows its template and the rows of
// its coefficients, which are typed straight into their boxes.
#include "tool_windows/okno_narzedzia.h"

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
    platform::ControlArray<platform::Button> deg{*this, 1, 1, [](int) { return wyglad::klawisz_kata(u"deg", 65, false); }};
    platform::Button grad{*this, wyglad::klawisz_kata(u"grad", 116, false)};
    platform::Button rad{*this, wyglad::klawisz_kata(u"rad", 167, false)};
    platform::Frame Frame1{*this, wyglad::Frame1};
    platform::OptionButton o1{*this, wyglad::o1};
    platform::OptionButton o3{*this, wyglad::o3};
    platform::OptionButton o2{*this, wyglad::o2};
    platform::TextBox przybl{*this, wyglad::male_pole(u"przybl", true, u"5")};
    platform::RichTextBox Text1{*this, wyglad::pole(u"Text1", 64, 222, 536, 84, u"wzór równania", 12, u"1", true)};
    platform::Label Label8{*this, wyglad::tytul(u"Label8", 63, 306, 538, u"Rozwiązanie:")};
    platform::Button dodajwzór{*this, wyglad::dodajwzor};
    platform::ComboBox rodzaj{*this, wyglad::rodzaj(408, 193, u"Wybierz rodzaj równania", u"rodzaj równania")};
    platform::RichTextBox Text2{*this, wyglad::wynik(u"rozwiązanie", 85)};
    platform::Label Label5{*this, wyglad::pd::Label5};
    platform::Label Label6{*this, wyglad::pd::Label6};
    platform::LineShape Line1{*this, wyglad::Line1};
    platform::LineShape Line2{*this, wyglad::Line2};
    platform::LineShape Line3{*this, wyglad::Line3};
    platform::LineShape Line4{*this, wyglad::Line4};
    platform::LineShape Line5{*this, wyglad::Line5};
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
