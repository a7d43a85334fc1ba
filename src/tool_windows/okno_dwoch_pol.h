#pragma once
// The two-box tool window, `dziel` and `systemy` alike: two input boxes under their titles,
// the keypad and the delete key acting on the box clicked last, the result box, and the
// keyboard routing of digits, Enter, "=" and the space bar.
#include "tool_windows/okno_narzedzia.h"

namespace numerion {

// What the two windows write differently over the same boxes.
struct UstawieniaDwochPol {
    UstawieniaRamy rama;
    const char16_t* tytul1;          // Label5, over liczba1
    const char16_t* podpowiedz1;     // liczba1
    const char16_t* tytul2;          // Label6, over liczba2
    const char16_t* podpowiedz2;     // liczba2
    const char16_t* tytul_wyniku;    // Label8, over Text2
    const char16_t* podpowiedz_wyniku;
    // The characters liczba1 takes, typed and pasted: the decimal digits, or the digits of
    // another system.
    std::u16string_view znaki1 = u"1234567890";
};

class OknoDwochPol : public OknoNarzedzia {
public:
    OknoDwochPol(platform::Application& app, const UstawieniaDwochPol& u);

    platform::Label Label5, Label6, Label8;
    platform::RichTextBox liczba1, liczba2;
    platform::Button dodajwzór{*this, wyglad::dodajwzor};
    platform::RichTextBox Text2;
    platform::ControlArray<platform::Button> we{*this, 1, 10, wyglad::pd::we};

    void Form_KeyPress(int& KeyAscii) override;
    void cy_Click(int Index);
    void we_Click(int Index);
    void kasuj_Click();
    void liczba1_Click();
    void liczba2_Click();
    void liczba1_Change();
    void liczba2_Change();
    void Text2_Change();
    void liczba1_KeyPress(int& KeyAscii);
    void pole_KeyPress(int& KeyAscii);   // liczba2, Text2 (and dziel's Text1)

private:
    std::u16string_view znaki1_;
};

}  // namespace numerion
