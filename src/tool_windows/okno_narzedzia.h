#pragma once
// The frame of the five number-tool windows: the round window, the tool row and F1-F6,
// the side buttons, the windows opened beside, the menu, the links, `koniec`, the message
// label, the "=" keys, the digit keypad, C and DEL, and the main window's leftovers. Each
// window configures it and adds its own boxes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms.h"
#include "shell/klawiatura.h"
#include "shell/przelaczanie.h"
#include "tool_windows/wyglad.h"
#include "tools/messages.h"

namespace numerion {

// What a tool window sets in the shared frame.
struct UstawieniaRamy {
    std::u16string nazwa;
    int wlasne;                                // its own button of the tool row, 0..5
    wyglad::PodpowiedziNarzedzi podpowiedzi;    // the tool row's tooltips
    const char16_t* podpowiedz_oblicz;         // the visible "=" key's tooltip
    const char16_t* tekst3;                    // the hidden Text3's text
    int me_od = 1;                             // the memory keys are enabled from this one on
    bool strony_panelu = false;                // nast and poprz in use
    // The boxes the keypad writes into; the first has the keys when the window is shown.
    std::vector<std::u16string> pola_klawiatury{};
};

class OknoNarzedzia : public platform::RoundWindow {
public:
    OknoNarzedzia(platform::Application& app, const UstawieniaRamy& u);

    // ---- design, back to front ----
    platform::Label Label2{*this, wyglad::Label2};
    platform::Label blad{*this, wyglad::blad};
    platform::ControlArray<platform::Label> Label7{*this, 1, 1, wyglad::Label7};
    platform::Button menu{*this, wyglad::menu()};
    platform::ControlArray<platform::Button> dz{*this, 1, 6, wyglad::dz};
    platform::ControlArray<platform::Button> tr{*this, 1, 12, wyglad::tr};
    platform::PictureBox logo{*this, wyglad::pd::logo};
    platform::ControlArray<platform::Button> me;

    platform::OptionButton kalkulator, dzielnik, systemy_licz, rownania, stat, pierwsze;
    platform::ControlArray<platform::Button> bok{*this, 1, 2, wyglad::bok};

    platform::Button c11{*this, wyglad::c11};
    platform::ControlArray<platform::Button> cy{*this, 1, 10, wyglad::pd::cy};
    platform::Button oblicz;
    platform::Button kasujc{*this, wyglad::pd::kasujc};
    platform::Button kasuj{*this, wyglad::pd::kasuj};
    platform::ControlArray<platform::Button> zn{*this, 1, 12, wyglad::zn};
    platform::TextBox pierwiastek{*this, wyglad::pierwiastek};

    platform::ControlArray<platform::Button> poprz;
    platform::ControlArray<platform::Label> qaz{*this, 1, 26, wyglad::qaz};
    platform::ControlArray<platform::TextBox> wsx{*this, 1, 26, wyglad::wsx};
    platform::Button nast;
    platform::ComboBox wzory1{*this, wyglad::wzory(1)};
    platform::ComboBox wzory2{*this, wyglad::wzory(2)};
    platform::ComboBox wzory3{*this, wyglad::wzory(3)};
    platform::ControlArray<platform::Button> li{*this, 1, 26, wyglad::li};

    platform::Button jednostkiq{*this, wyglad::pd::jednostkiq};
    platform::Button wykresyq{*this, wyglad::pd::wykresyq};
    platform::Button strona1{*this, wyglad::pd::strona1};
    platform::Button strona2{*this, wyglad::pd::strona2};
    platform::Button strona3{*this, wyglad::pd::strona3};
    platform::Button koniec{*this, wyglad::pd::koniec};

    platform::ControlArray<platform::Button> dp{*this, 2, 2, wyglad::pd::dp};
    platform::ControlArray<platform::Label> znak{*this, 0, 499, wyglad::pd::znak};

    // hidden
    platform::Button oblicz2{*this, wyglad::pd::oblicz2};
    platform::TextBox Text3;
    platform::TextBox tryg{*this, wyglad::pd::tryg};
    platform::TextBox awzór{*this, wyglad::pd::awzor};
    platform::TextBox abcd{*this, wyglad::pd::abcd};
    platform::Button obliczanie{*this, wyglad::pd::obliczanie};
    platform::ComboBox wzor{*this, wyglad::pd::wzor};

    // ---- handlers of the frame ----
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void bok_Click(int Index);
    void jednostkiq_Click();
    void wykresyq_Click();
    void menu_Click();
    void logo_Click();
    void strona1_Click();
    void strona2_Click();
    void strona3_Click();
    void koniec_Click();
    void oblicz_z_klawiatury();

protected:
    // What the window's own load adds between the round frame and the taskbar window.
    virtual void wypelnij_listy() {}

    // Enter and "=" never reach a box: they press the hidden "=". True when the key was one.
    bool klawisz_obliczenia(int& KeyAscii);
    // Digits press the hidden digit keys, the space bar the hidden "="; the key goes on.
    void klawisz_cyfry(int KeyAscii, platform::ControlArray<platform::Button>& we);
    // The message a tool gives: its caption and its colour.
    void pokaz_komunikat(const tools::Message& m);
    // The C keys empty and disable the first nine panel rows, which no tool window uses.
    void wyczysc_wiersze();

private:
    RzadNarzedzi narzedzia() { return {&kalkulator, &dzielnik, &systemy_licz, &rownania, &stat, &pierwsze}; }
};

// The restyles of the tool windows' boxes, by the length of the text.
namespace styl {
extern const Restyle liczba;      // the two input boxes of dziel and systemy
extern const Restyle wynik;       // a result box: centred
extern const Restyle pole;        // an input or template box: size only
extern const Restyle dzialanie;   // the main window's expression box: every sign bold, roots in symbol
extern const Restyle delta;       // a result box whose "D" is drawn as a Delta
}  // namespace styl

}  // namespace numerion
