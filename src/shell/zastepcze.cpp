#include "shell/zastepcze.h"

#include "shell/program_design.h"

namespace numerion::zastepcze {
namespace pd = program_design;
using platform::Design;

namespace {

Design title_row(std::u16string title, int size) {
    const int width = size == 667 ? 400 : 240;
    return {.name = u"tytul", .left = (size - width) / 2, .top = size / 2 - 30, .width = width, .height = 22,
            .caption = std::move(title), .font = {u"Verdana", 12, true}, .fore_colour = 0xFFFFFF,
            .back_colour = 0x808080, .alignment = platform::align_centre};
}

platform::FormDesign large(std::u16string name) {
    return {.name = std::move(name), .caption = u"1.2", .left = 2505, .top = 450, .width = 667, .height = 667,
            .key_preview = true, .back_colour = pd::szary, .icon = u"numerion"};
}

}  // namespace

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
    platform::Form& glowne = app().form(u"program");
    glowne.Load();
    glowne.set_Left(Left());
    glowne.set_Top(Top());
    glowne.Show();
    Hide();
}

void dodaj_wszystkie(platform::Application& app) {
    app.add<wzory>();
}

}  // namespace numerion::zastepcze
