#pragma once
// The formula editor: the user writes an own formula's body and name and saves them.
#include <array>

#include "formula_editor/wzory_design.h"
#include "platform/forms.h"
#include "shell/dwa_pola.h"

namespace numerion {

namespace wd = wzory_design;

// Window variables: every load starts them afresh; hiding keeps them.
struct wzory_vars {
    PozycjeDwochPol pozycja;   // the delete key's remembered caret, one per box
};

class wzory : public platform::RoundWindow {
public:
    explicit wzory(platform::Application& app);

    // ---- design, back to front ----
    platform::Label tlo_jednostek{*this, wd::tlo_jednostek};
    platform::Frame Frame1{*this, wd::Frame1};
    platform::OptionButton o1{*this, wd::o1};
    platform::OptionButton o3{*this, wd::o3};
    platform::OptionButton o2{*this, wd::o2};
    platform::Label blad{*this, wd::blad};
    platform::LineShape Line1{*this, wd::Line1};
    platform::LineShape Line2{*this, wd::Line2};
    platform::LineShape Line3{*this, wd::Line3};
    platform::LineShape Line4{*this, wd::Line4};
    platform::LineShape Line5{*this, wd::Line5};
    platform::Label belka{*this, wd::belka};
    platform::Label etykieta_wzoru{*this, wd::etykieta_wzoru};
    platform::ControlArray<platform::Button> deg{*this, 1, 1, wd::deg};
    platform::Button grad{*this, wd::grad};
    platform::Button rad{*this, wd::rad};
    platform::RichTextBox Text1{*this, wd::Text1};
    platform::Label etykieta_nazwy{*this, wd::etykieta_nazwy};
    platform::Button powrot{*this, wd::powrot};
    platform::Button zapisz{*this, wd::zapisz};
    platform::Button odswiez{*this, wd::odswiez};
    platform::Button wyczysc{*this, wd::wyczysc};
    platform::RichTextBox Text2{*this, wd::Text2};

    platform::Button aaaa{*this, wd::aaaa};
    platform::ControlArray<platform::Button> dz{*this, 1, 6, wd::dz};
    platform::ControlArray<platform::Button> tr{*this, 1, 12, wd::tr};
    platform::PictureBox logo{*this, wd::logo};
    platform::ControlArray<platform::Button> me{*this, 1, 12, wd::me};

    platform::OptionButton kalkulator{*this, wd::kalkulator};
    platform::OptionButton dzielnik{*this, wd::dzielnik};
    platform::OptionButton systemy_licz{*this, wd::systemy_licz};
    platform::OptionButton rownania{*this, wd::rownania};
    platform::OptionButton stat{*this, wd::stat};
    platform::OptionButton pierwsze{*this, wd::pierwsze};
    platform::ControlArray<platform::Button> bok{*this, 1, 2, wd::bok};

    platform::ControlArray<platform::Button> c11{*this, 0, 0, wd::c11};
    platform::ControlArray<platform::Button> cy{*this, 1, 10, wd::cy};
    platform::Button oblicz{*this, wd::oblicz};
    platform::Button kasujc{*this, wd::kasujc};
    platform::Button kasuj{*this, wd::kasuj};
    platform::ControlArray<platform::Button> zn{*this, 1, 12, wd::zn};
    platform::TextBox pierwiastek{*this, wd::pierwiastek};

    platform::ControlArray<platform::Button> poprz{*this, 27, 27, wd::poprz};
    platform::ControlArray<platform::Label> qaz{*this, 1, wd::wiersze_panelu, wd::qaz};
    platform::ControlArray<platform::TextBox> wsx{*this, 1, wd::wiersze_panelu, wd::wsx};
    platform::Button nast{*this, wd::nast};
    platform::ComboBox wzory1{*this, wd::wzory1};
    platform::ComboBox wzory2{*this, wd::wzory2};
    platform::ComboBox wzory3{*this, wd::wzory3};
    platform::ControlArray<platform::Button> li{*this, 1, 26, wd::li};

    platform::Button jednostkiq{*this, wd::jednostkiq};
    platform::Button wykresyq{*this, wd::wykresyq};
    platform::Button strona1{*this, wd::strona1};
    platform::Button strona2{*this, wd::strona2};
    platform::Button strona3{*this, wd::strona3};
    platform::Button koniec{*this, wd::koniec};
    platform::ControlArray<platform::Button> dp{*this, 2, 2, wd::dp};

    // hidden: keyboard targets, the store's button, list and mirrors
    platform::ControlArray<platform::Button> we{*this, 1, 10, wd::we};
    platform::ControlArray<platform::Button> ae{*this, 1, 10, wd::ae};
    platform::ControlArray<platform::Button> ze{*this, 1, 26, wd::ze};
    platform::Button Command3{*this, wd::Command3};
    platform::ComboBox wzor{*this, wd::wzor};
    platform::TextBox wzor_kopia{*this, wd::wzor_kopia};
    platform::TextBox nazwa_kopia{*this, wd::nazwa_kopia};

    platform::Variables<wzory_vars> v{*this};

    // ---- handlers, in the order of the window's description ----
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void powrot_Click();
    void bok_Click(int Index);
    void jednostkiq_Click();
    void wykresyq_Click();
    void aaaa_Click();
    void logo_Click();
    void strona1_Click();
    void strona2_Click();
    void strona3_Click();
    void koniec_Click();

    // keypad (wzory_klawisze.cpp)
    void Text1_Click();
    void Text2_Click();
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int& KeyAscii);
    void cy_Click(int Index);
    void zn_Click(int Index);
    void dz_Click(int Index);
    void tr_Click(int Index);
    void li_Click(int Index);
    void kasuj_Click();
    void kasujc_Click();
    void Form_KeyPress(int& KeyAscii) override;
    void we_Click(int Index);
    void ae_Click(int Index);
    void ze_Click(int Index);

    // the own-formula store and the catalog lists (wzory_magazyn.cpp)
    void Text1_Change();
    void Text2_Change();
    void Command3_Click();
    void oblicz_Click();
    void zapisz_Click();
    void odswiez_Click();
    void wyczysc_Click();
    void wzory1_Change();
    void wzory1_Click();
    void wzory2_Click();
    void wzory3_Click();

private:
    std::array<platform::OptionButton*, 6> narzedzia() {
        return {&kalkulator, &dzielnik, &systemy_licz, &rownania, &stat, &pierwsze};
    }
    void pokaz_wynik_zapisu(bool udany);
    void do_oznaczonego_pola();
    void wstaw(std::u16string_view token);
};

}  // namespace numerion
