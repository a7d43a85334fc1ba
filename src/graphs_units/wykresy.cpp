#include "graphs_units/wykresy.h"

#include <array>

#include "shell/klawiatura.h"
#include "text/liczby.h"

namespace numerion {
namespace rodzaj = wykres::rodzaj;
using platform::Button;
using platform::TextBox;

namespace {

// The pen draws on the window's surface, which keeps a display list in twips.
class PlotnoOkna final : public wykres::Plotno {
public:
    explicit PlotnoOkna(platform::Surface& s) : s_(s) {}
    void kolor(int colour) override { s_.set_ForeColor(colour); }
    void ustaw(float X, float Y) override { s_.set_pen(X, Y); }
    void linia(float X, float Y) override { s_.line_to(X, Y); }

private:
    platform::Surface& s_;
};

constexpr std::array<const char16_t*, 9> rodzaje = {u"Funkcja liniowa",    u"Funkcja kwadratowa", u"Funkcja wymierna",
                                                    u"",                   u"F. TRYGONOMETRYCZNE", u"sinus",
                                                    u"cosinus",            u"tangens",            u"cotangens"};
constexpr std::array<const char16_t*, 4> wzory_trygonometryczne = {u"y=sin(x)", u"y=cos(x)", u"y=tan(x)",
                                                                   u"y=ctg(x)"};
constexpr std::array<const char16_t*, 6> kolory = {u"czarny",    u"biały", u"niebieski",
                                                   u"czerwony", u"żółty", u"zielony"};

}  // namespace

wykresy::wykresy(platform::Application& app)
    : RoundWindow(app, wd::form, platform::CloseBehaviour::closes_own_window) {
    Combo1.Click = &wykresy::Combo1_Click;
    kolor.Click = &wykresy::kolor_Click;
    wyczysc.Click = &wykresy::wyczysc_Click;
    koniec.Click = &wykresy::koniec_Click;
    for (TextBox* box : {&T1, &T2, &T3, &T4, &T5, &T6, &T7, &T8, &T20, &Text3, &Text7})
        box->KeyPress = &wykresy::liczba_KeyPress;
    for (TextBox* box : {&x1, &x2, &x3, &d, &delta, &alfa, &p, &q, &w, &kanoniczna, &iloczynowa, &Text1, &Text8})
        box->KeyPress = &wykresy::wynik_KeyPress;
    rysuj.Click = &wykresy::rysuj_Click;
    Command.on(&Button::Click, &wykresy::Command_Click);
    Command[26].Click = nullptr;  // a key without a handler
    Text3.Change = &wykresy::Text3_Change;
    Text7.Change = &wykresy::Text7_Change;
}

void wykresy::Form_Load() {
    for (const char16_t* item : kolory) kolor.AddItem(item);
    for (const char16_t* item : rodzaje) Combo1.AddItem(item);
    make_round();
}

// The kind switch: the kind's template, value row and panel. The empty item and the
// heading change nothing. Either way the keys go back to the boxes.
void wykresy::Combo1_Click() {
    const int index = Combo1.ListIndex();
    if (wykres::jest_rodzajem(index)) pokaz_rodzaj(index);
    do_pola();
}

void wykresy::pokaz_rodzaj(int index) {
    const bool liniowa = index == rodzaj::liniowa;
    const bool kwadratowa = index == rodzaj::kwadratowa;
    const bool wymierna = index == rodzaj::wymierna;
    const bool trygonometryczna = index >= rodzaj::sinus;

    if (trygonometryczna) try_.set_Caption(wzory_trygonometryczne[index - rodzaj::sinus]);
    pokaz({&Label4, &T1, &Label3, &T2}, liniowa);
    pokaz({&Label1, &T3, &Label2, &Label5, &Label6, &T4, &Label7, &T5}, kwadratowa);
    pokaz({&Label19, &T7, &Label8, &T8, &Line17, &T6, &Label18, &T20}, wymierna);
    pokaz({&try_}, trygonometryczna);

    pokaz({&Label14, &Text3, &Label17, &Text1}, !wymierna);
    pokaz({&Label21, &Text7, &Label22, &Text8}, wymierna);

    wlacz({&x1, &Label11}, liniowa || kwadratowa);
    wlacz({&x2, &Label12}, kwadratowa);
    wlacz({&alfa, &Label45}, liniowa);
    wlacz({&delta, &Label9, &p, &Label15, &q, &Label16, &w, &Label10}, kwadratowa);
    wlacz({&kanoniczna, &pkanoniczna, &iloczynowa, &piloczynowa}, kwadratowa);
    if (liniowa) x3.set_Visible(true);
    if (kwadratowa) x3.set_Visible(false);

    // Emptying Text3 runs its value row: it sees the new kind only when that is the linear one.
    if (liniowa) v.rodzaj_funkcji = index;
    oproznij({&x1, &x2, &x3, &q, &delta, &T20, &Text3, &Text1, &Text7, &Text8});
    if (kwadratowa) oproznij({&alfa, &d});
    v.rodzaj_funkcji = index;
}

// The choice takes effect at the next drawing.
void wykresy::kolor_Click() {
    const int index = kolor.ListIndex();
    if (index >= 0 && index < static_cast<int>(kolory.size())) v.nr_koloru = index + 1;
    do_pola();
}

// After a choice from a list the keys go to the first box there is to type into.
void wykresy::do_pola() {
    for (TextBox* box : {&T1, &T3, &T7, &Text3, &Text7})
        if (box->reachable()) {
            box->SetFocus();
            return;
        }
}

// Kind, colour, template and panel stay; each x box is emptied before its value box.
void wykresy::wyczysc_Click() {
    surface().Cls();
    surface_changed();
    oproznij({&T1, &T2, &T3, &T4, &T5, &T6, &T7, &T8, &T20});
    oproznij({&Text3, &Text1, &Text7, &Text8});
    oproznij({&x3, &x2, &x1, &q, &delta, &alfa, &p, &kanoniczna, &iloczynowa, &w, &d});
}

// Enter in a coefficient or x box draws, as "Rysuj" does.
void wykresy::liczba_KeyPress(int& KeyAscii) { filtr_z_klawiszem(KeyAscii, wd::znaki_liczby, rysuj); }
void wykresy::wynik_KeyPress(int& KeyAscii) { przepusc_tylko(KeyAscii, u""); }

// Properties and the value at x first, then the graph; the tangent and cotangent go on
// branch by branch.
void wykresy::rysuj_Click() {
    PlotnoOkna plotno(surface());
    wykres::Pioro pioro(plotno);
    pioro.kolor_z_numeru(v.nr_koloru);
    const wykres::Wlasnosci wl = wykres::wlasnosci(v.rodzaj_funkcji, pola(), decimal_separator());
    wpisz(wl);
    // A value shown belongs to the function the boxes held then; an x box emptied by
    // Backspace reads 0 and shows one too. A row emptied by the window stays empty.
    if (!Text3.Text().empty() || !Text1.Text().empty()) Text3_Change();
    if (!Text7.Text().empty() || !Text8.Text().empty()) Text7_Change();
    if (!wl.funkcja) return;
    wykres::rysuj_funkcje(*wl.funkcja, v.nr_koloru, pioro);
    surface_changed();
    if (wl.funkcja->krzywa == wykres::Krzywa::tangens)
        for (int k = wykres::pierwsza_galaz_tangensa; k <= wykres::ostatnia_galaz_tangensa; ++k)
            Command[k].set_Value(true);
    if (wl.funkcja->krzywa == wykres::Krzywa::cotangens)
        for (int k = wykres::pierwsza_galaz_cotangensa; k <= wykres::ostatnia_galaz_cotangensa; ++k)
            Command[k].set_Value(true);
}

void wykresy::Command_Click(int Index) {
    PlotnoOkna plotno(surface());
    wykres::Pioro pioro(plotno);
    wykres::rysuj_galaz(Index, v.nr_koloru, pioro);
    surface_changed();
}

void wykresy::Text3_Change() {
    if (auto tekst = wykres::wartosc_gorna(v.rodzaj_funkcji, Text3.Text(), pola(), decimal_separator()))
        Text1.set_Text(*tekst);
}

void wykresy::Text7_Change() { Text8.set_Text(wykres::wartosc_dolna(Text7.Text(), pola(), decimal_separator())); }

// ---- helpers ----

wykres::PolaWzoru wykresy::pola() {
    return {T1.Text(), T2.Text(), T3.Text(), T4.Text(), T5.Text(), T6.Text(), T7.Text(), T8.Text(), T20.Text()};
}

void wykresy::pokaz(std::initializer_list<platform::Control*> controls, bool visible) {
    for (platform::Control* c : controls) c->set_Visible(visible);
}

void wykresy::wlacz(std::initializer_list<platform::Control*> controls, bool enabled) {
    for (platform::Control* c : controls) c->set_Enabled(enabled);
}

void wykresy::oproznij(std::initializer_list<TextBox*> boxes) {
    for (TextBox* box : boxes) box->set_Text(u"");
}

void wykresy::wpisz(const wykres::Wlasnosci& wl) {
    const std::pair<const std::optional<std::u16string>*, TextBox*> pola[] = {
        {&wl.d, &d},       {&wl.alfa, &alfa}, {&wl.x1, &x1}, {&wl.x2, &x2},
        {&wl.delta, &delta}, {&wl.p, &p},     {&wl.q, &q},   {&wl.w, &w},
        {&wl.kanoniczna, &kanoniczna},        {&wl.iloczynowa, &iloczynowa}};
    for (const auto& [tekst, box] : pola)
        if (*tekst) box->set_Text(**tekst);
}

}  // namespace numerion
