// The program's windows under a real window manager (openbox, started by the
// test on the display xvfb-run gives it): which window has the keyboard, what
// stands in front, what the taskbar lists, what a click does, the hand-over
// from the start-up window, and the design colours on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/x11.h"
#include "shell/informacje.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "tool_windows/dziel.h"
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
    bool eventually(const std::function<bool()>& done, int ms = probe::deadline_ms) {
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
    // Everything the program asked of the window manager has been answered, and
    // the answers handled (one round of answers leading to another request too).
    void caught_up() {
        for (int round = 0; round < 2; ++round) {
            view->sync();
            ASSERT_TRUE(probe::window_manager_caught_up());
        }
        view->sync();
    }
    // The start-up window, then its timer's hand-over to the main window.
    void start_program() {
        start.Show();
        ASSERT_TRUE(becomes_active(start));
        fakes.clock.set(fakes.clock.now_ms() + 2000);
        ASSERT_TRUE(eventually([&] { return main().is_shown() && !window(start)->isVisible(); }));
        ASSERT_TRUE(becomes_active(main()));
    }
    // The taskbar window's timer ticks as the clock goes on, until it sleeps.
    bool bar_parks() {
        return eventually([&] {
            fakes.clock.set(fakes.clock.now_ms() + 10);
            return !bar.Timer1.running();
        });
    }
    // A real click in the middle of the form's control of that name.
    bool click(Form& f, std::u16string_view name) {
        for (const Control* c : f.controls())
            if (c->name() == name) {
                const Props& p = c->props();
                const QPoint at = window(f)->geometry().topLeft() + QPoint(p.left + p.width / 2, p.top + p.height / 2);
                return probe::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            }
        return false;
    }
    // Where the window stands on the screen now, as the server has it.
    QPoint place(Form& f) { return qt::place_on_screen(*window(f)); }
    bool pointer(const QStringList& args) {
        const bool ok = probe::xdotool(args);
        view->sync();
        return ok;
    }
    QColor at(Form& f, int x, int y) {
        const QPoint corner = window(f)->geometry().topLeft();
        return probe::screen().pixelColor(corner + QPoint(x, y));
    }
};

TEST_F(Desktop, TheShownWindowHasTheKeyboardAndTheTaskbarWindowNever) {
    start_program();

    // The taskbar window: listed for the taskbar, never drawn, never focused.
    ASSERT_NE(window(bar), nullptr);
    const std::uint32_t bar_id = id(bar);
    ASSERT_TRUE(eventually([&] {
        const auto clients = probe::client_list();
        return std::find(clients.begin(), clients.end(), bar_id) != clients.end();
    })) << "it has its taskbar button";
    EXPECT_FALSE(qt::has_net_wm_state(*window(bar), "_NET_WM_STATE_SKIP_TASKBAR"));
    caught_up();
    EXPECT_FALSE(probe::viewable(bar_id)) << "never on the screen";
    EXPECT_FALSE(probe::takes_input(bar_id));

    QTest::keyClick(window(main()), Qt::Key_F2);
    Form& dziel = app.form(u"dziel");
    ASSERT_TRUE(dziel.is_shown());
    EXPECT_TRUE(becomes_active(dziel)) << "after F2";
    QTest::keyClick(window(dziel), Qt::Key_F1);
    ASSERT_TRUE(main().is_shown());
    EXPECT_TRUE(becomes_active(main())) << "after F1";
    caught_up();
    EXPECT_FALSE(probe::viewable(bar_id));
}

// An idle program sleeps under a window manager too: the taskbar window's
// timer stops once parked, and a move the manager makes wakes it to park the
// form again. Parking the form never brings the window out of its icon: Qt
// restores a minimized window that is moved.
TEST_F(Desktop, TheTaskbarWindowsTimerSleepsAndAMoveByTheManagerWakesIt) {
    start_program();
    int restored = 0;
    QObject::connect(window(bar)->windowHandle(), &QWindow::windowStateChanged,
                     [&](Qt::WindowState s) { restored += s != Qt::WindowMinimized; });
    ASSERT_TRUE(bar_parks()) << "asleep after the hand-over";
    EXPECT_EQ(bar.state().left, pasek_design::parked);
    // The manager's placing of the new window may come late and wake it once.
    caught_up();
    ASSERT_TRUE(bar_parks());
    caught_up();
    EXPECT_FALSE(bar.Timer1.running()) << "the manager's answers do not wake it again and again";

    ASSERT_TRUE(probe::xdotool({"windowmove", QString::number(id(bar)), "200", "300"}));
    EXPECT_TRUE(eventually([&] { return bar.Timer1.running(); })) << "a move by the manager wakes it";
    ASSERT_TRUE(bar_parks());
    EXPECT_EQ(bar.state().left, pasek_design::parked);
    EXPECT_EQ(bar.state().top, pasek_design::parked);
    // A program's own write of its place, then a tick that parks it again.
    bar.Move(3000, 3000);
    ASSERT_TRUE(bar_parks());
    caught_up();
    EXPECT_EQ(restored, 0) << "the window stayed an icon";
    EXPECT_FALSE(probe::viewable(id(bar)));
}

TEST_F(Desktop, AWindowShownAgainComesToTheFront) {
    start_program();
    auto& menu = app.get<numerion::glowne_menu>();
    menu.opis_Click();
    Form& opis = app.form(u"opis_p");
    EXPECT_TRUE(becomes_active(opis));
    main().Show();  // the main window in front, covering it
    ASSERT_TRUE(becomes_active(main()));
    menu.opis_Click();
    EXPECT_TRUE(becomes_active(opis)) << "choosing its item again brings it back";
}

// A window closed with its key while it has the keyboard leaves the keyboard to the window
// the user is left looking at: what is typed next reaches the main window without a click.
TEST_F(Desktop, ClosingAWindowGivesTheKeyboardBackToTheMainWindow) {
    start_program();
    ASSERT_TRUE(becomes_active(main()));
    struct Case {
        const char* what;
        std::function<void()> open;
        const char16_t* name;
    };
    const Case cases[] = {
        {"converter", [&] { main().jednostkiq_Click(); }, u"jednostki"},
        {"graph window", [&] { main().wykresyq_Click(); }, u"wykresy"},
        {"information window", [&] { app.get<numerion::glowne_menu>().opis_Click(); }, u"opis_p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Form& f = app.form(c.name);
        ASSERT_TRUE(becomes_active(f));
        ASSERT_TRUE(click(f, u"koniec"));
        ASSERT_TRUE(eventually([&] { return !f.is_shown(); }));
        EXPECT_TRUE(becomes_active(main()));
        main().Text1.set_Text(u"");
        main().Text2.set_Text(u"");
        ASSERT_TRUE(probe::xdotool({"type", "--delay", "20", "2+2"}));
        ASSERT_TRUE(probe::xdotool({"key", "Return"}));
        EXPECT_TRUE(eventually([&] { return main().Text2.text_state() == u"4"; }));
    }
}

TEST_F(Desktop, InformationWindowsArePlacedByTheSystemAndKnowWhere) {
    start_program();
    auto& menu = app.get<numerion::glowne_menu>();
    menu.opis_Click();
    menu.pomoc_Click();
    menu.autor_Click();
    const char16_t* const names[] = {u"opis_p", u"pomoc_p", u"autor_p"};
    QSet<QPair<int, int>> places;
    // Placed once the model has heard where each window stands, at three places.
    EXPECT_TRUE(eventually([&] {
        places.clear();
        for (const char16_t* name : names) {
            Form& f = app.form(name);
            if (!window(f) || !window(f)->isVisible()) return false;
            const QPoint p = window(f)->geometry().topLeft();
            if (f.Left() != p.x() * 15 || f.Top() != p.y() * 15) return false;
            places.insert({p.x(), p.y()});
        }
        return places.size() == 3;
    })) << "not all at one spot, and the model knows where the system put each";
    for (const char16_t* name : names) {
        Form& f = app.form(name);
        const QPoint p = window(f)->geometry().topLeft();
        EXPECT_EQ(f.Left(), p.x() * 15) << "the model knows where the system put it";
        EXPECT_EQ(f.Top(), p.y() * 15);
    }
    EXPECT_EQ(places.size(), 3);
}

TEST_F(Desktop, AClickWhoseReleaseIsQueuedDoesNotMoveTheWindow) {
    start_program();
    main().Move(3000, 1500);
    ASSERT_TRUE(eventually([&] { return window(main())->geometry().topLeft() == QPoint(200, 100); }));
    const QPoint before = window(main())->geometry().topLeft();
    const QPoint background = before + QPoint(333, 12);
    ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(background.x()), QString::number(background.y())}));
    ASSERT_TRUE(eventually([&] { return QCursor::pos() == background; }));
    // Press and release handled one after the other, before anything else.
    QTest::mousePress(window(main()), Qt::LeftButton, {}, QPoint(333, 12));
    QTest::mouseRelease(window(main()), Qt::LeftButton, {}, QPoint(333, 12));
    caught_up();
    ASSERT_TRUE(probe::xdotool({"mousemove_relative", "--", "80", "60"}));
    caught_up();
    EXPECT_EQ(window(main())->geometry().topLeft(), before) << "the window stays where it was";
    EXPECT_EQ(main().Left(), 3000);
    // A real drag still moves it.
    ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(background.x()), QString::number(background.y()),
                                "mousedown", "1", "mousemove_relative", "20", "10", "sleep", "0.1",
                                "mousemove_relative", "20", "10", "sleep", "0.1", "mouseup", "1"}));
    EXPECT_TRUE(eventually([&] {
        const QPoint now = window(main())->geometry().topLeft();
        return now != before && main().Left() == now.x() * 15;
    })) << "a drag moves the window, and the model follows";
}

// With the button held between movements the window manager moves the window, from the
// press point on: no movement is lost, and the window stands under the pointer.
TEST_F(Desktop, ADragFollowsThePointerFromTheFirstPixel) {
    start_program();
    const QPoint before = place(main());
    const QPoint grip = before + QPoint(333, 12);
    ASSERT_TRUE(pointer({"mousemove", QString::number(grip.x()), QString::number(grip.y())}));
    ASSERT_TRUE(pointer({"mousedown", "1"}));
    ASSERT_TRUE(eventually([&] { return main().drag_state().przeciaganie; }));
    // The first movement hands the drag over; the manager moves the window at the next.
    ASSERT_TRUE(pointer({"mousemove_relative", "10", "4"}));
    ASSERT_TRUE(eventually([&] { return !main().drag_state().przeciaganie; })) << "handed over";
    for (int step = 2; step <= 3; ++step) {
        ASSERT_TRUE(pointer({"mousemove_relative", "10", "4"}));
        EXPECT_TRUE(eventually([&] { return place(main()) == before + QPoint(10, 4) * step; }))
            << "at " << place(main()).x() - before.x() << "," << place(main()).y() - before.y() << " after " << step;
    }
    ASSERT_TRUE(pointer({"mouseup", "1"}));
    EXPECT_TRUE(eventually([&] { return main().Left() == (before.x() + 30) * 15 && main().Top() == (before.y() + 12) * 15; }))
        << "the model knows where it stands";
}

// A press, a movement and a release that arrive together move the window by the movement
// and leave it there: the bare pointer moving on takes nothing with it.
TEST_F(Desktop, ADragThatArrivesAllAtOnceLeavesTheWindowWhereItWasDropped) {
    start_program();
    const QPoint before = place(main());
    const QPoint grip = before + QPoint(333, 12);
    ASSERT_TRUE(pointer({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "sleep", "0.2",
                         "mousedown", "1", "mousemove_relative", "30", "0", "mouseup", "1"}));
    ASSERT_TRUE(eventually([&] { return place(main()) == before + QPoint(30, 0); }));
    ASSERT_TRUE(pointer({"mousemove_relative", "50", "50"}));
    // A second drag, step by step, ends where it must only if the window stayed put.
    ASSERT_TRUE(pointer({"mousemove", QString::number(grip.x() + 30), QString::number(grip.y())}));
    ASSERT_TRUE(pointer({"mousedown", "1"}));
    ASSERT_TRUE(eventually([&] { return main().drag_state().przeciaganie; }));
    ASSERT_TRUE(pointer({"mousemove_relative", "10", "0"}));
    ASSERT_TRUE(pointer({"mouseup", "1"}));
    EXPECT_TRUE(eventually([&] { return place(main()) == before + QPoint(40, 0); }))
        << "at " << place(main()).x() << "," << place(main()).y();
}

// The start-up window held by the user when its time is up: the main window opens exactly
// where the start-up window stands at that moment.
TEST_F(Desktop, AHandOverWhileTheStartUpWindowIsHeldOpensTheMainWindowWhereItStands) {
    start.Show();
    ASSERT_TRUE(becomes_active(start));
    const QPoint before = place(start);
    const QPoint grip = before + QPoint(333, 20);
    ASSERT_TRUE(pointer({"mousemove", QString::number(grip.x()), QString::number(grip.y())}));
    ASSERT_TRUE(pointer({"mousedown", "1"}));
    ASSERT_TRUE(eventually([&] { return start.drag_state().przeciaganie; }));
    ASSERT_TRUE(pointer({"mousemove_relative", "12", "9"}));
    ASSERT_TRUE(eventually([&] { return !start.drag_state().przeciaganie; })) << "handed over";
    for (int step = 2; step <= 4; ++step) {
        ASSERT_TRUE(pointer({"mousemove_relative", "12", "9"}));
        ASSERT_TRUE(eventually([&] { return place(start) == before + QPoint(12, 9) * step; })) << step;
    }
    const QPoint held = place(start);
    fakes.clock.set(fakes.clock.now_ms() + 2000);
    ASSERT_TRUE(eventually([&] { return main().is_shown(); }));
    EXPECT_EQ(main().Left(), held.x() * 15);
    EXPECT_EQ(main().Top(), held.y() * 15);
    EXPECT_TRUE(eventually([&] { return place(main()) == held; }));
    ASSERT_TRUE(pointer({"mouseup", "1"}));
}

TEST_F(Desktop, NoBlankFrameWhenTheStartUpWindowHandsOver) {
    QWidget behind(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    behind.setStyleSheet(QStringLiteral("background: #ff0000"));
    behind.setGeometry(QGuiApplication::primaryScreen()->geometry());
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind, probe::deadline_ms));
    start.Show();
    ASSERT_TRUE(eventually([&] { return window(start) && at(start, 30, 395) == QColor(0x40, 0x40, 0x40); }))
        << "the start-up window painted";
    view->build_ahead(main());
    const QPoint probe_point = window(start)->geometry().topLeft() + QPoint(333, 100);
    int samples = 0, blank = 0, after = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const QImage px = QGuiApplication::primaryScreen()->grabWindow(0, probe_point.x(), probe_point.y(), 1, 1).toImage();
        ++samples;
        if (px.pixelColor(0, 0) == QColor(255, 0, 0)) ++blank;
        if (!window(start)->isVisible()) ++after;
    });
    sampler.start(2);
    fakes.clock.set(2000);
    // A slow (sanitized, loaded) build blocks the sampler during the hand-over:
    // it samples until the start-up window has gone and a few frames after it.
    EXPECT_TRUE(eventually([&] { return main().is_shown() && samples >= 20 && after >= 10; }))
        << samples << " samples, " << after << " after the hand-over";
    sampler.stop();
    EXPECT_EQ(blank, 0) << "of " << samples << " samples of the screen";
}

// A few pixels of each window against its design colours: a key's face and
// its raised edge, a frame line, a value box's sunken border. Each window is
// waited for until it shows them all (the start-up window, in the same grey,
// may still stand where the main window comes), then each is checked.
struct Pixel {
    int x, y;
    QColor colour;
    const char* what;
    bool same = true;  // false: anything but this colour
};

bool shows(const QImage& screen, QPoint corner, const Pixel& p) {
    return (screen.pixelColor(corner + QPoint(p.x, p.y)) == p.colour) == p.same;
}

TEST_F(Desktop, TheScreenShowsTheDesignColours) {
    auto expect_shows = [this](Form& f, const std::vector<Pixel>& pixels) {
        auto corner = [&] { return window(f)->geometry().topLeft(); };
        EXPECT_TRUE(eventually([&] {
            if (!window(f) || !window(f)->isVisible()) return false;
            const QImage screen = probe::screen();
            return std::all_of(pixels.begin(), pixels.end(), [&](const Pixel& p) { return shows(screen, corner(), p); });
        }));
        const QImage screen = probe::screen();
        for (const Pixel& p : pixels)
            EXPECT_TRUE(shows(screen, corner(), p))
                << p.what << ": " << screen.pixelColor(corner() + QPoint(p.x, p.y)).name().toStdString();
    };
    const QColor white(255, 255, 255), grey(0xB7, 0xB7, 0xB7), dark(0x40, 0x40, 0x40), black(0, 0, 0),
        shadow(0x80, 0x80, 0x80);

    start.Show();
    expect_shows(start, {{333, 280, white, "start-up: line above the name"},
                         {30, 395, dark, "start-up: the name's back colour"},
                         {193, 250, white, "start-up: frame round the address"}});

    fakes.clock.set(2000);
    ASSERT_TRUE(eventually([&] { return main().is_shown(); }));
    expect_shows(main(), {{104 + 3, 436 + 3, grey, "key face, flat in the design colour"},
                          {104, 436, white, "key's raised edge"},
                          {104 + 34, 436 + 26, dark, "key's shadow, in its last pixel"},
                          {104 + 33, 436 + 25, shadow, "key's shadow"},
                          {150, 186, black, "angle frame's outline above an option button"},
                          {150, 202, black, "and below it"},
                          {122, 495, shadow, "value box: sunken border"},
                          {123, 496, dark, "value box: sunken border, inner line"},
                          {130, 505, white, "a disabled value box is greyed", false}});

    app.get<numerion::glowne_menu>().pomoc_Click();
    expect_shows(app.form(u"pomoc_p"), {{160, 43, white, "information window: line under the title"},
                                        {30, 140, white, "frame line round the text"},
                                        {20, 140, grey, "back colour"}});
}

// Right after the hand-over, before any click, Ctrl+V on the keyboard pastes
// into the expression box; after F2 into the tool window's first box, and
// after F1 into the main window's again.
TEST_F(Desktop, CtrlVRightAfterTheStartPastesIntoTheExpressionBox) {
    QGuiApplication::clipboard()->setText(QStringLiteral("125"));
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("125"));
    start_program();
    auto keys = [&](Form& f, const char* k) {
        EXPECT_TRUE(becomes_active(f));
        EXPECT_TRUE(eventually([&] { return QApplication::focusWidget() != nullptr; }));
        ASSERT_TRUE(probe::xdotool({"key", k}));
    };
    auto pasted = [&](platform::EditBase& box) {
        EXPECT_TRUE(eventually([&] { return box.text_state() == u"125"; })) << "pasted";
        EXPECT_EQ(QApplication::focusWidget(), view->widget_of(box)) << "Qt's focus is the model's";
    };

    keys(main(), "ctrl+v");
    pasted(main().Text1);
    keys(main(), "F2");
    auto& dziel = app.get<numerion::dziel>();
    ASSERT_TRUE(eventually([&] { return dziel.is_shown(); }));
    keys(dziel, "ctrl+v");
    pasted(dziel.liczba1);
    keys(dziel, "F1");
    ASSERT_TRUE(eventually([&] { return main().is_shown(); }));
    EXPECT_EQ(main().Text1.text_state(), u"") << "a new load";
    keys(main(), "ctrl+v");
    pasted(main().Text1);
}

// In a long expression, Up on the keyboard moves the caret by the shown lines, so a
// digit typed next lands four lines above the end.
TEST_F(Desktop, UpMovesTheCaretToTheShownLineAbove) {
    start_program();
    std::u16string expression;
    while (expression.size() < 2000) expression += u"12+345*";
    main().user_paste(&main().Text1, expression);
    const int n = static_cast<int>(expression.size());
    auto* edit = qobject_cast<QTextEdit*>(view->widget_of(main().Text1));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() == edit && edit->toPlainText().size() == n; }));
    const QTextLayout* lines = edit->document()->begin().layout();
    const QTextLine above = lines->lineAt(lines->lineForTextPosition(n).lineNumber() - 4);
    ASSERT_TRUE(probe::xdotool({"key", "Up", "Up", "Up", "Up", "7"}));
    ASSERT_TRUE(eventually([&] { return main().Text1.text_state().size() == expression.size() + 1; }));
    const std::u16string& now = main().Text1.text_state();
    const auto at = std::mismatch(expression.begin(), expression.end(), now.begin()).first - expression.begin();
    EXPECT_EQ(now[static_cast<std::size_t>(at)], u'7');
    EXPECT_GE(at, above.textStart());
    EXPECT_LE(at, above.textStart() + above.textLength()) << "on the line four above the end, not at the end";
}

}  // namespace
