// Option groups run Click only when their selection changes; the combo box
// runs Click on every pick and Change on edits and code writes.
#include "fixture.h"

namespace sample {
namespace {

TEST_F(Model, OptionClickOnlyWhenTheGroupsSelectionChanges) {
    w.Show();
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
        EXPECT_EQ(take_log(), c.log) << c.what;
        EXPECT_EQ(w.o1.Value(), c.o1) << c.what;
        EXPECT_EQ(w.o2.Value(), c.o2) << c.what;
        EXPECT_EQ(w.o3.Value(), c.o3) << c.what;
    }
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
    EXPECT_EQ(w.Combo1.ListCount(), 0);
    EXPECT_THROW(w.Combo1.List(0), std::out_of_range);
}

TEST_F(Model, ControlArrayHandlersGetTheIndex) {
    w.Show();
    take_log();
    drive.click(w.qaz[3]);
    EXPECT_EQ(take_log(), (Log{"qaz_Click 3"}));
    EXPECT_THROW(w.qaz[27], std::out_of_range);
}

}  // namespace
}  // namespace sample
