#pragma once
// The graph window: a kind of function and a pen colour, the coefficients typed into a
// small formula template, the graph drawn on a fixed coordinate frame, the function's
// properties and its value at a typed x. The drawing and the numbers are computed by
// `rysowanie.h` and `wykresy_wlasnosci.h`; the window only copies them in.
#include <initializer_list>

#include "graphs_units/wykresy_design.h"
#include "graphs_units/wykresy_wlasnosci.h"
#include "platform/forms.h"

namespace numerion {

namespace wd = wykresy_design;

// Window variables: every load starts them unset (0), which reads as the linear kind
// and leaves the pen's colour as it is.
struct wykresy_vars {
    int rodzaj_funkcji = 0;
    int nr_koloru = 0;   // 1..6 from the colour list
};

class wykresy : public platform::RoundWindow {
public:
    explicit wykresy(platform::Application& app);

    // ---- design, back to front ----
    platform::LineShape Line8{*this, wd::Line8};
    platform::LineShape Line9{*this, wd::Line9};
    platform::LineShape Line1{*this, wd::Line1};
    platform::LineShape Line2{*this, wd::Line2};
    platform::LineShape Line3{*this, wd::Line3};
    platform::LineShape Line4{*this, wd::Line4};
    platform::LineShape Line5{*this, wd::Line5};
    platform::LineShape Line6{*this, wd::Line6};
    platform::ControlArray<platform::LineShape> Line7{*this, 0, 37, wd::Line7};
    platform::ControlArray<platform::LineShape> Line13{*this, 0, 40, wd::Line13};
    platform::ControlArray<platform::Label> litera{*this, 0, 2, wd::litera};

    platform::Button wyczysc{*this, wd::wyczysc};
    platform::Button rysuj{*this, wd::rysuj};
    platform::ComboBox Combo1{*this, wd::Combo1};

    platform::Label Label4{*this, wd::Label4};
    platform::TextBox T1{*this, wd::T1};
    platform::Label Label3{*this, wd::Label3};
    platform::TextBox T2{*this, wd::T2};

    platform::Label Label1{*this, wd::Label1};
    platform::TextBox T3{*this, wd::T3};
    platform::Label Label2{*this, wd::Label2};
    platform::Label Label5{*this, wd::Label5};
    platform::Label Label6{*this, wd::Label6};
    platform::TextBox T4{*this, wd::T4};
    platform::Label Label7{*this, wd::Label7};
    platform::TextBox T5{*this, wd::T5};

    platform::Label Label19{*this, wd::Label19};
    platform::TextBox T7{*this, wd::T7};
    platform::Label Label8{*this, wd::Label8};
    platform::TextBox T8{*this, wd::T8};
    platform::LineShape Line17{*this, wd::Line17};
    platform::TextBox T6{*this, wd::T6};
    platform::Label Label18{*this, wd::Label18};
    platform::TextBox T20{*this, wd::T20};

    platform::Label try_{*this, wd::try_};

    platform::Label Label14{*this, wd::Label14};
    platform::TextBox Text3{*this, wd::Text3};
    platform::Label Label17{*this, wd::Label17};
    platform::TextBox Text1{*this, wd::Text1};
    platform::Label Label21{*this, wd::Label21};
    platform::TextBox Text7{*this, wd::Text7};
    platform::Label Label22{*this, wd::Label22};
    platform::TextBox Text8{*this, wd::Text8};

    platform::ComboBox kolor{*this, wd::kolor};

    platform::Label Label13{*this, wd::Label13};
    platform::Label Label11{*this, wd::Label11};
    platform::TextBox x3{*this, wd::x3};
    platform::TextBox x1{*this, wd::x1};
    platform::Label Label12{*this, wd::Label12};
    platform::TextBox x2{*this, wd::x2};
    platform::Label dziedzina{*this, wd::dziedzina};
    platform::TextBox d{*this, wd::d};
    platform::Label Label9{*this, wd::Label9};
    platform::TextBox delta{*this, wd::delta};
    platform::Label Label45{*this, wd::Label45};
    platform::TextBox alfa{*this, wd::alfa};
    platform::Label Label15{*this, wd::Label15};
    platform::TextBox p{*this, wd::p};
    platform::Label Label16{*this, wd::Label16};
    platform::TextBox q{*this, wd::q};
    platform::Label Label10{*this, wd::Label10};
    platform::TextBox w{*this, wd::w};
    platform::Label pkanoniczna{*this, wd::pkanoniczna};
    platform::TextBox kanoniczna{*this, wd::kanoniczna};
    platform::Label piloczynowa{*this, wd::piloczynowa};
    platform::TextBox iloczynowa{*this, wd::iloczynowa};

    platform::Button koniec{*this, wd::koniec};
    platform::ControlArray<platform::Button> Command{*this, 1, 26, wd::Command};

    platform::Variables<wykresy_vars> v{*this};

    // ---- handlers, in the order of the window's description ----
    void Form_Load() override;
    void Combo1_Click();
    void kolor_Click();
    void wyczysc_Click();
    void koniec_Click() { close_window(); }
    void liczba_KeyPress(int& KeyAscii);   // coefficient and x boxes
    void wynik_KeyPress(int& KeyAscii);    // result and value boxes: Backspace only
    void rysuj_Click();
    void Command_Click(int Index);
    void Text3_Change();
    void Text7_Change();

private:
    wykres::PolaWzoru pola();
    void pokaz_rodzaj(int index);
    void do_pola();
    void pokaz(std::initializer_list<platform::Control*> controls, bool visible);
    void wlacz(std::initializer_list<platform::Control*> controls, bool enabled);
    void oproznij(std::initializer_list<platform::TextBox*> boxes);
    void wpisz(const wykres::Wlasnosci& wl);
};

}  // namespace numerion
