#pragma once
// The small calculator: a round 325-pixel calculator with its own keypad, opened by the
// side keys of the large windows and left through its two return keys.
#include "platform/forms.h"
#include "small_calculator/kalkulator_maly_design.h"

namespace numerion {

namespace kd = kalkulator_maly_design;

// Window variables: every opening starts them afresh.
struct kalkulator_maly_vars {
    int flaga_klawiatury = 0;   // 0: typed keys drive the keypad; 1: they go to the clicked box
    int pozycja = 0;            // the delete key's remembered caret
};

class kalkulator_maly : public platform::RoundWindow {
public:
    explicit kalkulator_maly(platform::Application& app);

    // ---- design, back to front ----
    platform::ControlArray<platform::Label> Label1{*this, 0, 1, kd::Label1};
    platform::LineShape Line1{*this, kd::Line1};
    platform::LineShape Line2{*this, kd::Line2};
    platform::LineShape Line3{*this, kd::Line3};
    platform::LineShape Line4{*this, kd::Line4};
    platform::RichTextBox Text1{*this, kd::Text1};
    platform::RichTextBox Text2{*this, kd::Text2};
    platform::TextBox przybl{*this, kd::przybl};
    platform::TextBox pierwiastek{*this, kd::pierwiastek};

    platform::ControlArray<platform::Button> qcy{*this, 0, 9, kd::qcy};
    platform::ControlArray<platform::Button> qzn{*this, 1, 12, kd::qzn};
    platform::Button oblicz{*this, kd::oblicz};
    platform::Button kasujc{*this, kd::kasujc};
    platform::Button dr_button1{*this, kd::dr_button1};
    platform::Button qc11{*this, kd::qc11};
    platform::Button plus{*this, kd::plus};
    platform::Button minus{*this, kd::minus};
    platform::Button koniec{*this, kd::koniec};
    platform::Button obliczanie{*this, kd::obliczanie};

    // hidden: keyboard targets and buffers
    platform::ControlArray<platform::Button> we{*this, 1, 10, kd::pd::we};
    platform::ControlArray<platform::Button> ae{*this, 1, 10, kd::pd::ae};
    platform::Button oblicz2{*this, kd::pd::oblicz2};
    platform::ComboBox text10{*this, kd::pd::text10};
    platform::ComboBox text11{*this, kd::pd::text11};

    platform::Variables<kalkulator_maly_vars> v{*this};

    // ---- the window ----
    void Form_Load() override;
    void plus_Click();
    void minus_Click();
    void koniec_Click();
    void qc11_Click();
    void Text1_Click();
    void Text2_Click();
    void przybl_Click();
    void pierwiastek_Click();

    // ---- keypad and keys ----
    void qcy_Click(int Index);
    void qzn_Click(int Index);
    void we_Click(int Index);
    void ae_Click(int Index);
    void dr_button1_Click();
    void kasujc_Click();
    void oblicz_z_klawiatury();
    void Form_KeyPress(int& KeyAscii) override;
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int& KeyAscii);
    void Text1_Change();
    void Text2_Change();

    // ---- calculation ----
    void oblicz_Click();
    void oblicz2_Click();
    void obliczanie_Click();

private:
    void powrot();
    void zakoduj();
    bool kod_poprawny_ = false;   // whether the last translation fit the grammar
};

}  // namespace numerion
