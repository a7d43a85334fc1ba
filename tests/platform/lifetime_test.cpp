// Load, Show, Hide, Unload: fresh controls and variables at every load, and
// auto-load on reference.
#include "fixture.h"

namespace sample {
namespace {

TEST_F(Model, ReferenceLoadsHiddenAndQueriesDoNot) {
    EXPECT_FALSE(w.is_loaded());
    EXPECT_FALSE(w.is_shown());
    EXPECT_FALSE(w.is_loaded()) << "the queries load nothing";
    EXPECT_EQ(w.Text2.Text(), u"10");  // a read loads
    EXPECT_TRUE(w.is_loaded());
    EXPECT_FALSE(w.Visible());
    // The read ran Form_Load exactly once, and nothing else was logged on the way.
    EXPECT_EQ(take_log(), (Log{"Form_Load"}));
    w.Load();  // loading a loaded form does nothing
    // The log was emptied above, so an empty log proves this second Load ran no Form_Load.
    EXPECT_TRUE(take_log().empty());
}

TEST_F(Model, EveryKindOfReferenceLoads) {
    struct Case {
        const char* what;
        std::function<void(okno&)> touch;
    };
    const Case cases[] = {
        {"write text", [](okno& f) { f.Text1.set_Text(u"1"); }},
        {"read caption of an array element", [](okno& f) { (void)f.qaz[2].Caption(); }},
        {"press hidden button", [](okno& f) { f.oblicz2.set_Value(true); }},
        {"form Left", [](okno& f) { (void)f.Left(); }},
        {"form Top write", [](okno& f) { f.set_Top(30); }},
        {"Hide", [](okno& f) { f.Hide(); }},
    };
    for (const Case& c : cases) {
        // Each case starts unloaded, so the load it checks comes from its own touch and not from
        // the case before.
        w.Unload();
        ASSERT_FALSE(w.is_loaded()) << c.what;
        c.touch(w);
        EXPECT_TRUE(w.is_loaded()) << c.what;
        EXPECT_FALSE(w.is_shown()) << c.what;
    }
}

TEST_F(Model, EachLoadStartsFromTheDesignRowsAndInitialVariables) {
    w.Show();
    w.Text1.set_Text(u"2+3");
    w.Text2.set_Text(u"5");
    w.o3.set_Value(true);
    w.qaz[5].set_Visible(true);
    w.qaz[1].set_Caption(u"x=");
    w.Combo1.AddItem(u"własne wzory");
    w.v.licznik = 7;
    w.v.pamiec[2] = u"3,5";
    w.Move(100, 200);

    // Hide keeps controls, variables and position; only Unload below discards them, so the next
    // Show rebuilds everything from the design.
    w.Hide();  // hiding keeps everything
    w.Show();
    EXPECT_EQ(w.Text1.Text(), u"2+3");
    EXPECT_EQ(w.v.licznik, 7);
    EXPECT_EQ(w.Left(), 100);

    w.Unload();
    EXPECT_FALSE(w.is_loaded());
    take_log();
    w.Show();
    EXPECT_EQ(take_log(), (Log{"Form_Load"})) << "the fresh load runs no change handler";
    EXPECT_EQ(w.Text1.Text(), u"");
    EXPECT_EQ(w.Text2.Text(), u"10");
    EXPECT_TRUE(w.o1.Value());
    EXPECT_FALSE(w.o3.Value());
    EXPECT_FALSE(w.qaz[5].Visible());
    EXPECT_EQ(w.qaz[1].Caption(), u"a=");
    // The item added before Unload is gone, and only Form_Load's two items remain.
    EXPECT_EQ(w.Combo1.ListCount(), 2) << "only what Form_Load added";
    EXPECT_EQ(w.v.licznik, 0);
    EXPECT_EQ(w.v.pamiec[2], u"");
    // 2505 and 450 are the design's own position; the Move to 100, 200 was lost with the unload.
    EXPECT_EQ(w.Left(), 2505);
    EXPECT_EQ(w.Top(), 450);
    EXPECT_EQ(w.Text1.Tag(), u"1");
    EXPECT_EQ(w.Text1.insertion_font(), (Font{u"Verdana", 12, true}));
}

TEST_F(Model, FormsAreReachableByName) {
    EXPECT_EQ(&app.form(u"okno"), &w);
    EXPECT_EQ(app.find(u"brak"), nullptr);
    EXPECT_EQ(&app.get<okno>(), &w);
    // A second window of the same type and name throws, since names must stay unique.
    EXPECT_THROW(app.add<okno>(), std::logic_error);
}

TEST_F(Model, CentredFormsStandInTheMiddleOfTheScreen) {
    auto& k = app.add<kolo>(FormDesign{.name = u"srodek", .width = 667, .height = 667, .centred = true},
                            CloseBehaviour::closes_own_window);
    k.Show();
    // The screen's 1024 by 768 is scaled by 15 and the design's 667 becomes 10005, so Left is
    // (15360 - 10005) / 2 = 2677 and Top is (11520 - 10005) / 2 = 757.
    EXPECT_EQ(k.Left(), (1024 * 15 - 10005) / 2);
    EXPECT_EQ(k.Top(), (768 * 15 - 10005) / 2);
}

}  // namespace
}  // namespace sample
