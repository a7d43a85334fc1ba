#pragma once
// The formula editor: the user writes an own formula's body and name and saves them.
#include <array>

#include "formula_editor/wzory_design.h"
#include "formulas/wybor.h"
#include "platform/forms.h"
#include "shell/dwa_pola.h"
#include "shell/katalog_okna.h"

namespace numerion {

namespace wzd = wzory_design;

// Window variables: every load starts them afresh; hiding keeps them.
struct wzory_vars {
    PozycjeDwochPol pozycja;   // the delete key's remembered caret, one per box
    // The category last chosen in wzory1 (-1: none yet). An edit of the list's text
    // un-chooses its item, yet the edit runs the step of the category chosen before it.
    int kategoria = -1;
    // What the item list holds, and the figure chosen last: a pick brings a formula in
    // as the main window's does, into the body box and the rows below.
    formulas::StanKatalogu katalog;
    int licznik_zmiennych = 0;
    std::array<int, 26> litera_uzyta{};
};

class wzory : public platform::RoundWindow {
public:
    explicit wzory(platform::Application& app);

    // ---- design, back to front ----
    platform::Label tlo_jednostek{*this, wzd::tlo_jednostek};
    platform::Frame Frame1{*this, wzd::Frame1};
    platform::OptionButton o1{*this, wzd::o1};
    platform::OptionButton o3{*this, wzd::o3};
    platform::OptionButton o2{*this, wzd::o2};
    platform::Label blad{*this, wzd::blad};
    platform::LineShape Line1{*this, wzd::Line1};
    platform::LineShape Line2{*this, wzd::Line2};
    platform::LineShape Line3{*this, wzd::Line3};
    platform::LineShape Line4{*this, wzd::Line4};
    platform::LineShape Line5{*this, wzd::Line5};
    platform::Label belka{*this, wzd::belka};
    platform::Label etykieta_wzoru{*this, wzd::etykieta_wzoru};
    platform::ControlArray<platform::Button> deg{*this, 1, 1, wzd::deg};
    platform::Button grad{*this, wzd::grad};
    platform::Button rad{*this, wzd::rad};
    platform::RichTextBox Text1{*this, wzd::Text1};
    platform::Label etykieta_nazwy{*this, wzd::etykieta_nazwy};
    platform::Button powrot{*this, wzd::powrot};
    platform::Button zapisz{*this, wzd::zapisz};
    platform::Button odswiez{*this, wzd::odswiez};
    platform::Button wyczysc{*this, wzd::wyczysc};
    platform::RichTextBox Text2{*this, wzd::Text2};

    platform::Button aaaa{*this, wzd::aaaa};
    platform::ControlArray<platform::Button> dz{*this, 1, 6, wzd::dz};
    platform::ControlArray<platform::Button> tr{*this, 1, 12, wzd::tr};
    platform::PictureBox logo{*this, wzd::logo};
    platform::ControlArray<platform::Button> me{*this, 1, 12, wzd::me};

    platform::OptionButton kalkulator{*this, wzd::kalkulator};
    platform::OptionButton dzielnik{*this, wzd::dzielnik};
    platform::OptionButton systemy_licz{*this, wzd::systemy_licz};
    platform::OptionButton rownania{*this, wzd::rownania};
    platform::OptionButton stat{*this, wzd::stat};
    platform::OptionButton pierwsze{*this, wzd::pierwsze};
    platform::ControlArray<platform::Button> bok{*this, 1, 2, wzd::bok};

    platform::ControlArray<platform::Button> c11{*this, 0, 0, wzd::c11};
    platform::ControlArray<platform::Button> cy{*this, 1, 10, wzd::cy};
    platform::Button oblicz{*this, wzd::oblicz};
    platform::Button kasujc{*this, wzd::kasujc};
    platform::Button kasuj{*this, wzd::kasuj};
    platform::ControlArray<platform::Button> zn{*this, 1, 12, wzd::zn};
    platform::TextBox pierwiastek{*this, wzd::pierwiastek};

    platform::ControlArray<platform::Button> poprz{*this, 27, 27, wzd::poprz};
    platform::ControlArray<platform::Label> qaz{*this, 1, wzd::wiersze_panelu, wzd::qaz};
    platform::ControlArray<platform::TextBox> wsx{*this, 1, wzd::wiersze_panelu, wzd::wsx};
    platform::Button nast{*this, wzd::nast};
    platform::ComboBox wzory1{*this, wzd::wzory1};
    platform::ComboBox wzory2{*this, wzd::wzory2};
    platform::ComboBox wzory3{*this, wzd::wzory3};
    platform::ControlArray<platform::Button> li{*this, 1, 26, wzd::li};

    platform::Button jednostkiq{*this, wzd::jednostkiq};
    platform::Button wykresyq{*this, wzd::wykresyq};
    platform::Button strona1{*this, wzd::strona1};
    platform::Button strona2{*this, wzd::strona2};
    platform::Button strona3{*this, wzd::strona3};
    platform::Button koniec{*this, wzd::koniec};
    platform::ControlArray<platform::Button> dp{*this, 2, 2, wzd::dp};

    // hidden: keyboard targets, the store's button, list and mirrors
    platform::ControlArray<platform::Button> we{*this, 1, 10, wzd::we};
    platform::ControlArray<platform::Button> ae{*this, 1, 10, wzd::ae};
    platform::ControlArray<platform::Button> ze{*this, 1, 26, wzd::ze};
    platform::Button Command3{*this, wzd::Command3};
    platform::ComboBox wzor{*this, wzd::wzor};
    platform::TextBox wzor_kopia{*this, wzd::wzor_kopia};
    platform::TextBox nazwa_kopia{*this, wzd::nazwa_kopia};

    platform::Variables<wzory_vars> v{*this};

    // The main window's catalog, over this window's lists, body box and rows.
    PanelZmiennych panel{qaz, wsx, v.licznik_zmiennych, v.litera_uzyta};
    KatalogOkna katalog{{wzory2, wzory3, wzor, Text1}, panel, v.katalog};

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
