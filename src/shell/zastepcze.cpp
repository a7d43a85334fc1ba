/*
 * Builds the frames of the number-tool windows and the formula editor. Each one gets the large
 * round form design, a centred title label and a close key that ends the program. dodaj_wszystkie
 * registers them with the application. OknoNarzedzia wires the shared tool row so its own button
 * starts selected and the others switch windows. wzory returns to the main window without
 * unloading either window.
 */
#include "shell/zastepcze.h"

#include "shell/program_design.h"

namespace numerion::zastepcze {
namespace pd = program_design;
using platform::Design;

namespace {

Design title_row(std::u16string title, int size) {
    // For size 667 the label is 400 wide, at left (667 - 400) / 2 = 133 and top 667 / 2 - 30 =
    // 303.
    const int width = size == 667 ? 400 : 240;
    return {.name = u"tytul", .left = (size - width) / 2, .top = size / 2 - 30, .width = width, .height = 22,
            .caption = std::move(title), .font = {u"Verdana", 12, true}, .fore_colour = 0xFFFFFF,
            .back_colour = 0x808080, .alignment = platform::align_centre};
}

// The design is taken by value, so the shared pd design stays unselected and only this copy
// changes.
Design selected(Design d, bool on) {
    d.value = on;
    return d;
}

platform::FormDesign large(std::u16string name) {
    return {.name = std::move(name), .caption = u"1.2", .left = 2505, .top = 450, .width = 667, .height = 667,
            .key_preview = true, .back_colour = pd::szary, .icon = u"numerion"};
}

void show_pasek(platform::Application& app) {
    if (platform::Form* pasek = app.find(u"pasek")) pasek->Show();
}

}  // namespace

OknoNarzedzia::OknoNarzedzia(platform::Application& app, std::u16string name, std::u16string title, int own)
    : RoundWindow(app, large(std::move(name)), platform::CloseBehaviour::ends_program),
      tytul(*this, title_row(std::move(title), 667)),
      kalkulator(*this, selected(pd::kalkulator, own == 0)),
      dzielnik(*this, selected(pd::dzielnik, own == 1)),
      systemy_licz(*this, selected(pd::systemy_licz, own == 2)),
      rownania(*this, selected(pd::rownania, own == 3)),
      stat(*this, selected(pd::stat, own == 4)),
      pierwsze(*this, selected(pd::pierwsze, own == 5)),
      koniec(*this, pd::koniec) {
    // The row is wired after every button is constructed, because row() takes their addresses.
    // `own` is the window's index in cele_narzedzi.
    podlacz_narzedzia(*this, row(), own);
    koniec.Click = &OknoNarzedzia::koniec_Click;
}

void OknoNarzedzia::Form_Load() {
    make_round();
    // The pasek window is shown only when find locates one.
    show_pasek(app());
}

// Every key-down goes to the tool-row mapping, whatever the Shift state.
void OknoNarzedzia::Form_KeyDown(int& KeyCode, int) { klawisz_narzedzia(KeyCode, row()); }

wzory::wzory(platform::Application& app)
    : RoundWindow(app, large(u"wzory"), platform::CloseBehaviour::ends_program),
      tytul(*this, title_row(u"edytor wzorów", 667)),
      powrot(*this, {.name = u"powrot", .left = 65, .top = 307, .width = 98, .height = 17, .caption = u"powrót",
                     .font = pd::verdana_maly}),
      koniec(*this, pd::koniec) {
    powrot.Click = &wzory::powrot_Click;
    koniec.Click = &wzory::koniec_Click;
}

// Neither window is unloaded: both keep what they hold.
void wzory::powrot_Click() {
    // The main window is placed where the editor stands before it is shown. The editor is then
    // only hidden, so it keeps its contents for the next visit.
    platform::Form& glowne = app().form(u"program");
    glowne.Load();
    glowne.set_Left(Left());
    glowne.set_Top(Top());
    glowne.Show();
    Hide();
}

void dodaj_wszystkie(platform::Application& app) {
    // Each name must equal its entry in cele_narzedzi at the given index, or the tool buttons
    // would look up a window that differs from the one added here.
    app.add<OknoNarzedzia>(u"dziel", u"największy wspólny dzielnik", 1);
    app.add<OknoNarzedzia>(u"systemy", u"systemy liczbowe", 2);
    app.add<OknoNarzedzia>(u"row", u"rozwiązywanie równań", 3);
    app.add<OknoNarzedzia>(u"statystyka", u"statystyka", 4);
    app.add<OknoNarzedzia>(u"lpierwsze", u"liczby pierwsze", 5);
    app.add<wzory>();
}

}  // namespace numerion::zastepcze
