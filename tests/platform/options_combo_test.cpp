// Option groups run Click only when their selection changes; the combo box
// runs Click on every pick and Change on edits and code writes.
#include "fixture.h"

namespace sample {
namespace {

// Each case runs on the option state the case before it left, so their order matters; for example,
// "select from none" works only because the case before it cleared o3 and left all three options
// off.
TEST_F(Model, OptionClickOnlyWhenTheGroupsSelectionChanges) {
    w.Show();
    // Discards what showing the form logged, so the first case starts with an empty log.
    take_log();
    struct Case {
        const char* what;
        std::function<void(okno&, Driver&)> act;
        Log log;
        bool o1, o2, o3;
    };
    const Case cases[] = {
        {"already selected", [](okno& f, Driver&) { f.o1.set_Value(true); }, {}, true, false, false},
        {"select another", [](okno& f, Driver&) { f.o2.set_Value(true); }, {"o2_Click"}, false, true, false},
        {"user click on the selected one", [](okno& f, Driver& d) { d.click(f.o2); }, {}, false, true, false},
        {"user click on another", [](okno& f, Driver& d) { d.click(f.o3); }, {"o3_Click"}, false, false, true},
        {"clearing runs nothing", [](okno& f, Driver&) { f.o3.set_Value(false); }, {}, false, false, false},
        {"select from none", [](okno& f, Driver&) { f.o1.set_Value(true); }, {"o1_Click"}, true, false, false},
    };
    for (const Case& c : cases) {
        c.act(w, drive);
        // take_log returns the log and empties it, so each case is checked against its own events
        // only.
        EXPECT_EQ(take_log(), c.log) << c.what;
        EXPECT_EQ(w.o1.Value(), c.o1) << c.what;
        EXPECT_EQ(w.o2.Value(), c.o2) << c.what;
        EXPECT_EQ(w.o3.Value(), c.o3) << c.what;
    }
    // kalkulator belongs to another group; none of the cases above set it, so it must stay on.
    EXPECT_TRUE(w.kalkulator.Value()) << "another group is untouched";
}

TEST_F(Model, ComboClickOnEveryPickChangeOnEditsAndWrites) {
    w.Show();
    take_log();
    struct Case {
        const char* what;
        std::function<void(okno&, Driver&)> act;
        Log log;
        std::u16string text;
        int index;
    };
    // The cases chain in order: the second pick of item 1 still logs Click; selecting all 13
    // characters of "trygonometria" lets the typed "g" (KeyPress 103) replace them and drop the
    // choice to -1; and writing the same text again logs no Change.
    const Case cases[] = {
        {"pick", [](okno& f, Driver& d) { d.pick(f.Combo1, 1); }, {"Combo1_Click 1"}, u"trygonometria", 1},
        {"pick the same again", [](okno& f, Driver& d) { d.pick(f.Combo1, 1); }, {"Combo1_Click 1"}, u"trygonometria", 1},
        {"typing selects none",
         [](okno& f, Driver& d) { d.select(f.Combo1, 0, 13); d.type(f.Combo1, u"g"); },
         {"Form_KeyPress 103", "Combo1_Change"}, u"g", -1},
        {"code write", [](okno& f, Driver&) { f.Combo1.set_Text(u"wybierz wzór"); }, {"Combo1_Change"}, u"wybierz wzór", -1},
        {"code write of the same text", [](okno& f, Driver&) { f.Combo1.set_Text(u"wybierz wzór"); }, {}, u"wybierz wzór", -1},
        {"Clear keeps the text", [](okno& f, Driver&) { f.Combo1.Clear(); }, {}, u"wybierz wzór", -1},
    };
    for (const Case& c : cases) {
        c.act(w, drive);
        EXPECT_EQ(take_log(), c.log) << c.what;
        EXPECT_EQ(w.Combo1.Text(), c.text) << c.what;
        EXPECT_EQ(w.Combo1.ListIndex(), c.index) << c.what;
    }
    // Clear emptied the list although the text stayed, so List(0) has no item to return and
    // throws.
    EXPECT_EQ(w.Combo1.ListCount(), 0);
    EXPECT_THROW(w.Combo1.List(0), std::out_of_range);
}

// In the closed list the arrows choose as a pick does, and the keys stay in the
// list although its Click hands them on; Alt with an arrow, and F4, open the
// list and choose nothing. The keys go where the keyboard is, as a user's do.
TEST_F(Model, ComboArrowsChooseTheNextOrPreviousItem) {
    w.Show();
    // The typed "x" leaves no item chosen, with ListIndex at -1, so the first Down below chooses
    // item 0.
    drive.type(w.Combo1, u"x");
    take_log();
    struct Case {
        const char* what;
        int key, shift;
        Log log;
        int index;
        unsigned drop_downs;
    };
    // The cases chain on one list of two items, where index 1 is the last. alt_key logs as shift
    // 4. drop_downs counts each opening, so it climbs from 1 to 3 while ListIndex stays at 0.
    const Case cases[] = {
        {"Down with typed text: the first item", 40, 0, {"Form_KeyDown 40 0", "Combo1_Click 0"}, 0, 0},
        {"Down: the next", 40, 0, {"Form_KeyDown 40 0", "Combo1_Click 1"}, 1, 0},
        {"Down at the last: nothing", 40, 0, {"Form_KeyDown 40 0"}, 1, 0},
        {"Up: the previous", 38, 0, {"Form_KeyDown 38 0", "Combo1_Click 0"}, 0, 0},
        {"Up at the first: nothing", 38, 0, {"Form_KeyDown 38 0"}, 0, 0},
        {"Alt+Down opens the list", 40, alt_key, {"Form_KeyDown 40 4"}, 0, 1},
        {"Alt+Up too", 38, alt_key, {"Form_KeyDown 38 4"}, 0, 2},
        {"F4 too", 115, 0, {"Form_KeyDown 115 0"}, 0, 3},
    };
    for (const Case& c : cases) {
        w.user_key_down(w.focused(), c.key, c.shift);
        EXPECT_EQ(take_log(), c.log) << c.what;
        EXPECT_EQ(w.Combo1.ListIndex(), c.index) << c.what;
        EXPECT_EQ(w.Combo1.drop_downs_state(), c.drop_downs) << c.what;
        EXPECT_EQ(w.focused(), &w.Combo1) << c.what << ": the keys stay in the list";
    }
    // Item 0, "geometria", has 9 characters, and all of them end up selected.
    EXPECT_EQ(w.Combo1.Text(), u"geometria") << "the chosen item shows, with no Change";
    EXPECT_EQ(w.Combo1.SelLength(), 9) << "and is selected, as a pick leaves it";
    drive.pick(w.Combo1, 1);
    EXPECT_EQ(w.focused(), &w.Text2) << "a pick from the open list hands the keys on as its Click says";
}

// With nothing chosen there is no previous item: Up keeps the typed text and
// raises no Click.
TEST_F(Model, ComboUpWithNothingChosenChoosesNothing) {
    w.Show();
    drive.type(w.Combo1, u"x");
    take_log();
    // Key 38 is Up, sent while ListIndex is -1.
    w.user_key_down(w.focused(), 38, 0);
    EXPECT_EQ(take_log(), (Log{"Form_KeyDown 38 0"}));
    EXPECT_EQ(w.Combo1.ListIndex(), -1);
    // The typed "x" went in before the existing text, and Up leaves that text unchanged.
    EXPECT_EQ(w.Combo1.Text(), u"xwybierz wzór");
    EXPECT_EQ(w.focused(), &w.Combo1);
}

TEST_F(Model, ControlArrayHandlersGetTheIndex) {
    w.Show();
    take_log();
    drive.click(w.qaz[3]);
    EXPECT_EQ(take_log(), (Log{"qaz_Click 3"}));
    // Index 27 is past the end of the control array, so the lookup throws.
    EXPECT_THROW(w.qaz[27], std::out_of_range);
}

}  // namespace
}  // namespace sample
