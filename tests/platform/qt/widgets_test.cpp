// The widgets on the offscreen platform: a control that draws nothing has no
// widget until a change makes it draw, yet keeps its place and its mouse; a
// sync sets only what changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace {

using namespace platform;

constexpr Colour grey = rgb(0xB7, 0xB7, 0xB7), dark = rgb(0x40, 0x40, 0x40);

namespace design {
// The form's back colour is grey, so a label in grey with no caption draws nothing against it. Its
// place (1500, 750) comes back as the window's position (100, 50) at the end of the last test,
// fifteen design units to a pixel.
inline const FormDesign form{.name = u"okno", .left = 1500, .top = 750, .width = 400, .height = 400,
                             .back_colour = grey};
// Back to front: an inert label under a key, a label that draws, a hidden key.
inline const Design empty{.name = u"empty", .left = 10, .top = 10, .width = 100, .height = 30, .back_colour = grey};
// With no caption and no colour of its own, this label has no widget until set_BackColor gives it
// one.
inline const Design plain{.name = u"plain", .left = 10, .top = 60, .width = 100, .height = 30};
// Has a caption and a colour from the start, so its widget exists after the first sync; the late
// widgets are ordered against it.
inline const Design shown{.name = u"shown", .left = 10, .top = 110, .width = 100, .height = 30, .caption = u"a",
                          .back_colour = dark};
inline const Design twin{.name = u"twin", .left = 10, .top = 160, .width = 100, .height = 30, .caption = u"b",
                         .back_colour = dark};
// Overlaps the empty label, whose x runs from 10 to 110 while the key starts at 60, so the label's
// late widget must still stand under the key's.
inline const Design key{.name = u"key", .left = 60, .top = 10, .width = 100, .height = 30, .caption = u"=",
                        .back_colour = grey};
// Only get a tag set in the sync test, a change that puts nothing new on the screen.
inline const Design picture{.name = u"picture", .left = 200, .top = 200, .width = 50, .height = 50,
                            .picture = u"emblem"};
inline const Design line{.name = u"line", .fore_colour = dark, .x1 = 200, .y1 = 300, .x2 = 300, .y2 = 300};
// Invisible in the design, so it has no widget until set_Visible(true).
inline const Design hidden{.name = u"hidden", .left = 200, .top = 10, .width = 100, .height = 30,
                           .caption = u"ukryty", .visible = false};
}  // namespace design

class okno : public Form {
public:
    explicit okno(Application& app) : Form(app, design::form) {
        // Records the press in the label's own pixels: a press at window point (20, 25), with the
        // label at (10, 10), arrives as (10, 15).
        empty.MouseDown = [this](int, int, double x, double y) { label_downs.push_back({x, y}); };
        empty.Click = [this] { ++label_clicks; };
        hidden.Click = [this] { ++hidden_clicks; };
    }
    Label empty{*this, design::empty};
    Label plain{*this, design::plain};
    Label shown{*this, design::shown};
    Label twin{*this, design::twin};
    Button key{*this, design::key};
    Button hidden{*this, design::hidden};
    PictureBox picture{*this, design::picture};
    LineShape line{*this, design::line};
    std::vector<std::pair<double, double>> label_downs;
    int label_clicks = 0, hidden_clicks = 0, form_downs = 0;
    // Counts presses that reach the form; a press over the empty label must not land here.
    void Form_MouseDown(int, int, double, double) override { ++form_downs; }
};

// The members are built in order: the application, the form added to it, then the view over both.
// The constructor shows and syncs, so every control that draws has its widget before a test body
// runs.
struct WidgetsTest : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    okno& w = app.add<okno>();
    qt::View view{app};
    WidgetsTest() {
        w.Show();
        view.sync();
    }
    // Dereferences without a check; the form has a window once the constructor's show and sync
    // have run.
    qt::FormWindow& window() { return *view.window_of(w); }
    // Where a widget stands among its siblings, back (0) to front.
    int stacking_place(QWidget* widget) { return static_cast<int>(window().children().indexOf(widget)); }
};

TEST_F(WidgetsTest, AControlThatDrawsNothingHasNoWidgetUntilAChangeMakesItDraw) {
    EXPECT_EQ(view.widget_of(w.empty), nullptr) << "no caption, the form's colour";
    EXPECT_EQ(view.widget_of(w.plain), nullptr) << "no caption, no colour";
    EXPECT_EQ(view.widget_of(w.hidden), nullptr) << "never shown";
    ASSERT_NE(view.widget_of(w.shown), nullptr);
    ASSERT_NE(view.widget_of(w.key), nullptr);

    struct Change {
        const char* what;
        Control& control;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"a caption", w.empty, [&] { w.empty.set_Caption(u"teraz"); }},
        {"a colour of its own", w.plain, [&] { w.plain.set_BackColor(dark); }},
        {"shown", w.hidden, [&] { w.hidden.set_Visible(true); }},
    };
    // One sync after each change must make the widget, show it and place it at the design
    // rectangle, used as pixels.
    for (const Change& c : changes) {
        c.change();
        view.sync();
        QWidget* made = view.widget_of(c.control);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_TRUE(made->isVisible()) << c.what;
        EXPECT_EQ(made->geometry(), QRect(c.control.props().left, c.control.props().top, c.control.props().width,
                                          c.control.props().height))
            << c.what;
    }
    EXPECT_EQ(qobject_cast<QLabel*>(view.widget_of(w.empty))->text(), QStringLiteral("teraz"));
    // Made late, each stands where it would have stood from the start: labels
    // under the keys, in their order.
    EXPECT_LT(stacking_place(view.widget_of(w.empty)), stacking_place(view.widget_of(w.plain)));
    EXPECT_LT(stacking_place(view.widget_of(w.plain)), stacking_place(view.widget_of(w.shown)));
    EXPECT_LT(stacking_place(view.widget_of(w.empty)), stacking_place(view.widget_of(w.key)));
    // A click on the button made late reaches its Click handler, so the handler is wired to the
    // new widget.
    QTest::mouseClick(view.widget_of(w.hidden), Qt::LeftButton);
    EXPECT_EQ(w.hidden_clicks, 1);
}

TEST_F(WidgetsTest, TheMouseOverALabelThatDrawsNothingIsTheLabels) {
    // (20, 25) lies inside the empty label and left of the key, which begins at x 60.
    QTest::mousePress(&window(), Qt::LeftButton, {}, QPoint(20, 25));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, QPoint(20, 25));
    ASSERT_EQ(w.label_downs.size(), 1u);
    EXPECT_EQ(w.label_downs[0], (std::pair<double, double>{10, 15})) << "in the label's own pixels";
    EXPECT_EQ(w.label_clicks, 1);
    EXPECT_EQ(w.form_downs, 0) << "nor does a press there start a drag";
    // (300, 300) lies beyond every label, key and the picture box.
    QTest::mousePress(&window(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(w.form_downs, 1) << "the bare background is the form's";
}

TEST_F(WidgetsTest, ALabelInTheFormsColourGetsItsWidgetOverADrawing) {
    ASSERT_EQ(view.widget_of(w.empty), nullptr);
    // Once something is drawn on the form, a grey label must cover it, so it can no longer do
    // without a widget.
    w.surface().line_to(100, 100);
    w.surface_changed();
    view.sync();
    EXPECT_NE(view.widget_of(w.empty), nullptr) << "it hides what is drawn under it";
}

TEST_F(WidgetsTest, ASyncSetsOnlyWhatChanged) {
    std::map<QEvent::Type, int> seen;
    struct Counter : QObject {
        std::map<QEvent::Type, int>* seen;
        // Counts each event type and returns false, so every event still reaches the widget.
        bool eventFilter(QObject*, QEvent* e) override {
            ++(*seen)[e->type()];
            return false;
        }
    } counter;
    counter.seen = &seen;
    for (QWidget* child : window().findChildren<QWidget*>()) child->installEventFilter(&counter);

    // Events left over from the fixture's show are delivered first, then forgotten, so only the
    // sync below is counted.
    QApplication::processEvents();
    seen.clear();
    // Changes that change nothing on the screen.
    w.twin.set_Caption(u"b");
    for (Control* c : std::initializer_list<Control*>{&w.key, &w.picture, &w.line}) c->set_Tag(u"nic");
    view.sync();
    // A second sync with nothing new must also set nothing.
    view.sync();
    QApplication::processEvents();
    for (QEvent::Type t : {QEvent::PaletteChange, QEvent::FontChange, QEvent::ToolTipChange, QEvent::Move,
                           QEvent::Resize, QEvent::Show, QEvent::Paint})
        EXPECT_EQ(seen[t], 0) << "event " << t;

    // Twin keeps its caption and so its widget; only its palette should be set.
    w.twin.set_BackColor(grey);
    view.sync();
    EXPECT_EQ(seen[QEvent::PaletteChange], 1) << "only the label whose colour changed";
}

// A hidden form's window keeps its widgets for the next show but gives back
// its native window and backing store until then, loaded or not.
TEST_F(WidgetsTest, AnUnloadedFormsWindowGivesBackItsPixelsUntilItsNextLoad) {
    qt::FormWindow* win = &window();
    ASSERT_TRUE(win->testAttribute(Qt::WA_WState_Created));
    // Hiding drops the native window (WA_WState_Created cleared) while the form stays loaded.
    w.Hide();
    view.sync();
    EXPECT_FALSE(win->testAttribute(Qt::WA_WState_Created)) << "hidden but loaded";
    w.Show();
    view.sync();
    EXPECT_TRUE(win->testAttribute(Qt::WA_WState_Created));
    EXPECT_NE(view.widget_of(w.shown), nullptr) << "its widgets kept";
    // An unload also drops the QWindow handle.
    w.Unload();
    view.sync();
    EXPECT_FALSE(win->testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(win->windowHandle(), nullptr);
    w.Show();
    view.sync();
    // The same FormWindow object comes back on the next show, not a new one.
    ASSERT_EQ(view.window_of(w), win);
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->testAttribute(Qt::WA_WState_Created));
    EXPECT_NE(view.widget_of(w.shown), nullptr);
    EXPECT_EQ(win->pos(), QPoint(100, 50));
}

}  // namespace
