// A window written exactly as docs/architecture.md shows, so the pattern the
// other windows copy keeps compiling and working.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/test_driver.h"

namespace {

namespace program_design {
// key_preview lets Form_KeyPress see each key before the focused control does.
inline const platform::FormDesign form{.name = u"program", .caption = u"1.2",
    .left = 2505, .top = 450, .width = 667, .height = 667, .key_preview = true,
    .back_colour = 0xB7B7B7};
inline const platform::Design Text1{.name = u"Text1", .left = 64, .top = 222,
    .width = 536, .height = 84, .tooltip = u"działanie",
    .font = {u"Verdana", 12, true}, .tag = u"1"};
inline const platform::Design oblicz2{.name = u"oblicz2", .caption = u"=", .visible = false};
inline const platform::Design o1{.name = u"o1", .caption = u"deg", .value = true,
    .group = u"Frame1"};
// Indexes 1 to 3 get equal rows and the rest another. The second test expects the array to store
// only one row for each distinct result.
inline platform::Design wsx(int k) {
    return {.name = u"wsx", .left = 122, .width = 38, .visible = k <= 3};
}
}  // namespace program_design

struct program_vars {
    int pozycja = 0;
    int licznik_zmiennych = 0;
    std::u16string pamiec[4];
};

class program : public platform::RoundWindow {
public:
    explicit program(platform::Application& app)
        : RoundWindow(app, program_design::form, platform::CloseBehaviour::ends_program) {
        Text1.Change = &program::Text1_Change;
        oblicz2.Click = &program::oblicz2_Click;
        wsx.on(&platform::TextBox::Click, &program::wsx_Click);
    }
    platform::RichTextBox Text1{*this, program_design::Text1};
    platform::Button oblicz2{*this, program_design::oblicz2};
    platform::OptionButton o1{*this, program_design::o1};
    platform::ControlArray<platform::TextBox> wsx{*this, 1, 26, program_design::wsx};
    platform::Variables<program_vars> v{*this};

    void Form_Load() override { make_round(); }
    void Form_KeyPress(int& KeyAscii) override {
        // Key code 13 is Enter. Zeroing it keeps it out of Text1, and setting the hidden oblicz2's
        // Value presses it, which copies the expression.
        if (KeyAscii == 13) { KeyAscii = 0; oblicz2.set_Value(true); }
    }
    void Text1_Change() { ++v.licznik_zmiennych; }
    void oblicz2_Click() { v.pamiec[0] = Text1.Text(); }
    void wsx_Click(int Index) { v.pozycja = Index; }
};

// set_Text fires Change once, so licznik_zmiennych becomes 1. Enter is taken by the preview and
// stores "2+3", and the click on wsx[2] stores its Index. The drag of -10, 5 pixels moves the
// window by -150, +75 twips.
TEST(WindowPattern, TheDocumentedWindowWorks) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    auto& p = app.add<program>();
    platform::Driver drive{app, fakes.clock};
    p.Show();
    p.Text1.set_Text(u"2+3");
    drive.type(p.Text1, u"\r");
    drive.click(p.wsx[2]);
    EXPECT_EQ(p.v.pamiec[0], u"2+3");
    EXPECT_EQ(p.v.licznik_zmiennych, 1);
    EXPECT_EQ(p.v.pozycja, 2);
    EXPECT_EQ(p.Text1.Text(), u"2+3") << "Enter was taken by the preview";
    // make_round() with no arguments cuts the whole 667 by 667 form.
    EXPECT_EQ(p.state().region, (platform::Ellipse{0, 0, 667, 667}));
    drive.drag(p, 300, 20, -10, 5);
    EXPECT_EQ(p.Left(), 2505 - 150);
    EXPECT_EQ(p.Top(), 450 + 75);
}

// A window holds hundreds of controls designed alike: their design row is
// kept once, while each keeps its own properties.
TEST(WindowPattern, ControlsDesignedAlikeShareOneDesignRowButNotTheirProperties) {
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    auto& p = app.add<program>();
    EXPECT_EQ(&p.wsx[1].design(), &p.wsx[3].design());
    EXPECT_EQ(&p.wsx[4].design(), &p.wsx[26].design());
    EXPECT_NE(&p.wsx[3].design(), &p.wsx[4].design()) << "different rows stay apart";
    EXPECT_TRUE(p.wsx[3].design().visible);
    EXPECT_FALSE(p.wsx[4].design().visible);
    // These writes change only wsx[2]'s own properties: wsx[1] beside it and the shared row both
    // keep Left 122.
    p.wsx[2].set_Left(5);
    p.wsx[2].set_Visible(false);
    EXPECT_EQ(p.wsx[1].Left(), 122);
    EXPECT_TRUE(p.wsx[1].Visible());
    EXPECT_EQ(p.wsx[2].design().left, 122) << "a write changes the control, never its design row";
    p.Unload();
    // Unload discards the written properties, and the next load rebuilds them from the row.
    EXPECT_EQ(p.wsx[2].Left(), 122) << "and the next load starts from the row again";
}

}  // namespace
