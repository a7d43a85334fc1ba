// Self-unload inside a handler, handler errors, timers, popup menus, the end
// of the program.
#include "fixture.h"

namespace sample {
namespace {

// Typing "1q23" logs the form's key preview with the codes of '1' (49) and 'q' (113). Unload
// inside the 'q' handler is deferred: the handler still reads its own text, while the keys "23"
// still pending are dropped.
TEST_F(Model, SelfUnloadInsideAHandlerIsDeferredAndDropsPendingInput) {
    w.Show();
    w.Text1.Change = nullptr;
    w.Text1.KeyPress = [this](int& c) {
        if (c == 'q') {
            w.Text1.set_Text(u"kept until the handler returns");
            // The form reads as unloaded at once, but its state is only released after the
            // outermost handler returns.
            w.Unload();
            // The running handler still sees what it wrote.
            w.log.push_back(std::string(w.Text1.text_state().begin(), w.Text1.text_state().begin() + 4));
            w.log.push_back(w.is_loaded() ? "loaded" : "unloaded");
        }
    };
    take_log();
    drive.type(w.Text1, u"1q23");
    EXPECT_EQ(take_log(), (Log{"Form_KeyPress 49", "Form_KeyPress 113", "kept", "unloaded"}));
    EXPECT_FALSE(w.is_loaded());
    EXPECT_TRUE(w.Text1.text_state().empty()) << "released once the outermost handler returned";
    EXPECT_EQ(w.Text1.Text(), u"") << "the next reference loads it fresh";
}

// Hide and Unload inside a Click must not free the list storage that a reference taken earlier in
// the same handler points into. The reference still reads "tryg" afterwards, and no handler error
// is counted.
TEST_F(Model, WhatAHandlerHoldsOfItsOwnFormOutlivesItsUnload) {
    w.Show();
    w.oblicz.Click = [this] {
        const std::u16string& item = w.Combo1.List(1);  // refers into the list's storage
        w.Hide();
        w.Unload();
        w.log.push_back(std::string(item.begin(), item.begin() + 4));  // AddressSanitizer watches this
    };
    take_log();
    drive.click(w.oblicz);
    EXPECT_EQ(take_log(), (Log{"tryg"}));
    EXPECT_TRUE(w.Combo1.items_state().empty());
    EXPECT_EQ(app.handler_errors(), 0);
}

// A reference after Unload loads the form again, hidden. The deferred release then leaves this new
// load and its text alone.
TEST_F(Model, UnloadThenReloadInsideOneHandlerKeepsTheNewLoad) {
    w.Show();
    w.oblicz.Click = [this] {
        w.Unload();
        w.Text2.set_Text(u"nowy");  // a reference loads it again, hidden
    };
    drive.click(w.oblicz);
    EXPECT_TRUE(w.is_loaded());
    EXPECT_FALSE(w.is_shown());
    EXPECT_EQ(w.Text2.Text(), u"nowy") << "the deferred release belongs to the old load";
}

// This round window closes itself only, so the program goes on.
TEST_F(Model, ClosingARoundWindowFromItsOwnKey) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Show();
    drive.click(k.koniec);
    EXPECT_FALSE(k.is_loaded());
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(app.handler_errors(), 0);
}

// A throw of any kind, even one that is not a standard exception, ends only the Change handler,
// and each one is counted. The Click that wrote the text continues. Text2 starts at "10" and every
// click appends "1": three cases and one last click give "101111".
TEST_F(Model, AHandlerErrorEndsThatHandlerOnly) {
    w.Show();
    struct Case {
        const char* what;
        std::function<void()> thrower;
    };
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("overflow"); }},
        {"anything else", [] { throw 6; }},
        {"missing array element", [this] { w.qaz[40].set_Visible(true); }},
    };
    int errors = 0;
    for (const Case& c : cases) {
        // The handler is replaced on each pass, so it throws the current case's error.
        w.Text2.Change = [&] {
            w.log.push_back("Text2_Change");
            c.thrower();
            w.log.push_back("not reached");
        };
        w.oblicz.Click = [this] {
            w.Text2.set_Text(w.Text2.Text() + u"1");
            w.log.push_back("after the failed change");
        };
        take_log();
        drive.click(w.oblicz);
        EXPECT_EQ(take_log(), (Log{"Text2_Change", "after the failed change"})) << c.what;
        EXPECT_EQ(app.handler_errors(), ++errors) << c.what;
    }
    drive.click(w.oblicz);  // the program goes on
    EXPECT_EQ(w.Text2.Text(), u"101111");
}

// Times are absolute on the test clock. After 5000 ms with interval 0, the interval becomes 1000.
// At 5999 nothing is due yet, and by 9999 the ticks at 6000, 7000 and 8000 have run. The third
// tick disables the timer, so no fourth tick comes.
TEST_F(Model, TimersTickOnTheTestClock) {
    int ticks = 0;
    w.zegar.Tick = [&] {
        w.log.push_back("tick " + std::to_string(app.now_ms()));
        if (++ticks == 3) w.zegar.set_Enabled(false);
    };
    w.Load();
    take_log();
    drive.advance(5000);
    EXPECT_TRUE(take_log().empty()) << "interval 0 does not run";
    w.zegar.set_Interval(1000);
    drive.advance(999);
    EXPECT_TRUE(take_log().empty());
    drive.advance(4000);
    EXPECT_EQ(take_log(), (Log{"tick 6000", "tick 7000", "tick 8000"}));
    w.zegar.set_Enabled(true);
    // The timer is enabled again before Unload, so the silence that follows comes from the unload
    // alone.
    w.Unload();
    drive.advance(5000);
    EXPECT_TRUE(take_log().empty()) << "an unloaded form's timer does not tick";
}

// At 2000 ms the tick shows w at k's position, then hides and unloads k, the form that owns the
// timer. No timer is due after that, so the unload took k's timer out of the schedule.
TEST_F(Model, ATimerThatUnloadsItsForm) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    Timer t{k, Design{.name = u"zegar", .interval = 2000}};
    t.Tick = [&] {
        w.Show();
        w.Move(k.Left(), k.Top());
        k.Hide();
        k.Unload();
    };
    k.Show();
    k.Move(300, 600);
    drive.advance(1999);
    EXPECT_TRUE(k.is_shown());
    drive.advance(10000);
    EXPECT_FALSE(k.is_loaded());
    EXPECT_TRUE(w.is_shown());
    EXPECT_EQ(w.Left(), 300);
    EXPECT_EQ(w.Top(), 600);
    EXPECT_EQ(app.next_timer_due(), std::nullopt);
}

// A menu item cannot be picked until its menu is popped up. PopupMenu loads the menu's form
// hidden, the pick runs the item's Click in that form, and the popup is then closed.
TEST_F(Model, PopupMenuItemsRunInTheMenusForm) {
    struct menu_form : Form {
        explicit menu_form(Application& a) : Form(a, FormDesign{.name = u"procent_menu"}) {
            procent.Click = [this] { ++procent_picks; };
        }
        Menu procentmenu{*this, Design{.name = u"procentmenu", .caption = u"menu"}};
        MenuItem procent{procentmenu, Design{.name = u"procent", .caption = u"procent"}};
        MenuItem promil{procentmenu, Design{.name = u"promil", .caption = u"promil"}};
        int procent_picks = 0;
    };
    auto& m = app.add<menu_form>();
    w.Show();
    EXPECT_THROW(drive.pick(m.procent), std::logic_error) << "not popped up";
    w.PopupMenu(m.procentmenu);
    EXPECT_TRUE(m.is_loaded());
    EXPECT_FALSE(m.is_shown());
    EXPECT_EQ(m.procentmenu.items().size(), 2u);
    drive.pick(m.procent);
    EXPECT_EQ(m.procent_picks, 1);
    EXPECT_EQ(app.open_popup(), nullptr);
}

// close_window on an ending-program window ends the program inside the handler, so the rest of
// that handler never runs. A later set_Value on the other form runs no handler.
TEST_F(Model, EndingTheProgramStopsEveryHandler) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::ends_program);
    k.Show();
    w.Show();
    k.koniec.Click = [&] {
        k.close_window();
        w.log.push_back("not reached");
    };
    take_log();
    drive.click(k.koniec);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(fakes.program_end.ends, 1);
    EXPECT_FALSE(w.is_shown());
    EXPECT_FALSE(k.is_shown());
    w.oblicz.set_Value(true);
    EXPECT_TRUE(take_log().empty()) << "no handler runs after the end";
    EXPECT_EQ(app.handler_errors(), 0);
}

// The observer hears of the text write and its restyle first, then the caption on qaz, and last
// the form itself for the Move, reported with no control ("").
TEST_F(Model, TheViewHearsOfEveryChange) {
    struct Recorder : Observer {
        std::vector<std::u16string> seen;  // control names, "" for the form
        int popups = 0, ends = 0;
        void changed(Form&, const Control* c) override { seen.push_back(c ? c->name() : u""); }
        void popup(Menu&, Form&) override { ++popups; }
        void program_ended() override { ++ends; }
    } view;
    app.set_observer(&view);
    w.Show();
    view.seen.clear();
    const auto before = w.revision();
    w.Text1.set_Text(u"1");  // the change handler restyles
    w.qaz[2].set_Caption(u"b=");
    w.Move(15, 30);
    EXPECT_GT(w.revision(), before);
    ASSERT_GE(view.seen.size(), 3u);
    EXPECT_EQ(view.seen.front(), u"Text1");
    EXPECT_EQ(view.seen[view.seen.size() - 2], u"qaz");
    EXPECT_EQ(view.seen.back(), u"");
    app.end_program();
    EXPECT_EQ(view.ends, 1);
    // The view is local to this test, so it is detached before it goes out of scope.
    app.set_observer(nullptr);
}

TEST_F(Model, UrlsGoToTheOpener) {
    app.open_url(u"https://numerion.example/");
    EXPECT_EQ(fakes.urls.opened, (std::vector<std::u16string>{u"https://numerion.example/"}));
}

// The picture is made only on the first drawing, at 667 by 667 pixels. The pen colour rgb(255, 0,
// 0) reads back as 0x0000FF but is stored in the pixels as 0xFFFF0000, so the two use different
// byte orders. Cls clears to the face colour, resets CurrentX and keeps the pen colour.
TEST_F(Model, TheSurfaceDrawsIntoAPictureOfTheFormsSize) {
    Surface& s = w.surface();
    EXPECT_EQ(s.picture(), nullptr) << "nothing drawn, nothing kept";
    s.set_ForeColor(rgb(255, 0, 0));
    s.set_pen(100, 50);
    s.line_to(110, 50);
    const Picture* picture = s.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 667);
    EXPECT_EQ(picture->height, 667);
    const auto at = [&](int x, int y) { return picture->pixels[static_cast<std::size_t>(y * 667 + x)]; };
    EXPECT_EQ(at(105, 50), 0xFFFF0000u);
    EXPECT_EQ(at(105, 51), 0xFFF0F0F0u) << "the system's face where the form has no colour";
    s.Cls();
    EXPECT_EQ(at(105, 50), 0xFFF0F0F0u);
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_EQ(s.ForeColor(), 0x0000FF) << "clearing keeps the pen colour";
    w.Unload();
    EXPECT_EQ(w.surface_state().picture(), nullptr) << "an unload gives the picture back";
}

// A line from -1e6 to 1e6 is clipped to the picture, so the whole of row 50 turns black in the
// default pen colour. With ends at ±1e308, the difference of two ends exceeds the double range;
// nothing is drawn and the picture keeps its face colour.
TEST_F(Model, ALineReachingFarBeyondThePictureDrawsWhatCrossesIt) {
    Surface& s = w.surface();
    s.set_pen(-1e6, 50);
    s.line_to(1e6, 50);
    const Picture* picture = s.picture();
    ASSERT_NE(picture, nullptr);
    for (int x : {0, 300, 666}) EXPECT_EQ(picture->pixels[static_cast<std::size_t>(50 * 667 + x)], 0xFF000000u) << x;
    // Ends beyond what a difference of two doubles can hold draw nothing, and quickly.
    s.Cls();
    s.set_pen(-1e308, -1e308);
    s.line_to(1e308, 1e308);
    s.line_to(-1e308, 1e308);
    for (std::uint32_t p : s.picture()->pixels) ASSERT_EQ(p, 0xFFF0F0F0u);
}

}  // namespace
}  // namespace sample
