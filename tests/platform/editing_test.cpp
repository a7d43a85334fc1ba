// The platform's editing keys and text from outside the keyboard: Shift with
// the arrows, Home and End select, Ctrl+A selects all, a paste and a cut are
// one edit each with no key event, Tab moves between the boxes.
#include "fixture.h"

namespace sample {
namespace {


TEST_F(Model, ShiftWithTheArrowsHomeAndEndSelectsFromTheAnchor) {
    w.Show();
    w.Text1.Change = nullptr;
    w.Text1.set_Text(u"abcdef");
    drive.select(w.Text1, 3, 0);
    struct Case {
        int key, shift;
        int start, length;
    };
    const Case cases[] = {
        {key_right, shift_key, 3, 1},           // abc[d]ef
        {key_right, shift_key, 3, 2},
        {key_left, shift_key, 3, 1},            // back towards the anchor
        {key_left, shift_key, 3, 0},
        {key_left, shift_key, 2, 1},            // past the anchor: the caret leads at the start
        {key_home, shift_key, 0, 3},
        {key_end, shift_key, 3, 3},
        {key_left, 0, 3, 0},                    // a plain arrow ends the selection at its start
        {key_a, ctrl_key, 0, 6},
        {key_right, 0, 6, 0},
        {key_left, shift_key, 5, 1},
        {key_home, shift_key, 0, 6},
    };
    int n = 0;
    for (const Case& c : cases) {
        drive.key_down(w.Text1, c.key, c.shift);
        EXPECT_EQ(w.Text1.SelStart(), c.start) << "step " << n;
        EXPECT_EQ(w.Text1.SelLength(), c.length) << "step " << n;
        ++n;
    }
    EXPECT_EQ(w.Text1.Text(), u"abcdef") << "selecting never changes the text";
}

TEST_F(Model, ABackwardSelectionByTheUserKeepsItsCaretAtTheStart) {
    w.Show();
    w.Text1.Change = nullptr;
    w.Text1.set_Text(u"abcdef");
    drive.select(w.Text1, 4, -3);  // from 4 back to 1
    EXPECT_EQ(w.Text1.SelStart(), 1);
    EXPECT_EQ(w.Text1.caret_state(), 1);
    drive.key_down(w.Text1, key_right, shift_key);
    EXPECT_EQ(w.Text1.SelStart(), 2);
    EXPECT_EQ(w.Text1.SelLength(), 2);
}

TEST_F(Model, APasteIsOneEditWithNoKeyEvent) {
    w.Show();
    take_log();
    w.Text1.set_Text(u"1+2");
    take_log();
    drive.select(w.Text1, 1, 1);
    drive.paste(w.Text1, u"2 * (3+4)\r\n\t*x\u0085\u2028");
    EXPECT_EQ(w.Text1.Text(), u"12 * (3+4)*x2") << "the selection is replaced, control characters go";
    EXPECT_EQ(w.Text1.SelStart(), 12) << "the caret after the pasted text";
    EXPECT_EQ(take_log(), (Log{"Text1_Change"})) << "no key preview, no filter, one change";

    drive.paste(w.Text1, u"\r\n");
    EXPECT_EQ(take_log(), Log{}) << "nothing left to paste is no change";
}

// The noncharacters leave a paste with the control characters, in every kind of box: a
// text view could take one for a mark of its own and show a line break the text does not
// hold. The characters beside their range stay.
TEST_F(Model, APasteLosesItsNoncharactersInEveryKindOfBox) {
    w.Show();
    const std::u16string tekst = u"12345+678*9-12345+67";
    for (EditBase* box : std::initializer_list<EditBase*>{&w.Text1, &w.Text2, &w.Combo1}) {
        SCOPED_TRACE(std::string(box->name().begin(), box->name().end()));
        box->set_Text(tekst);
        drive.select(*box, 10, 0);
        drive.paste(*box, u"7\uFDD08\uFDEF\uFFFE\uFFFF\uFDCF\uFDF0");
        EXPECT_EQ(box->Text(), u"12345+678*78\uFDCF\uFDF09-12345+67");
        EXPECT_EQ(box->SelStart(), 14);
    }
}

TEST_F(Model, AHugePasteIsOneChange) {
    w.Show();
    take_log();
    const std::u16string big(1 << 20, u'7');
    drive.paste(w.Text1, big);
    EXPECT_EQ(w.Text1.Text().size(), big.size());
    EXPECT_EQ(take_log(), (Log{"Text1_Change"}));
}

TEST_F(Model, AnOutputBoxTakesNoPasteAndKeepsItsTextOnACut) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Show();
    k.wynik.set_Text(u"14");
    drive.select(k.wynik, 0, 2);
    drive.paste(k.wynik, u"99");
    EXPECT_EQ(k.wynik.Text(), u"14");
    EXPECT_EQ(drive.cut(k.wynik), u"14") << "copied all the same";
    EXPECT_EQ(k.wynik.Text(), u"14");
}

TEST_F(Model, ACutCopiesAndRemovesTheSelectionAsOneEdit) {
    w.Show();
    w.Text1.set_Text(u"SIN30+1");
    drive.select(w.Text1, 0, 5);
    take_log();
    EXPECT_EQ(drive.cut(w.Text1), u"SIN30");
    EXPECT_EQ(w.Text1.Text(), u"+1");
    EXPECT_EQ(take_log(), (Log{"Text1_Change"}));
    EXPECT_EQ(drive.cut(w.Text1), u"") << "nothing selected: nothing cut";
    EXPECT_EQ(take_log(), Log{});
}

// Tab stops on the boxes and on every control whose click acts (a key with a
// handler, the chosen option of each group, a label with a click), in design
// order; a hidden key, a key without a handler and the other options are passed over.
TEST_F(Model, TabMovesThroughTheReachableStopsInDesignOrder) {
    w.Show();
    w.Text2.Click = [this] { w.log.push_back("Text2_Click"); };
    take_log();
    EXPECT_EQ(w.focused(), &w.Text1) << "the first stop has the keys from the show";
    const std::vector<Control*> cycle = {&w.Text2,  &w.oblicz,  &w.o1,     &w.kalkulator, &w.Combo1,
                                         &w.qaz[1], &w.qaz[2], &w.qaz[3], &w.Text1};
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        drive.tab(w);
        EXPECT_EQ(w.focused(), cycle[i]) << "stop " << i << " (round the end at the last)";
        if (i == 0) {
            EXPECT_EQ(take_log(), Log{"Text2_Click"}) << "Tab into a box is a click there, for the routing";
        }
    }
    drive.tab(w, true);
    EXPECT_EQ(w.focused(), &w.qaz[3]) << "Shift+Tab goes back";
    w.qaz[2].set_Visible(false);
    w.Combo1.set_Enabled(false);
    drive.tab(w, true);
    EXPECT_EQ(w.focused(), &w.qaz[1]);
    drive.tab(w, true);
    EXPECT_EQ(w.focused(), &w.kalkulator) << "a hidden label and a disabled list are passed over";
    EXPECT_EQ(take_log(), Log{}) << "no key, no pick in the list, no press of a key";
}

// A window designed with a first box gives it the keyboard when it is shown,
// so a paste finds it before any click; a box the user chose stays chosen
// while the window is only hidden, and a new load starts from the design.
TEST(FirstFocus, AShownWindowGivesItsFirstBoxTheKeyboard) {
    const FormDesign design{.name = u"pola", .first_focus = u"drugie"};
    const Design pierwsze{.name = u"pierwsze"}, drugie{.name = u"drugie"};
    struct pola : Form {
        explicit pola(Application& app, const FormDesign& d, const Design& a, const Design& b)
            : Form(app, d), pierwsze(*this, a), drugie(*this, b) {}
        TextBox pierwsze, drugie;
    };
    FakeServices fakes;
    Application app{fakes.services()};
    auto& w = app.add<pola>(design, pierwsze, drugie);
    Driver drive{app, fakes.clock};

    w.Load();
    EXPECT_EQ(w.focused(), nullptr) << "a hidden window gives nobody the keyboard";
    w.Show();
    EXPECT_EQ(w.focused(), &w.drugie) << "the designed box, not the first in design order";
    w.user_paste(w.focused(), u"12");
    EXPECT_EQ(w.drugie.Text(), u"12");

    drive.click(w.pierwsze);
    w.Hide();
    w.Show();
    EXPECT_EQ(w.focused(), &w.pierwsze) << "hidden and shown again, as it was";
    w.Unload();
    w.Show();
    EXPECT_EQ(w.focused(), &w.drugie) << "a new load";

    w.Unload();
    w.Load();
    w.drugie.set_Enabled(false);
    w.Show();
    EXPECT_EQ(w.focused(), &w.pierwsze) << "a designed box out of reach: the first Tab stop";
    w.Unload();
    w.Load();
    w.pierwsze.set_Enabled(false);
    w.drugie.set_Enabled(false);
    w.Show();
    EXPECT_EQ(w.focused(), nullptr) << "nothing to give the keys to";
    w.drugie.set_Enabled(true);
    w.Show();
    EXPECT_EQ(w.focused(), &w.drugie) << "the next show gives it, as nobody has it";
}

TEST_F(Model, SetFocusGivesAReachableBoxTheKeys) {
    w.Show();
    w.Text1.SetFocus();
    EXPECT_EQ(w.focused(), &w.Text1);
    w.oblicz.SetFocus();
    EXPECT_EQ(w.focused(), &w.Text1) << "a key takes no focus";
    w.Text2.set_Enabled(false);
    w.Text2.SetFocus();
    EXPECT_EQ(w.focused(), &w.Text1) << "nor does a disabled box";
}

TEST_F(Model, ShowingAShownFormAgainIsReportedSoItComesToTheFront) {
    w.Show();
    const unsigned shows = w.state().shows;
    const auto revision = w.revision();
    w.Show();
    EXPECT_EQ(w.state().shows, shows + 1);
    EXPECT_GT(w.revision(), revision);
}

}  // namespace
}  // namespace sample

namespace sample {
namespace {

// The view may build a window before its form's first load: every control
// then already reads as its design row says.
TEST(BeforeTheFirstLoad, ControlsShowTheirDesign) {
    FakeServices fakes;
    Application app{fakes.services()};
    okno& w = app.add<okno>();
    EXPECT_FALSE(w.is_loaded());
    EXPECT_EQ(w.Text1.insertion_font().name, u"Verdana");
    EXPECT_EQ(w.Text2.text_state(), u"10");
    EXPECT_EQ(w.Combo1.text_state(), u"wybierz wzór");
    EXPECT_TRUE(w.o1.value_state());
    EXPECT_FALSE(w.is_loaded()) << "reading state never loads";
}

}  // namespace
}  // namespace sample
