#pragma once
// The unit converter: a small round window beside the large ones that converts an amount
// between two units of one kind and copies the result into the main window's expression.
#include "graphs_units/tabele_jednostek.h"
#include "platform/forms.h"
#include "shell/program_design.h"

namespace numerion {

namespace jednostki_design {
using platform::Design;
using platform::Font;
namespace pd = program_design;

inline constexpr platform::Colour szary = pd::szary;
inline const Font verdana{u"Verdana", 8.25, true};

inline const platform::FormDesign form{.name = u"jednostki", .caption = u"1.2", .left = 105, .top = 105,
                                       .width = 325, .height = 325, .back_colour = szary,
                                       .first_focus = u"ilosc1", .close_key = u"koniec"};

inline Design naglowek(const char16_t* name, int top, const char16_t* caption) {
    return {.name = name, .left = 62, .top = top, .width = 201, .height = 17, .caption = caption,
            .font = verdana, .fore_colour = pd::bialy, .back_colour = pd::ciemnoszary,
            .alignment = platform::align_centre};
}
// The lists' keys type nothing, so a paste takes nothing either: a list shows only the
// unit the conversion uses.
inline Design lista(const char16_t* name, int top, const char16_t* caption, const char16_t* tooltip) {
    return {.name = name, .left = 62, .top = top, .width = 201, .height = 21, .caption = caption,
            .tooltip = tooltip, .font = verdana, .accepts_paste = false};
}

inline const Design Label3 = naglowek(u"Label3", 44, u"Roszaj jednostek:");
inline const Design wybor = lista(u"wybor", 60, u"Wybierz rodzaj jednostek", u"rodzaj jednostek");
inline const Design Label1 = naglowek(u"Label1", 88, u"Jednostka 1:");
inline const Design jednostka1 = lista(u"jednostka1", 104, u"Wybierz jednostke 1", u"jednostka 1");
// What the amount's filter lets through; a paste must hold nothing else.
inline const std::u16string znaki_ilosci = u"1234567890-";
inline const Design ilosc1{.name = u"ilosc1", .left = 62, .top = 124, .width = 201, .height = 19,
                           .tooltip = u"ilość jednostki 1", .font = verdana, .paste_only = znaki_ilosci};
inline const Design Label2 = naglowek(u"Label2", 148, u"Jednostka 2:");
inline const Design jednostka2 = lista(u"jednostka2", 164, u"Wybierz jednostke 2", u"jednostka 2");
// The result: a paste would put there a number no conversion gave.
inline const Design ilosc2{.name = u"ilosc2", .left = 62, .top = 184, .width = 201, .height = 29,
                           .tooltip = u"ilość jednostki 2", .font = {u"Verdana", 12, true},
                           .accepts_paste = false};
inline Design dr_button1(int k) {
    return {.name = u"dr_button1", .left = k == 0 ? 268 : 32, .top = 112, .width = 25, .height = 85,
            .caption = k == 0 ? u">>" : u"<<", .tooltip = u"kopiuj wynik do kalkulatora",
            .font = {u"MS Sans Serif", 8.25, true}};
}
inline const Design oblicz{.name = u"oblicz", .left = 116, .top = 220, .width = 87, .height = 27, .caption = u"=",
                           .tooltip = u"oblicz", .font = {u"Verdana", 18, true}, .back_colour = szary};
inline const Design kasujc{.name = u"kasujc", .left = 116, .top = 248, .width = 43, .height = 23, .caption = u"C",
                           .tooltip = u"kasuj wszystko", .font = pd::verdana_klawisz, .back_colour = szary};
inline const Design kasuj{.name = u"kasuj", .left = 160, .top = 248, .width = 43, .height = 23, .caption = u"DEL",
                          .tooltip = u"skasuj ostatni znak", .font = pd::verdana_klawisz, .back_colour = szary};
inline const Design koniec = pd::koniec_w(141, 276);
}  // namespace jednostki_design

// Window variables: every load starts them afresh, so a reopened converter has no units.
struct jednostki_vars {
    int rodzaj_jednostek = 0;
    // The units chosen in the two lists (their factor or scale); none until a unit is picked
    // for the kind shown.
    const przelicznik::Jednostka* mnoznik1 = nullptr;
    const przelicznik::Jednostka* mnoznik2 = nullptr;
    int pozycja = 0;  // the delete key's remembered caret
};

class jednostki : public platform::RoundWindow {
public:
    explicit jednostki(platform::Application& app);

    platform::Label Label3{*this, jednostki_design::Label3};
    platform::ComboBox wybor{*this, jednostki_design::wybor};
    platform::Label Label1{*this, jednostki_design::Label1};
    platform::ComboBox jednostka1{*this, jednostki_design::jednostka1};
    platform::TextBox ilosc1{*this, jednostki_design::ilosc1};
    platform::Label Label2{*this, jednostki_design::Label2};
    platform::ComboBox jednostka2{*this, jednostki_design::jednostka2};
    platform::TextBox ilosc2{*this, jednostki_design::ilosc2};
    platform::ControlArray<platform::Button> dr_button1{*this, 0, 1, jednostki_design::dr_button1};
    platform::Button oblicz{*this, jednostki_design::oblicz};
    platform::Button kasujc{*this, jednostki_design::kasujc};
    platform::Button kasuj{*this, jednostki_design::kasuj};
    platform::Button koniec{*this, jednostki_design::koniec};
    platform::Variables<jednostki_vars> v{*this};

    void Form_Load() override;
    void wybor_Click();
    void jednostka1_Click();
    void jednostka2_Click();
    void jednostka1_Change();
    void jednostka2_Change();
    void oblicz_Click();
    void dr_button1_Click(int Index);
    void kasuj_Click();
    void kasujc_Click();
    void koniec_Click() { close_window(); }
    void ilosc1_KeyPress(int& KeyAscii);
    void ilosc2_KeyPress(int& KeyAscii);
    void wybor_KeyPress(int& KeyAscii);
    void jednostka1_KeyPress(int& KeyAscii);
    void jednostka2_KeyPress(int& KeyAscii);
};

}  // namespace numerion
