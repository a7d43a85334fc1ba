// The view on the offscreen platform: forms become frameless windows, the
// user's input reaches the model through its pipeline, and the model's state
// is what is shown.
#include "platform/qt/view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"

namespace {

using namespace platform;

namespace design {
// The tests read left and top at 15 units to a pixel: 1500 and 750 put the window at (100, 50).
// Width and height come out as 667 by 667 pixels. key_preview set is what routes typed characters
// through Form_KeyPress first.
inline const FormDesign okno{.name = u"okno", .left = 1500, .top = 750, .width = 667, .height = 667,
                             .key_preview = true, .back_colour = rgb(0xB7, 0xB7, 0xB7)};
// The first Tab stop: a shown, activated window gives this box Qt's focus before any click.
inline const Design Text1{.name = u"Text1", .left = 64, .top = 222, .width = 536, .height = 84,
                          .font = {u"Verdana", 12, true}};
inline const Design oblicz{.name = u"oblicz", .left = 288, .top = 436, .width = 87, .height = 27,
                           .caption = u"="};
// Drawn in Webdings, the "r" caption is expected to appear on the button as "✕" (see
// ASymbolRunIsDrawnAsTheRootSign).
inline const Design koniec{.name = u"koniec", .left = 312, .top = 622, .width = 43, .height = 35,
                           .caption = u"r", .font = {u"Webdings", 18, true}};
// root and root_unicode are a pair: the Symbol-font "Ö" must paint pixel for pixel like the "√" of
// the ordinary face beside it.
inline const Design root{.name = u"root", .left = 10, .top = 300, .width = 40, .height = 40,
                         .caption = u"Ö", .font = {u"Symbol", 18, true}};
inline const Design root_unicode{.name = u"root_unicode", .left = 60, .top = 300, .width = 40, .height = 40,
                                 .caption = u"√", .font = {u"Verdana", 18, true}};
inline const Design Label1{.name = u"Label1", .left = 100, .top = 500, .width = 100, .height = 30,
                           .caption = u"etykieta"};
// Due every 50 clock units; TheViewFiresTheModelsTimersWhenDue moves the fake clock to 60, so
// exactly one tick is due.
inline const Design zegar{.name = u"zegar", .interval = 50};
// border = false makes this the flat key, painted in the window's own grey until it is held down.
inline const Design litera{.name = u"litera", .left = 400, .top = 500, .width = 22, .height = 21,
                           .caption = u"a", .back_colour = rgb(0xB7, 0xB7, 0xB7), .border = false};
}  // namespace design

// Closing it ends the whole program (CloseBehaviour::ends_program), which
// TheCloseKeyEndsTheProgramAndEveryWindowGoes relies on; Form_Load's make_round gives the window
// its elliptical mask.
class okno : public RoundWindow {
public:
    explicit okno(Application& app) : RoundWindow(app, design::okno, CloseBehaviour::ends_program) {
        // Each click is counted and writes "=" at the box's selection, so three presses leave
        // "===" in an empty box.
        oblicz.Click = [this] {
            ++clicks;
            Text1.set_SelText(u"=");
        };
        // This window ends the program on close, so this click also ends the application.
        koniec.Click = [this] { close_window(); };
        zegar.Tick = [this] { ++ticks; };
    }
    RichTextBox Text1{*this, design::Text1};
    Button oblicz{*this, design::oblicz};
    Button koniec{*this, design::koniec};
    Button litera{*this, design::litera};
    Label root{*this, design::root};
    Label root_unicode{*this, design::root_unicode};
    Label Label1{*this, design::Label1};
    Timer zegar{*this, design::zegar};

    // Each KeyAscii the preview saw, recorded before it is rewritten; keys that bypass the preview
    // (paste, Tab, a key's Space) leave it unchanged.
    std::vector<int> previewed;
    int clicks = 0, ticks = 0;
    void Form_Load() override { make_round(); }
    // The preview turns x into y and cancels #.
    void Form_KeyPress(int& KeyAscii) override {
        // Recorded first, so "1x#2" is logged as '1','x','#','2' while the box gets "1y2" (the
        // zero cancels '#').
        previewed.push_back(KeyAscii);
        if (KeyAscii == 'x') KeyAscii = 'y';
        if (KeyAscii == '#') KeyAscii = 0;
    }
};

// Members are built in declaration order: the fakes before the application that takes their
// services, the form added to the application before the view is built over it.
struct ViewTest : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    okno& w = app.add<okno>();
    qt::View view{app};

    // The model's Show alone changes no widget; sync brings the Qt windows to the model's state.
    void show() {
        w.Show();
        view.sync();
    }
    // Null if the control's widget is not a QTextEdit.
    QTextEdit* text1() { return qobject_cast<QTextEdit*>(view.widget_of(w.Text1)); }
    void focus_text1() {
        // A real click inside the viewport, so focus arrives through Qt's input path rather than
        // being set on the model.
        QTest::mouseClick(text1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        view.sync();
    }
};

TEST_F(ViewTest, AShownFormIsAFramelessRoundWindowAtItsPlace) {
    EXPECT_EQ(view.window_of(w), nullptr) << "no window before the form is shown";
    show();
    qt::FormWindow* win = view.window_of(w);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(win->size(), QSize(667, 667));
    // From the design's 1500, 750 at 15 units a pixel.
    EXPECT_EQ(win->pos(), QPoint(100, 50));
    ASSERT_NE(win->windowHandle(), nullptr);
    // The ellipse make_round cuts over the whole 667-by-667 window.
    EXPECT_EQ(win->windowHandle()->mask(), QRegion(0, 0, 667, 667, QRegion::Ellipse));
    EXPECT_EQ(view.widget_of(w.oblicz)->focusPolicy(), Qt::TabFocus) << "keys take the keys from Tab, never a click";

    // 3000, 1500 units are (200, 100) pixels.
    w.Move(3000, 1500);
    view.sync();
    EXPECT_EQ(win->pos(), QPoint(200, 100));
    w.Hide();
    view.sync();
    EXPECT_FALSE(win->isVisible());
    // Unloading keeps the Qt window, hidden, for the next load.
    w.Unload();
    view.sync();
    EXPECT_FALSE(win->isVisible());
    w.Show();
    view.sync();
    EXPECT_EQ(view.window_of(w), win) << "the next load takes the same window, brought back to the design";
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->pos(), QPoint(100, 50));
}

TEST_F(ViewTest, TypingReachesTheModelThroughThePreview) {
    show();
    focus_text1();
    EXPECT_EQ(w.focused(), &w.Text1);
    for (char c : std::string("1x#2")) QTest::keyClick(text1(), c);
    EXPECT_EQ(w.Text1.text_state(), u"1y2");
    EXPECT_EQ(w.previewed, (std::vector<int>{'1', 'x', '#', '2'}));
    // BackSpace removes only the "2", leaving the caret at the end, position 2.
    QTest::keyClick(text1(), Qt::Key_Backspace);
    EXPECT_EQ(w.Text1.text_state(), u"1y");
    view.sync();
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("1y")) << "the box shows the model's text";
    EXPECT_EQ(text1()->textCursor().position(), 2);
}

// A window opens with the keys on its first Tab stop, and Qt's focus with them.
TEST_F(ViewTest, KeysTypedRightAfterTheShowReachTheFirstStop) {
    show();
    qt::FormWindow* win = view.window_of(w);
    // Activation is asynchronous even offscreen; waiting for it is what makes the focus check
    // meaningful.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    EXPECT_EQ(QApplication::focusWidget(), text1());
    QTest::keyClick(win, '5');
    EXPECT_EQ(w.previewed, (std::vector<int>{'5'}));
    EXPECT_EQ(w.Text1.text_state(), u"5");
}

// A paste is one edit at the caret: no key reaches the preview or the filters,
// and a line break is dropped, not typed.
TEST_F(ViewTest, PasteIsOneEditWithNoKeyEvent) {
    show();
    focus_text1();
    QGuiApplication::clipboard()->setText(QStringLiteral("3x#4\n"));
    // Some platforms give no working clipboard; the test only runs where the text round-trips.
    if (QGuiApplication::clipboard()->text() != QStringLiteral("3x#4\n")) GTEST_SKIP() << "no clipboard here";
    w.previewed.clear();
    // Ctrl+V and Shift+Insert each paste "3x#4" with its line break dropped; the x stays an x
    // because no key passes the preview.
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.Text1.text_state(), u"3x#43x#4");
    EXPECT_EQ(w.previewed, std::vector<int>{});
    // Select it all, cut it: the clipboard has it, the box is empty, still no key.
    QTest::keyClick(text1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.Text1.text_state(), u"");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3x#43x#4"));
    // Ctrl+A arrives as the control character 1.
    EXPECT_EQ(w.previewed, std::vector<int>{1}) << "Ctrl+A is a key; the cut is not";
}

TEST_F(ViewTest, ShiftWithTheArrowsSelectsAndTabMovesTheFocus) {
    show();
    focus_text1();
    for (char c : std::string("12345")) QTest::keyClick(text1(), c);
    // From the caret at 5, two Shift+Left steps select 3..5 ("45") with the caret at 3.
    QTest::keyClick(text1(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(text1(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(w.Text1.sel_start_state(), 3);
    EXPECT_EQ(w.Text1.sel_length_state(), 2);
    view.sync();
    EXPECT_EQ(text1()->textCursor().selectedText(), QStringLiteral("45"));
    EXPECT_EQ(text1()->textCursor().position(), 3) << "the caret at the moving end";
    QTest::keyClick(text1(), Qt::Key_Tab);
    EXPECT_EQ(w.focused(), &w.oblicz) << "the next Tab stop: a key";
    QTest::keyClick(view.widget_of(w.oblicz), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w.focused(), &w.Text1) << "and back";
    // The last previewed key is still the typed '5': neither Tab nor Shift+Tab reached the
    // preview.
    EXPECT_EQ(w.previewed.back(), '5') << "Tab is no typed character";
}

// Tab gives a key Qt's focus, and the key shows it with a dotted mark inside its face;
// Space and Enter press it once and type nothing. A click on a key presses it and
// leaves the keys in the box.
TEST_F(ViewTest, AKeyReachedWithTabShowsItsMarkAndSpaceOrEnterPressesItOnce) {
    show();
    view.window_of(w)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.window_of(w)));
    focus_text1();
    auto* key = qobject_cast<QPushButton*>(view.widget_of(w.oblicz));
    ASSERT_NE(key, nullptr);
    // The face colour, sampled mid-width before the key has focus, so no focus mark can be under
    // it.
    const QColor face = key->grab().toImage().pixelColor(key->width() / 2, 4);
    QTest::mouseClick(key, Qt::LeftButton);
    view.sync();
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), text1()) << "the click left the keys in the box";
    EXPECT_EQ(w.focused(), &w.Text1);

    QTest::keyClick(text1(), Qt::Key_Tab);
    view.sync();
    ASSERT_EQ(QApplication::focusWidget(), key);
    // Every other pixel along the mark's top, in the caption's colour, on the face.
    const QImage shot = key->grab().toImage();
    // Row 3 from x = 3 to width − 4; for a key 87 wide that is 81 pixels, expected as 41 dots and
    // 40 gaps, ±1 each.
    const int y = 3, from = 3, to = key->width() - 4;
    int dots = 0, gaps = 0;
    for (int x = from; x <= to; ++x) (shot.pixelColor(x, y) == face ? gaps : dots) += 1;
    EXPECT_NEAR(dots, (to - from + 2) / 2, 1) << "a dotted line inside the face";
    EXPECT_NEAR(gaps, (to - from + 1) / 2, 1);

    const auto previewed = w.previewed.size();
    // Space's press and release together must count as one click.
    QTest::keyClick(key, Qt::Key_Space);
    view.sync();
    EXPECT_EQ(w.clicks, 2) << "pressed once, not again on the release";
    QTest::keyClick(key, Qt::Key_Return);
    view.sync();
    EXPECT_EQ(w.clicks, 3);
    // Held down, the key repeats; the press does not.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(key, &repeat);
    view.sync();
    EXPECT_EQ(w.clicks, 3);
    EXPECT_EQ(w.previewed.size(), previewed) << "the window saw neither key";
    EXPECT_EQ(w.Text1.text_state(), u"===");
    EXPECT_EQ(QApplication::focusWidget(), key) << "the key keeps the keys";
    QTest::keyClick(key, Qt::Key_Tab);
    view.sync();
    // Once focus moves on, the sampled mark pixel returns to the face colour.
    EXPECT_EQ(key->grab().toImage().pixelColor(from, y), face) << "no mark once the keys have gone";
}

TEST_F(ViewTest, AClickOnAKeyRunsItsHandler) {
    show();
    auto* key = qobject_cast<QPushButton*>(view.widget_of(w.oblicz));
    ASSERT_NE(key, nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.Text1.text_state(), u"=");
    view.sync();
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("="));
}

TEST_F(ViewTest, AKeyDesignedFlatShowsAnEdgeOnlyWhileHeldDown) {
    show();
    auto* flat = qobject_cast<QPushButton*>(view.widget_of(w.litera));
    auto* raised = qobject_cast<QPushButton*>(view.widget_of(w.oblicz));
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(raised, nullptr);
    const QColor face(0xB7, 0xB7, 0xB7), white(255, 255, 255);
    // Pixel (0, 0) lies on the key's edge: white for a raised key, the face grey for a flat one.
    EXPECT_EQ(raised->grab().toImage().pixelColor(0, 0), white) << "a key's raised edge";
    EXPECT_EQ(flat->grab().toImage().pixelColor(0, 0), face) << "no edge on a flat key";
    flat->setDown(true);
    EXPECT_NE(flat->grab().toImage().pixelColor(0, 0), face) << "a held flat key shows it is pressed";
}

TEST_F(ViewTest, ASymbolRunIsDrawnAsTheRootSign) {
    show();
    // The model text keeps its "Ö"; marking that character in Symbol makes the view show it as
    // "√".
    w.Text1.set_Text(u"2Ö9");
    w.Text1.set_SelStart(1);
    w.Text1.set_SelLength(1);
    w.Text1.set_SelFontName(u"Symbol");
    view.sync();
    EXPECT_EQ(w.Text1.text_state(), u"2Ö9") << "the model keeps its letter";
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral(u"2√9"));
    // A Symbol "Ö" paints exactly as a "√" in the ordinary face.
    auto* symbol = qobject_cast<QLabel*>(view.widget_of(w.root));
    auto* unicode = qobject_cast<QLabel*>(view.widget_of(w.root_unicode));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->text(), QStringLiteral(u"√"));
    EXPECT_EQ(symbol->grab().toImage(), unicode->grab().toImage());
    EXPECT_EQ(qobject_cast<QPushButton*>(view.widget_of(w.koniec))->text(), QStringLiteral(u"✕"));
}

// On the offscreen platform there is no window manager, so the window moves itself: 10, 5 pixels
// of pointer travel become 150, 75 units and the window lands at (110, 55).
TEST_F(ViewTest, DraggingTheBackgroundMovesTheWindowByHandWithoutAWindowManager) {
    show();
    qt::FormWindow* win = view.window_of(w);
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(win, QPoint(310, 25));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(310, 25));
    EXPECT_EQ(w.Left(), 1500 + 150);
    EXPECT_EQ(w.Top(), 750 + 75);
    view.sync();
    EXPECT_EQ(win->pos(), QPoint(110, 55));
    // A press on a label is the label's: no drag.
    QWidget* label = view.widget_of(w.Label1);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(label, QPoint(50, 20));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(w.Left(), 1500 + 150);
}

// With a window manager the drag is handed over only while the button is
// still held: a click whose release is already queued must not leave the
// window following the pointer.
TEST_F(ViewTest, OnlyAMovementWithTheButtonHeldHandsTheDragToTheWindowManager) {
    show();
    qt::FormWindow* win = view.window_of(w);
    int handed_over = 0;
    // system_move is a shared hook; the stub counts hand-overs and reports success, and the real
    // one is put back at the end.
    auto& start_move = qt::FormWindow::system_move();
    const auto real = start_move;
    start_move = [&](qt::FormWindow&, QPoint) { ++handed_over; return true; };
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(handed_over, 0) << "a click";
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(300, 20));
    // A move that reports the left button still held; sent twice, it must hand over only once,
    // after which the model's own drag is off.
    QMouseEvent held(QEvent::MouseMove, QPointF(305, 22), win->mapToGlobal(QPointF(305, 22)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win, &held);
    QApplication::sendEvent(win, &held);
    EXPECT_EQ(handed_over, 1) << "a drag, handed over once";
    EXPECT_FALSE(w.drag_state().przeciaganie) << "the window manager moves it now";
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(305, 22));
    start_move = real;
}

TEST_F(ViewTest, ReleasingAnyButtonEndsTheDrag) {
    show();
    qt::FormWindow* win = view.window_of(w);
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_TRUE(w.drag_state().przeciaganie);
    // The right button goes down and up while the left stays held; that release alone ends the
    // drag, so the next move shifts nothing.
    QMouseEvent right_down(QEvent::MouseButtonPress, QPointF(300, 20), win->mapToGlobal(QPointF(300, 20)),
                           Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(win, &right_down);
    QMouseEvent right_up(QEvent::MouseButtonRelease, QPointF(300, 20), win->mapToGlobal(QPointF(300, 20)),
                         Qt::RightButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win, &right_up);
    EXPECT_FALSE(w.drag_state().przeciaganie);
    QTest::mouseMove(win, QPoint(330, 40));
    EXPECT_EQ(w.Left(), 1500) << "the left button still held drags no more";
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(330, 40));
}

TEST_F(ViewTest, TheDrawingSurfaceIsPaintedFromItsPicture) {
    show();
    Surface& s = w.surface();
    // A red path 100,400 → 200,400 → 250,410; (150, 400) lies on the first segment, (150, 405)
    // beside it on the grey background.
    s.set_ForeColor(rgb(255, 0, 0));
    s.set_pen(100, 400);
    s.line_to(200, 400);
    s.line_to(250, 410);
    // surface_changed marks the picture for repainting; without it sync has nothing new to draw.
    w.surface_changed();
    view.sync();
    QImage shot = view.window_of(w)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(150, 400), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(250, 410), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(150, 405), QColor(0xB7, 0xB7, 0xB7));
    s.Cls();
    w.surface_changed();
    view.sync();
    shot = view.window_of(w)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(150, 400), QColor(0xB7, 0xB7, 0xB7)) << "a cleared surface shows nothing";
}

TEST_F(ViewTest, TheViewFiresTheModelsTimersWhenDue) {
    show();
    fakes.clock.set(60);
    view.sync();
    // The tick is delivered through the event loop, so the test waits up to 5 seconds; exactly one
    // tick, since one interval has passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.ticks > 0; }, 5000));
    EXPECT_EQ(w.ticks, 1);
}

TEST_F(ViewTest, TheCloseKeyEndsTheProgramAndEveryWindowGoes) {
    show();
    // One click closes the window, ends the application, and records one end in the fake
    // program_end.
    QTest::mouseClick(view.widget_of(w.koniec), Qt::LeftButton);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(fakes.program_end.ends, 1);
    EXPECT_FALSE(view.window_of(w)->isVisible());
}

}  // namespace
