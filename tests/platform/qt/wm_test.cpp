// The program's windows under a real window manager (openbox, started by the
// test on the display xvfb-run gives it): which window has the keyboard, what
// stands in front, what the taskbar lists, what a click does, the hand-over
// from the start-up window, and the design colours on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/x11.h"
#include "shell/informacje.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "windows/okna.h"
#include "window_manager.h"
#include "x11_probe.h"

namespace {

using namespace platform;

const auto* const wm = ::testing::AddGlobalTestEnvironment(new probe::WindowManager);

struct Desktop : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    poczatek& start = app.add<poczatek>();
    pasek& bar = app.add<pasek>();
    std::unique_ptr<qt::View> view;

    void SetUp() override {
        ASSERT_TRUE(probe::window_manager_running()) << "openbox did not start";
        numerion::set_decimal_separator(u',');
        fakes.screen.width = 1280 * 15;
        fakes.screen.height = 1024 * 15;
        numerion::dodaj_okna(app);
        view = std::make_unique<qt::View>(app);
    }
    numerion::program& main() { return app.get<numerion::program>(); }
    qt::FormWindow* window(Form& f) { return view->window_of(f); }
    qt::FormWindow* window(Form* f) { return view->window_of(*f); }
    std::uint32_t id(Form& f) { return static_cast<std::uint32_t>(window(f)->winId()); }
    // The window manager answers in its own time, which a loaded machine stretches:
    // wait for the outcome, up to a generous limit, rather than for a fixed time.
    bool eventually(const std::function<bool()>& done, int ms = 5000) {
        return QTest::qWaitFor(
            [&] {
                view->sync();
                return done();
            },
            ms);
    }
    bool becomes_active(Form& f) {
        return eventually([&] { return window(&f) && probe::active_window() == id(f); });
    }
    void settle(int ms = 150) {
        view->sync();
        QTest::qWait(ms);
        view->sync();
    }
    // The start-up window, then its timer's hand-over to the main window.
    void start_program() {
        start.Show();
        settle();
        fakes.clock.set(fakes.clock.now_ms() + 2000);
        settle(300);
    }
    void key(Form& f, Qt::Key k) {
        QTest::keyClick(window(f), k);
        settle(300);
    }
    QColor at(Form& f, int x, int y) {
        const QPoint corner = window(f)->geometry().topLeft();
        return probe::screen().pixelColor(corner + QPoint(x, y));
    }
};

TEST_F(Desktop, TheShownWindowHasTheKeyboardAndTheTaskbarWindowNever) {
    start.Show();
    settle(300);
    EXPECT_TRUE(becomes_active(start));
    fakes.clock.set(2000);
    settle(400);
    ASSERT_TRUE(main().is_shown());
    EXPECT_TRUE(becomes_active(main())) << "after the start-up window";

    // The taskbar window: listed for the taskbar, never drawn, never focused.
    ASSERT_NE(window(bar), nullptr);
    const std::uint32_t bar_id = id(bar);
    const auto clients = probe::client_list();
    EXPECT_NE(std::find(clients.begin(), clients.end(), bar_id), clients.end()) << "it has its taskbar button";
    EXPECT_FALSE(qt::has_net_wm_state(*window(bar), "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_FALSE(probe::viewable(bar_id)) << "never on the screen";
    EXPECT_FALSE(probe::takes_input(bar_id));

    key(main(), Qt::Key_F2);
    Form& dziel = app.form(u"dziel");
    ASSERT_TRUE(dziel.is_shown());
    EXPECT_TRUE(becomes_active(dziel)) << "after F2";
    key(dziel, Qt::Key_F1);
    ASSERT_TRUE(main().is_shown());
    EXPECT_TRUE(becomes_active(main())) << "after F1";
    EXPECT_FALSE(probe::viewable(bar_id));
}

TEST_F(Desktop, AWindowShownAgainComesToTheFront) {
    start_program();
    auto& menu = app.get<numerion::glowne_menu>();
    menu.opis_Click();
    settle(300);
    Form& opis = app.form(u"opis_p");
    EXPECT_TRUE(becomes_active(opis));
    main().Show();  // the main window in front, covering it
    settle(300);
    ASSERT_TRUE(becomes_active(main()));
    menu.opis_Click();
    settle(300);
    EXPECT_TRUE(becomes_active(opis)) << "choosing its item again brings it back";
}

TEST_F(Desktop, InformationWindowsArePlacedByTheSystemAndKnowWhere) {
    start_program();
    auto& menu = app.get<numerion::glowne_menu>();
    menu.opis_Click();
    menu.pomoc_Click();
    menu.autor_Click();
    settle(400);
    QSet<QPair<int, int>> places;
    for (const char16_t* name : {u"opis_p", u"pomoc_p", u"autor_p"}) {
        Form& f = app.form(name);
        const QPoint p = window(f)->geometry().topLeft();
        places.insert({p.x(), p.y()});
        EXPECT_EQ(f.Left(), p.x() * 15) << "the model knows where the system put it";
        EXPECT_EQ(f.Top(), p.y() * 15);
    }
    EXPECT_EQ(places.size(), 3) << "not all at one spot";
}

TEST_F(Desktop, AClickWhoseReleaseIsQueuedDoesNotMoveTheWindow) {
    start_program();
    main().Move(3000, 1500);
    settle(300);
    const QPoint before = window(main())->geometry().topLeft();
    const QPoint background = before + QPoint(333, 12);
    ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(background.x()), QString::number(background.y())}));
    settle(100);
    // Press and release handled one after the other, before anything else.
    QTest::mousePress(window(main()), Qt::LeftButton, {}, QPoint(333, 12));
    QTest::mouseRelease(window(main()), Qt::LeftButton, {}, QPoint(333, 12));
    settle(200);
    ASSERT_TRUE(probe::xdotool({"mousemove_relative", "--", "80", "60"}));
    settle(300);
    EXPECT_EQ(window(main())->geometry().topLeft(), before) << "the window stays where it was";
    EXPECT_EQ(main().Left(), 3000);
    // A real drag still moves it.
    ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(background.x()), QString::number(background.y()),
                                "mousedown", "1", "mousemove_relative", "20", "10", "sleep", "0.1",
                                "mousemove_relative", "20", "10", "sleep", "0.1", "mouseup", "1"}));
    settle(300);
    EXPECT_NE(window(main())->geometry().topLeft(), before) << "a drag moves the window";
    EXPECT_EQ(main().Left(), window(main())->geometry().left() * 15);
}

TEST_F(Desktop, NoBlankFrameWhenTheStartUpWindowHandsOver) {
    QWidget behind(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    behind.setStyleSheet(QStringLiteral("background: #ff0000"));
    behind.setGeometry(QGuiApplication::primaryScreen()->geometry());
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));
    start.Show();
    settle(300);
    view->build_ahead(main());
    const QPoint probe_point = window(start)->geometry().topLeft() + QPoint(333, 100);
    int samples = 0, blank = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const QImage px = QGuiApplication::primaryScreen()->grabWindow(0, probe_point.x(), probe_point.y(), 1, 1).toImage();
        ++samples;
        if (px.pixelColor(0, 0) == QColor(255, 0, 0)) ++blank;
    });
    sampler.start(2);
    fakes.clock.set(2000);
    view->sync();
    // Long enough for a slow (sanitized) build, whose hand-over blocks the sampler for a while.
    QTest::qWait(1500);
    sampler.stop();
    ASSERT_TRUE(main().is_shown());
    EXPECT_GE(samples, 5);
    EXPECT_EQ(blank, 0) << "of " << samples << " samples of the screen";
}

// A few pixels of each window against its design colours: a key's face and
// its raised edge, a frame line, a value box's sunken border.
TEST_F(Desktop, TheScreenShowsTheDesignColours) {
    start.Show();
    settle(300);
    const QColor white(255, 255, 255), grey(0xB7, 0xB7, 0xB7), dark(0x40, 0x40, 0x40), black(0, 0, 0),
        shadow(0x80, 0x80, 0x80);
    ASSERT_TRUE(eventually([&] { return at(start, 30, 395) == dark; })) << "painted";
    EXPECT_EQ(at(start, 333, 280), white) << "start-up: line above the name";
    EXPECT_EQ(at(start, 30, 395), dark) << "start-up: the name's back colour";
    EXPECT_EQ(at(start, 193, 250), white) << "start-up: frame round the address";

    fakes.clock.set(2000);
    settle(400);
    numerion::program& p = main();
    ASSERT_TRUE(eventually([&] { return p.is_shown() && at(p, 104 + 3, 436 + 3) == grey; })) << "painted";
    EXPECT_EQ(at(p, 104 + 3, 436 + 3), grey) << "key face, flat in the design colour";
    EXPECT_EQ(at(p, 104, 436), white) << "key's raised edge";
    EXPECT_EQ(at(p, 104 + 34, 436 + 26), dark) << "key's shadow, in its last pixel";
    EXPECT_EQ(at(p, 104 + 33, 436 + 25), shadow);
    EXPECT_EQ(at(p, 150, 186), black) << "angle frame's outline above an option button";
    EXPECT_EQ(at(p, 150, 202), black) << "and below it";
    EXPECT_EQ(at(p, 122, 495), shadow) << "value box: sunken border";
    EXPECT_EQ(at(p, 123, 496), dark);
    EXPECT_NE(at(p, 130, 505), QColor(255, 255, 255)) << "a disabled value box is greyed";

    app.get<numerion::glowne_menu>().pomoc_Click();
    settle(400);
    Form& pomoc = app.form(u"pomoc_p");
    ASSERT_TRUE(eventually([&] { return at(pomoc, 20, 140) == grey; })) << "painted";
    EXPECT_EQ(at(pomoc, 160, 43), white) << "information window: line under the title";
    EXPECT_EQ(at(pomoc, 30, 140), white) << "frame line round the text";
    EXPECT_EQ(at(pomoc, 20, 140), grey) << "back colour";
}

}  // namespace
