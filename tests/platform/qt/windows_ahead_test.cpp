// Windows made before the user asks for them, the window every switch comes
// back to keeping its native window, and the caret resting while the user
// does nothing: on the offscreen platform, which has native windows and
// paints as a screen does.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

#include "platform/qt/caret.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace {

using namespace platform;

class okno : public Form {
public:
    okno(Application& app, const char16_t* name) : Form(app, {.name = name, .width = 200, .height = 200}) {}
    TextBox pole{*this, {.name = u"pole", .left = 10, .top = 10, .width = 100, .height = 20}};
};
struct glowne : okno {
    explicit glowne(Application& app) : okno(app, u"glowne") {}
};
struct pierwsze : okno {
    explicit pierwsze(Application& app) : okno(app, u"pierwsze") {}
};
struct drugie : okno {
    explicit drugie(Application& app) : okno(app, u"drugie") {}
};

bool has_native_window(QWidget* w) { return w && w->testAttribute(Qt::WA_WState_Created); }

// Runs the event loop as the program does, so that it has idle moments,
// until `done` holds or `ms` have passed.
bool in_event_loop_until(const std::function<bool()>& done, int ms = 5000) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    check.start(10);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

struct Ahead : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    glowne& main = app.add<glowne>();
    qt::View view{app};
    Ahead() {
        app.add_when_asked<pierwsze>(u"pierwsze");
        app.add_when_asked<drugie>(u"drugie");
    }
};

// Not before the window named has shown its first frame; then every form
// still to be made, and its window, hidden, with no native window of its own
// until it is shown.
TEST_F(Ahead, TheWindowsAreMadeOnceTheFirstWindowIsOnTheScreen) {
    view.build_ahead(main);
    view.make_ahead(main);
    EXPECT_FALSE(in_event_loop_until([&] { return app.not_made_yet().size() < 2; }, 300))
        << "nothing before the first window is shown";

    main.Show();
    view.sync();
    ASSERT_TRUE(in_event_loop_until([&] { return app.not_made_yet().empty() && view.window_of(app.form(u"drugie")); }));
    for (const char16_t* name : {u"pierwsze", u"drugie"}) {
        qt::FormWindow* w = view.window_of(app.form(name));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(has_native_window(w)) << "its pixels come with its first show";
        EXPECT_FALSE(app.form(name).is_loaded()) << "made, not loaded";
    }

    // Its first show takes the window made ahead.
    qt::FormWindow* made = view.window_of(app.form(u"pierwsze"));
    app.form(u"pierwsze").Show();
    view.sync();
    EXPECT_EQ(view.window_of(app.form(u"pierwsze")), made);
    EXPECT_TRUE(made->isVisible());
}

// A window asked for by the user before its turn is made then, once.
TEST_F(Ahead, AWindowAskedForFirstIsNotMadeAgain) {
    main.Show();
    view.sync();
    view.make_ahead(main);
    app.form(u"drugie").Show();
    view.sync();
    qt::FormWindow* shown = view.window_of(app.form(u"drugie"));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(in_event_loop_until([&] { return app.not_made_yet().empty() && view.window_of(app.form(u"pierwsze")); }));
    EXPECT_EQ(view.window_of(app.form(u"drugie")), shown);
    EXPECT_TRUE(shown->isVisible());
}

// The window kept keeps its native window and backing store across an
// unload; another one gives its own back. A new load still starts from the
// design.
TEST_F(Ahead, TheKeptWindowKeepsItsNativeWindowAcrossAnUnload) {
    view.keep_pixels(main);
    Form& other = app.form(u"pierwsze");
    main.Show();
    other.Show();
    view.sync();
    qt::FormWindow* kept = view.window_of(main);
    qt::FormWindow* given_back = view.window_of(other);
    ASSERT_TRUE(has_native_window(kept) && has_native_window(given_back));
    const WId id = kept->winId();
    main.pole.set_Text(u"12");

    main.Unload();
    other.Unload();
    view.sync();
    EXPECT_FALSE(kept->isVisible());
    EXPECT_TRUE(has_native_window(kept));
    EXPECT_FALSE(has_native_window(given_back));

    main.Show();
    view.sync();
    EXPECT_EQ(kept->winId(), id) << "the same native window";
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(main.pole.text_state(), u"") << "a new load starts from the design";
}

// The box with the keyboard blinks its caret while the user works; once
// nothing was typed or clicked for a while it stands still, and the program
// sleeps; the next key makes it blink again.
TEST(CaretRest, TheCaretStandsStillOnceTheUserDoesNothing) {
    const int rest = std::exchange(qt::CaretRest::rest_ms(), 100);
    struct Paints : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++seen;
            return false;
        }
    } paints;
    {
        FakeServices fakes;
        Application app{fakes.services()};
        auto& main = app.add<glowne>();
        qt::View view{app};  // made after the rest was shortened
        main.Show();
        main.pole.SetFocus();
        view.sync();
        QWidget* box = view.widget_of(main.pole);
        ASSERT_TRUE(box && QTest::qWaitForWindowActive(box->window()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
        box->installEventFilter(&paints);
        QTest::qWait(300);
        paints.seen = 0;
        EXPECT_FALSE(QTest::qWaitFor([&] { return paints.seen > 0; }, 1200)) << "no caret blinks at rest";
        QTest::keyClick(box->window()->windowHandle(), Qt::Key_End);
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.seen > 1; }, 3000)) << "it blinks again after a key";
    }
    qt::CaretRest::rest_ms() = rest;
}

}  // namespace
