// Everything the mouse does, the keyboard does: Tab reaches every key, Space and
// Enter press it once and go no further, the arrows choose among options, and no
// key is left with nobody when its control goes. Keys arrive where the keyboard
// is, as a user's do.
#include "fixture.h"

namespace sample {
namespace {

// A key down and the character it types, to whatever has the keys.
void press(Form& f, int key_code, char16_t typed = 0, int shift = 0) {
    f.user_key_down(f.focused(), key_code, shift);
    if (typed) f.user_type(f.focused(), typed);
}

void tab_to(Form& f, const Control& c) {
    for (std::size_t i = 0; i <= f.controls().size() && f.focused() != &c; ++i) f.user_tab(false);
    ASSERT_EQ(f.focused(), &c) << "Tab never reaches it";
}

TEST_F(Model, SpaceAndEnterPressTheKeyOnceAndTheWindowSeesNeither) {
    w.Show();
    tab_to(w, w.oblicz);
    take_log();
    press(w, key_space, u' ');
    EXPECT_EQ(take_log(), (Log{"oblicz_Click", "Text2_Change 14", "after write"}));
    w.Text2.set_Text(u"");
    take_log();
    press(w, key_enter, u'\r');
    EXPECT_EQ(take_log(), (Log{"oblicz_Click", "Text2_Change 14", "after write"}))
        << "no preview of the key or of its character, no typing anywhere";
    EXPECT_EQ(w.focused(), &w.oblicz) << "the key keeps the keys";

    // Every other key is the window's as before.
    press(w, '7', u'7');
    EXPECT_EQ(take_log(), (Log{"Form_KeyDown 55 0", "Form_KeyPress 55"}));
    press(w, key_space, u' ', ctrl_key);
    EXPECT_EQ(take_log(), (Log{"Form_KeyDown 32 2", "Form_KeyPress 32"})) << "Ctrl+Space presses nothing";
    // A space typed after another key is a space.
    press(w, key_space, u' ');
    take_log();
    press(w, key_shift);
    w.user_type(w.focused(), u' ');
    EXPECT_EQ(take_log(), (Log{"Form_KeyDown 16 0", "Form_KeyPress 32"}));
}

// A press that hands the keys to a box still swallows the character it typed.
TEST_F(Model, TheCharacterOfAPressGoesNowhereWhereverTheKeysWent) {
    w.Show();
    w.oblicz.Click = [this] { w.Text1.SetFocus(); };
    tab_to(w, w.oblicz);
    take_log();
    press(w, key_space, u' ');
    EXPECT_EQ(w.focused(), &w.Text1);
    EXPECT_EQ(w.Text1.Text(), u"");
    EXPECT_EQ(take_log(), Log{});
}

TEST_F(Model, TheArrowsChooseTheNextOptionOfTheGroupWithItsClick) {
    w.Show();
    tab_to(w, w.o1);
    take_log();
    struct Step {
        int key;
        OptionButton* chosen;
    };
    const Step steps[] = {{key_right, &w.o2}, {key_down, &w.o3}, {key_right, &w.o1},  // round the end
                          {key_left, &w.o3},  {key_up, &w.o2}};
    for (const Step& s : steps) {
        press(w, s.key);
        EXPECT_TRUE(s.chosen->Value());
        EXPECT_EQ(w.focused(), s.chosen) << "the keys go with the choice";
    }
    EXPECT_EQ(take_log(), (Log{"o2_Click", "o3_Click", "o1_Click", "o3_Click", "o2_Click"}))
        << "one Click per choice, and the window saw no arrow";
    EXPECT_FALSE(w.kalkulator.Value() && w.dzielnik.Value()) << "another group is left alone";
    EXPECT_TRUE(w.kalkulator.Value());
    drive.tab(w, true);
    drive.tab(w);
    EXPECT_EQ(w.focused(), &w.o2) << "Tab comes back to the chosen option";
}

// Of each group of options only the chosen one is a Tab stop, wherever it stands in
// its group: a round of Tab meets each group once, on its choice.
TEST_F(Model, ARoundOfTabMeetsEachGroupOfOptionsOnlyOnItsChoice) {
    w.Show();
    auto options_met = [&] {
        std::string met;
        const Control* start = w.focused();
        for (std::size_t i = 0; i < w.controls().size(); ++i) {
            w.user_tab(false);
            if (w.focused()->kind() == ControlKind::option_button)
                met += std::string(w.focused()->name().begin(), w.focused()->name().end()) + " ";
            if (w.focused() == start) break;
        }
        return met;
    };
    EXPECT_EQ(options_met(), "o1 kalkulator ");
    drive.click(w.o3);
    drive.click(w.dzielnik);
    EXPECT_EQ(options_met(), "o3 dzielnik ") << "the first of a group is no stop once another is chosen";
}

TEST_F(Model, AClickNeverGivesAKeyTheKeys) {
    w.Show();
    drive.click(w.Text1);
    drive.click(w.oblicz);
    drive.click(w.o2);
    drive.click(w.qaz[1]);
    EXPECT_EQ(w.focused(), &w.Text1);
}

// A key or box that goes while it has the keys hands them to the next Tab stop, so
// the next key lands somewhere; a window that is only hidden keeps its choice.
TEST_F(Model, TheKeysMoveOnFromAControlThatIsHiddenOrDisabled) {
    w.Show();
    tab_to(w, w.oblicz);
    w.oblicz.set_Visible(false);
    EXPECT_EQ(w.focused(), &w.o1);
    w.o1.set_Enabled(false);
    EXPECT_EQ(w.focused(), &w.o2) << "the chosen option is out of reach: the group's first stop";
    w.Hide();
    w.o2.set_Visible(false);
    EXPECT_EQ(w.focused(), &w.o2) << "nothing moves in a hidden window";
}

// The program handing the keys to a box routes typing there as a click would.
TEST_F(Model, SetFocusOnABoxRunsItsClick) {
    w.Show();
    w.Text2.Click = [this] { w.log.push_back("Text2_Click"); };
    take_log();
    w.Text2.SetFocus();
    EXPECT_EQ(w.focused(), &w.Text2);
    EXPECT_EQ(take_log(), Log{"Text2_Click"});
    w.Combo1.SetFocus();
    EXPECT_EQ(take_log(), Log{}) << "a list's Click is its pick";
}

// What the user cannot see is no Tab stop: a control wholly under one in front of
// it, or outside the window's shape. Labels lie under every windowed control.
TEST(TabStops, NoStopOnAControlTheUserCannotSee) {
    FakeServices fakes;
    Application app{fakes.services()};
    struct pola : Form {
        explicit pola(Application& app) : Form(app, {.name = u"pola", .width = 200, .height = 200}) {
            for (Button* b : {&pod, &obok, &klawisz, &za_krawedzia}) b->Click = [] {};
            etykieta.Click = [] {};
        }
        Button pod{*this, {.name = u"pod", .left = 22, .top = 22, .width = 10, .height = 10}};
        TextBox nad{*this, {.name = u"nad", .left = 20, .top = 20, .width = 50, .height = 20}};
        Button obok{*this, {.name = u"obok", .left = 60, .top = 20, .width = 30, .height = 20}};
        Button klawisz{*this, {.name = u"klawisz", .left = 100, .top = 100, .width = 20, .height = 20}};
        Label etykieta{*this, {.name = u"etykieta", .left = 100, .top = 100, .width = 20, .height = 20}};
        Button za_krawedzia{*this, {.name = u"za_krawedzia", .left = 0, .top = 0, .width = 20, .height = 20}};
    };
    auto& f = app.add<pola>();
    f.Show();
    EXPECT_FALSE(f.tab_stop(f.pod)) << "a key wholly under a box made after it";
    EXPECT_TRUE(f.tab_stop(f.obok)) << "partly under it";
    EXPECT_FALSE(f.tab_stop(f.etykieta)) << "a label under a key, wherever it was made";
    EXPECT_TRUE(f.tab_stop(f.klawisz)) << "a label hides nothing";
    EXPECT_TRUE(f.tab_stop(f.za_krawedzia));
    f.set_region({0, 0, 200, 200});
    EXPECT_FALSE(f.tab_stop(f.za_krawedzia)) << "in the corner the round cut removes";
    EXPECT_TRUE(f.tab_stop(f.obok));
    f.nad.set_Visible(false);
    EXPECT_TRUE(f.tab_stop(f.pod)) << "nothing in front of it now";
}

}  // namespace
}  // namespace sample
