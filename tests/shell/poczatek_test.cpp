// The start-up window hands over to the main window after two seconds, where
// it stands; the taskbar window parks itself off the screen.
#include "shell/poczatek.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/test_driver.h"
#include "shell/pasek.h"

namespace {

using namespace platform;

// A main window as the shell needs it: round, and its load shows the taskbar window.
class main_window : public RoundWindow {
public:
    // The design place is 2505, 450 with a 667 by 667 size, and closing this window ends the
    // program.
    explicit main_window(Application& app)
        : RoundWindow(app, {.name = u"program", .left = 2505, .top = 450, .width = 667, .height = 667},
                      CloseBehaviour::ends_program) {}
    // Counts Form_Load calls, so the hand-over test can see that a second timer tick does not load
    // the main window again.
    int loads = 0;
    // Making the window round and then loading and showing the "pasek" form is what brings the
    // taskbar window up after the hand-over.
    void Form_Load() override {
        ++loads;
        make_round();
        app().form(u"pasek").Load();
        app().form(u"pasek").Show();
    }
};

// Members initialise in declaration order, so fakes must come before app, which needs its
// services, and app before the forms added to it. Driver advances fakes.clock, so timers fire only
// through drive.advance.
struct StartUp : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    poczatek& start = app.add<poczatek>();
    pasek& bar = app.add<pasek>();
    main_window& main = app.add<main_window>();
    Driver drive{app, fakes.clock};
};

TEST_F(StartUp, TheWindowIsRoundCentredAndShowsTheProduct) {
    start.Show();
    EXPECT_EQ(start.state().region, (Ellipse{0, 0, 667, 667}));
    EXPECT_EQ(start.Picture1.region(), (Ellipse{15, 15, 164, 164}));
    // Sizes are 15 units per pixel: 1024 * 15 = 15360 for the screen and 667 * 15 = 10005 for the
    // window, so Left is (15360 - 10005) / 2 = 2677 after integer division.
    EXPECT_EQ(start.Left(), (1024 * 15 - 10005) / 2);
    EXPECT_EQ(start.Top(), (768 * 15 - 10005) / 2);
    EXPECT_EQ(start.Label1.Caption(), u"NUMERION");
    EXPECT_EQ(start.Label3.Caption(), u"Wersja 2.1");
    EXPECT_EQ(start.Label4.Caption(), u"Wendaris");
    EXPECT_EQ(start.Caption(), u"Form1");
    EXPECT_FALSE(start.design().in_taskbar);
    EXPECT_EQ(start.zegar.Interval(), 2000);
}

TEST_F(StartUp, AfterTwoSecondsTheMainWindowOpensWhereTheStartUpWindowStands) {
    start.Show();
    // 1999 ms is one short of the 2000 ms interval, so nothing is loaded yet. The next 1 ms fires
    // the timer.
    drive.advance(1999);
    EXPECT_FALSE(main.is_loaded());
    EXPECT_FALSE(bar.is_loaded());
    drive.advance(1);
    EXPECT_TRUE(main.is_shown());
    EXPECT_EQ(main.Left(), (1024 * 15 - 10005) / 2);
    EXPECT_EQ(main.Top(), (768 * 15 - 10005) / 2);
    EXPECT_FALSE(start.is_loaded()) << "the start-up window unloads itself";
    EXPECT_TRUE(bar.is_shown());
    // Its timer went with it: the hand-over happens once.
    drive.advance(10000);
    EXPECT_EQ(main.loads, 1);
    EXPECT_FALSE(start.is_loaded());
}

TEST_F(StartUp, ADraggedStartUpWindowHandsOverAtItsNewPlace) {
    start.Show();
    const int left = start.Left(), top = start.Top();
    drive.advance(500);
    // A drag of -100, +60 pixels moves the window by -1500, +900 units, and the main window later
    // opens at that shifted place.
    drive.drag(start, 40, 330, -100, 60);
    drive.advance(1500);
    ASSERT_TRUE(main.is_shown());
    EXPECT_EQ(main.Left(), left - 100 * 15);
    EXPECT_EQ(main.Top(), top + 60 * 15);
}

TEST_F(StartUp, TheTaskbarWindowParksOffTheScreenAtItsFirstTick) {
    start.Show();
    drive.advance(2000);
    ASSERT_TRUE(bar.is_shown());
    EXPECT_EQ(bar.Caption(), u"Numerion 2.0");
    EXPECT_FALSE(bar.Enabled());
    EXPECT_TRUE(bar.design().in_taskbar);
    EXPECT_FALSE(bar.design().borderless);
    // The taskbar timer's interval is 10 ms, so at 2000 ms the first tick has not run. At 2010 ms
    // it moves the window to 112233, 112233.
    EXPECT_EQ(bar.Left(), 60) << "at its design place until the first tick";
    EXPECT_EQ(bar.Top(), 450);
    drive.advance(10);
    EXPECT_EQ(bar.Left(), 112233);
    EXPECT_EQ(bar.Top(), 112233);
    // Another load and show of it changes nothing.
    bar.Load();
    bar.Show();
    drive.advance(100);
    EXPECT_EQ(bar.Left(), 112233);
    EXPECT_EQ(bar.Top(), 112233);
    EXPECT_EQ(app.handler_errors(), 0);
}

// An idle program sleeps: once parked, the taskbar window's timer stops, and
// whatever may move the window wakes it to park it again.
TEST_F(StartUp, TheTaskbarWindowsTimerSleepsOnceParkedAndWakesForAMove) {
    start.Show();
    // The tick at 2010 ms parks the window, and the tick at 2020 ms finds it already parked and
    // stops the timer.
    drive.advance(2000 + 20);
    ASSERT_EQ(bar.Left(), pasek_design::parked);
    EXPECT_FALSE(bar.Timer1.running()) << "the tick that finds it parked stops the timer";
    EXPECT_FALSE(app.next_timer_due()) << "no timer is left to wake the idle program";
    EXPECT_EQ(bar.Timer1.Interval(), 10);

    struct Wake {
        const char* what;
        std::function<void(pasek&)> act;
    };
    const std::vector<Wake> wakes = {
        {"a write of Left", [](pasek& b) { b.set_Left(300); }},
        {"a write of Top", [](pasek& b) { b.set_Top(-45); }},
        {"a Move, as the view reports a real move", [](pasek& b) { b.Move(1500, 1500); }},
        {"a Move to where it stands, as the view reports a screen change",
         [](pasek& b) { b.Move(pasek_design::parked, pasek_design::parked); }},
        {"a Show, as every window's load does", [](pasek& b) { b.Show(); }},
    };
    // Each action must restart the timer. The first 10 ms tick parks the window again, and the
    // second finds it parked and stops it, so no timer is left due.
    for (const Wake& w : wakes) {
        w.act(bar);
        EXPECT_TRUE(bar.Timer1.running()) << w.what;
        drive.advance(10);
        EXPECT_EQ(bar.Left(), pasek_design::parked) << w.what;
        EXPECT_EQ(bar.Top(), pasek_design::parked) << w.what;
        drive.advance(10);
        EXPECT_FALSE(bar.Timer1.running()) << w.what;
        EXPECT_FALSE(app.next_timer_due()) << w.what;
    }
    EXPECT_EQ(app.handler_errors(), 0);
}

}  // namespace
