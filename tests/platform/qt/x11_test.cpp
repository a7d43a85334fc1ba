// On a real X server: the round windows are cut to their ellipse, so what
// lies behind shows in the corners, and they stay out of the taskbar while
// the taskbar window does not; a mouse selection is offered to the desktop as
// the box's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <string>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/x11.h"
#include "repeated.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "text/liczby.h"
#include "windows/okna.h"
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

// The document position where a position of the box's text shows: a long
// text is held in blocks, whose separators are none of its characters.
int in_document(const QTextDocument& d, int at) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const int length = b.length() - 1;
        if (at < length || !b.next().isValid()) return b.position() + at;
        at -= length;
    }
    return at;
}

// A selection made with the mouse is the desktop's selection, which a middle
// click pastes: the box's text as a copy gives it, the letters a sign font
// shows as others as they are typed, and no separator of the blocks a long
// text is held in.
TEST(X11, AMouseSelectionIsOfferedAsTheBoxsText) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    numerion::set_decimal_separator(u',');
    FakeServices fakes;
    Application app{fakes.services()};
    numerion::dodaj_okna(app);
    qt::View view{app};
    Form& form = app.form(u"program");
    form.Show();
    view.sync();
    RichTextBox* box = nullptr;
    for (Control* c : form.controls())
        if (c->name() == u"Text1") box = static_cast<RichTextBox*>(c);
    ASSERT_NE(box, nullptr);
    auto* edit = qobject_cast<QTextEdit*>(view.widget_of(*box));
    struct Case {
        const char* what;
        std::u16string text;
        int from, to;  // from the start of the second block, or of the text when it has one
    };
    const Case cases[] = {
        {"digits and operators across a block boundary", repeated(u"12345+678*9-", 20000), -40, 40},
        {"a function and PI across a block boundary", repeated(u"SIN(45)*COS(3,5)+ATAN(PI)/7^2-", 20000), -40, 40},
        {"a function and PI", u"2*SIN(PI/2)+ATAN(PI)", 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->set_Text(c.text);
        box->SetFocus();
        view.sync();
        const QTextDocument& doc = *edit->document();
        const int origin = doc.blockCount() > 1 ? doc.begin().next().position() - 1 : 0;
        const int from = origin + c.from, to = origin + c.to;
        // The box scrolled so that the line of `from` shows, then that of `to` below it.
        box->user_select(from, 0);
        view.sync();
        box->user_select(to, 0);
        view.sync();
        QWidget& area = *edit->viewport();
        auto point = [&](int at) {
            QTextCursor cur(edit->document());
            cur.setPosition(in_document(doc, at));
            return edit->cursorRect(cur).center() + QPoint(2, 0);
        };
        auto mouse = [&](QEvent::Type type, QPoint at) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, at, area.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
            QApplication::sendEvent(&area, &e);
            view.sync();
        };
        const QPoint start = point(from), end = point(to);
        ASSERT_TRUE(area.rect().contains(start) && area.rect().contains(end)) << "both ends show" << start.x() << "," << start.y() << " " << end.x() << "," << end.y() << " in " << area.width() << "x" << area.height();
        mouse(QEvent::MouseButtonPress, start);
        mouse(QEvent::MouseMove, (start + end) / 2);
        mouse(QEvent::MouseMove, end);
        mouse(QEvent::MouseButtonRelease, end);
        ASSERT_EQ(box->sel_start_state(), from);
        ASSERT_EQ(box->sel_length_state(), to - from) << "the mouse selected";
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection),
                  QString::fromStdU16String(box->text_state().substr(static_cast<std::size_t>(from),
                                                                     static_cast<std::size_t>(to - from))));
    }
}

}  // namespace
