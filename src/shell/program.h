/*
 * Declares the main calculator window, with each control a member built from its program_design
 * entry, followed by the per-load variables, the panel and catalog helpers, and the handlers. C++
 * constructs members in declaration order. So every control exists before v, and panel and
 * katalog, which bind to controls and to fields of v, are built after both. The keypad, letter and
 * catalog handlers all write into Text1.
 */
#pragma once
// The main window: the expression calculator.
#include <array>
#include <string>

#include "evaluation/obliczenie.h"
#include "formulas/wybor.h"
#include "platform/forms.h"
#include "shell/katalog_okna.h"
#include "shell/program_design.h"

namespace numerion {

namespace pd = program_design;
using platform::Button;
using platform::ComboBox;
using platform::ControlArray;
using platform::Label;
using platform::OptionButton;
using platform::RichTextBox;
using platform::TextBox;

// Window variables: every load starts them afresh.
struct program_vars {
    // Text1_Click and Text2_Click set this back to 0, and a click on any panel box sets it to 1.
    int flaga_klawiatury = 0;   // 0: typed keys drive the keypad; 1: they go to the clicked box
    // kasuj_Click hands it to skasuj_znak, and kasujc_Click resets it to 0.
    int pozycja = 0;            // the delete key's remembered caret
    // Shared by reference with panel, which advances it as rows are given out and clears it in
    // panel.wyczysc.
    int licznik_zmiennych = 0;  // panel rows given out
    // One entry per letter a to z, passed by reference to panel together with the row counter.
    std::array<int, 26> litera_uzyta{};
    // Four texts, one per slot 1 to 4 of the me keys' design.
    std::array<std::u16string, 4> pamiec;
    formulas::StanKatalogu katalog;   // the catalog's category flags and figure
};

class program : public platform::RoundWindow {
public:
    explicit program(platform::Application& app);

    // ---- design, back to front ----
    Label Label2{*this, pd::Label2};
    platform::Frame Frame1{*this, pd::Frame1};
    OptionButton o1{*this, pd::o1};
    OptionButton o3{*this, pd::o3};
    OptionButton o2{*this, pd::o2};
    Label blad{*this, pd::blad};
    Label Label3{*this, pd::Label3};
    // The two bounds are the lowest and highest index, so this array holds one button at index 1.
    // zn below runs from 1 to 12, matching zn_podpisy[k - 1].
    ControlArray<Button> deg{*this, 1, 1, pd::deg};
    Button grad{*this, pd::grad};
    Button rad{*this, pd::rad};
    TextBox przybl{*this, pd::przybl};
    // Indices 0 to 499: five hundred labels built from one identical design entry.
    ControlArray<Label> znak{*this, 0, 499, pd::znak};
    ComboBox Combo1{*this, pd::Combo1};
    RichTextBox Text1{*this, pd::Text1};
    Label Label8{*this, pd::Label8};
    Button dodajwzór{*this, pd::dodajwzor};
    RichTextBox Text2{*this, pd::Text2};

    Button menu{*this, pd::menu};
    ControlArray<Button> dz{*this, 1, 6, pd::dz};
    ControlArray<Button> tr{*this, 1, 12, pd::tr};
    platform::PictureBox logo{*this, pd::logo};
    ControlArray<Button> me{*this, 1, 12, pd::me};

    OptionButton kalkulator{*this, pd::kalkulator};
    OptionButton dzielnik{*this, pd::dzielnik};
    OptionButton systemy_licz{*this, pd::systemy_licz};
    OptionButton rownania{*this, pd::rownania};
    OptionButton stat{*this, pd::stat};
    OptionButton pierwsze{*this, pd::pierwsze};
    ControlArray<Button> bok{*this, 0, 1, pd::bok};

    Button c11{*this, pd::c11};
    ControlArray<Button> cy{*this, 1, 10, pd::cy};
    Button oblicz{*this, pd::oblicz};
    Button kasujc{*this, pd::kasujc};
    Button kasuj{*this, pd::kasuj};
    ControlArray<Button> zn{*this, 1, 12, pd::zn};
    TextBox pierwiastek{*this, pd::pierwiastek};

    // A one-element array whose only index is 27.
    ControlArray<Button> poprz{*this, 27, 27, pd::poprz};
    ControlArray<Label> qaz{*this, 1, 26, pd::qaz};
    ControlArray<TextBox> wsx{*this, 1, 26, pd::wsx};
    Button nast{*this, pd::nast};
    ComboBox wzory1{*this, pd::wzory1};
    ComboBox wzory2{*this, pd::wzory2};
    ComboBox wzory3{*this, pd::wzory3};
    ControlArray<Button> li{*this, 1, 26, pd::li};

    Button jednostkiq{*this, pd::jednostkiq};
    Button wykresyq{*this, pd::wykresyq};
    Button strona1{*this, pd::strona1};
    Button strona2{*this, pd::strona2};
    Button strona3{*this, pd::strona3};
    Button koniec{*this, pd::koniec};

    Label Label5{*this, pd::Label5};
    Label Label6{*this, pd::Label6};
    ControlArray<Label> Label7{*this, 1, 1, pd::Label7};
    ControlArray<Button> dp{*this, 2, 2, pd::dp};
    platform::LineShape Line1{*this, pd::Line1};
    platform::LineShape Line2{*this, pd::Line2};
    platform::LineShape Line3{*this, pd::Line3};
    platform::LineShape Line4{*this, pd::Line4};
    platform::LineShape Line5{*this, pd::Line5};

    // hidden: keyboard targets and buffers
    ControlArray<Button> we{*this, 1, 10, pd::we};
    ControlArray<Button> ae{*this, 1, 10, pd::ae};
    ControlArray<Button> ze{*this, 1, 26, pd::ze};
    Button oblicz2{*this, pd::oblicz2};
    Button kasuj2{*this, pd::kasuj2};
    Button obliczanie{*this, pd::obliczanie};
    ComboBox text10{*this, pd::text10};
    ComboBox text11{*this, pd::text11};
    TextBox tryg{*this, pd::tryg};
    TextBox abcd{*this, pd::abcd};
    ComboBox wzor{*this, pd::wzor};
    TextBox awzór{*this, pd::awzor};

    platform::Variables<program_vars> v{*this};

    // The panel's row rule, shared with the letter keys and the clear key, and the catalog
    // over this window's lists, expression and panel.
    PanelZmiennych panel{qaz, wsx, v.licznik_zmiennych, v.litera_uzyta};
    // Built from panel and v.katalog, so it must come after both. Only awzór is passed by address.
    KatalogOkna katalog{{wzory2, wzory3, wzor, Text1, &awzór}, panel, v.katalog};

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // calculation
    void oblicz_Click();
    void oblicz2_Click();
    void obliczanie_Click();
    void oblicz_z_klawiatury();
    void deg_Click(int Index);
    void rad_Click();
    void grad_Click();
    void przybl_Click();
    void przybl_KeyPress(int& KeyAscii);
    void pierwiastek_Click();
    void pierwiastek_KeyPress(int& KeyAscii);

    // boxes
    void Text1_Change();
    void Text1_KeyPress(int& KeyAscii);
    void Text1_Click();
    void Text2_Change();
    void Text2_KeyPress(int& KeyAscii);
    void Text2_Click();

    // keypad
    void cy_Click(int Index);
    void we_Click(int Index);
    void ae_Click(int Index);
    void zn_Click(int Index);
    void dz_Click(int Index);
    void tr_Click(int Index);
    void c11_Click();
    void kasuj_Click();
    void kasujc_Click();
    void kasuj2_Click();

    // letters and panel
    void li_Click(int Index);
    void ze_Click(int Index);
    void wsx_Click(int Index);
    void wsx_KeyPress(int Index, int& KeyAscii);

    void koniec_Click();

    // formula catalog (program_katalog.cpp)
    void wzory1_Click();
    void wzory2_Click();
    void wzory3_Click();
    void awzór_Change();
    void qaz_MouseMove(int Index, int Button, int Shift, double X, double Y);

    // memory, history, switching and links (program_okna.cpp)
    void nast_Click();
    void poprz_Click(int Index);
    void me_Click(int Index);
    void Combo1_Click();
    void Combo1_KeyPress(int& KeyAscii);
    void Combo1_KeyDown(int& KeyCode, int Shift);
    void bok_Click(int Index);
    void dodajwzór_Click();
    void jednostkiq_Click();
    void wykresyq_Click();
    void menu_Click();
    void logo_Click();
    void strona1_Click();
    void strona2_Click();
    void strona3_Click();

    // ---- operations other windows and the tests use ----
    wyliczenia::AngleUnit jednostka_kata();
    int miejsca_po_przecinku();
    void pokaz_blad(std::u16string_view message);
    void dodaj_zmienna(char16_t litera);

private:
    // The six tool tabs in the order of their design positions, left to right.
    std::array<platform::OptionButton*, 6> narzedzia() {
        return {&kalkulator, &dzielnik, &systemy_licz, &rownania, &stat, &pierwsze};
    }
    wyliczenia::Wynik ostatni_wynik_;   // what the last press of obliczanie computed
    bool zakodowane_poprawnie_ = false;  // text11 holds a whole expression, not a failed one
    wyliczenia::Wynik zakoduj();
    void przelicz_kat(wyliczenia::AngleUnit key, int runs);
    // Reads the degree from the pierwiastek box and falls back to the square-root token when the
    // text cannot be read.
    std::u16string token_pierwiastka();
    bool strona_panelu_widoczna(int page);
    void pokaz_strone_panelu(int page, bool shown, bool descending);
};

}  // namespace numerion
