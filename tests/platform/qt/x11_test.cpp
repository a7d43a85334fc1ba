// On a real X server: the round windows are cut to their ellipse, so what
// lies behind shows in the corners, and they stay out of the taskbar while
// the taskbar window does not.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/x11.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "x11_probe.h"

namespace {

using namespace platform;

// The main window's frame: 667 pixels, round, its load shows the taskbar window.
class main_window : public RoundWindow {
public:
    explicit main_window(Application& app)
        : RoundWindow(app, {.name = u"program", .left = 2505, .top = 450, .width = 667, .height = 667,
                            .back_colour = rgb(0xB7, 0xB7, 0xB7)},
                      CloseBehaviour::ends_program) {}
    void Form_Load() override {
        make_round();
        app().form(u"pasek").Load();
        app().form(u"pasek").Show();
    }
};

QColor pixel(const QImage& screen, QPoint at) { return screen.pixelColor(at); }

TEST(X11, RoundWindowsAreEllipsesOutOfTheTaskbarAndThePasekIsIn) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    // Something red behind every window.
    QWidget behind(nullptr, Qt::Window | Qt::FramelessWindowHint);
    behind.setStyleSheet(QStringLiteral("background: #ff0000"));
    behind.setGeometry(QGuiApplication::primaryScreen()->geometry());
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind, probe::deadline_ms));

    FakeServices fakes;
    fakes.screen.width = 1280 * 15;
    fakes.screen.height = 1024 * 15;
    Application app{fakes.services()};
    auto& start = app.add<poczatek>();
    auto& bar = app.add<pasek>();
    auto& main = app.add<main_window>();
    qt::View view{app};

    start.Show();
    view.sync();
    qt::FormWindow* start_window = view.window_of(start);
    ASSERT_NE(start_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start_window, probe::deadline_ms));
    EXPECT_TRUE(qt::has_net_wm_state(*start_window, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(qt::has_net_wm_state(*start_window, "_NET_WM_STATE_SKIP_PAGER"));

    fakes.clock.set(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { view.sync(); return main.is_shown(); }, probe::deadline_ms))
        << "the start-up window handed over";
    qt::FormWindow* main_window = view.window_of(main);
    qt::FormWindow* bar_window = view.window_of(bar);
    ASSERT_NE(main_window, nullptr);
    ASSERT_NE(bar_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_window, probe::deadline_ms));
    EXPECT_TRUE(qt::has_net_wm_state(*main_window, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_FALSE(qt::has_net_wm_state(*bar_window, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_EQ(bar_window->windowTitle(), QStringLiteral("Numerion 2.0"));

    const QPoint corner(main.Left() / 15, main.Top() / 15);
    EXPECT_EQ(main_window->pos(), corner);
    const QColor red(255, 0, 0), grey(0xB7, 0xB7, 0xB7);
    const struct {
        QPoint at;
        QColor colour;
        const char* what;
    } pixels[] = {{{3, 3}, red, "the square's corner shows what lies behind"},
                  {{663, 663}, red, "the opposite corner"},
                  {{90, 90}, red, "just outside the circle"},
                  {{333, 333}, grey, "the middle"},
                  {{333, 4}, grey, "just inside the circle at its top"},
                  {{110, 110}, grey, "just inside on the diagonal"}};
    // The start-up window stood at the same place, in the same grey, square
    // until cut: wait until the screen shows the main window's shape.
    QImage screen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return std::all_of(std::begin(pixels), std::end(pixels),
                               [&](const auto& p) { return pixel(screen, corner + p.at) == p.colour; });
        },
        probe::deadline_ms));
    for (const auto& p : pixels) EXPECT_EQ(pixel(screen, corner + p.at), p.colour) << p.what;
}

}  // namespace
