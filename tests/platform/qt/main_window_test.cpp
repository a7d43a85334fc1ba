// The real main window on the offscreen platform: typed keys build the expression and
// Enter shows the result, and nothing else takes the keys on the way; every window opens
// with the keys where its focus mark shows, and closes at the window manager's request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <cstdlib>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "windows/okna.h"
#include "shell/informacje.h"
#include "shell/program.h"
#include "tool_windows/dziel.h"
#include "text/liczby.h"

namespace {

using namespace platform;

// The program's windows, with the main window to be shown.
struct MainWindowOnScreen : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    struct Windows {  // added before the view that shows them
        explicit Windows(Application& app) {
            numerion::set_decimal_separator(u',');
            numerion::dodaj_okna(app);
        }
    } windows{app};
    qt::View view{app};
    numerion::program& p = app.get<numerion::program>();
    // Shows the main window and waits until it is the active window.
    qt::FormWindow* shown_active() {
        p.Show();
        view.sync();
        qt::FormWindow* window = view.window_of(p);
        if (!window) return nullptr;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return nullptr;
        view.sync();
        return window;
    }
};

TEST_F(MainWindowOnScreen, TypingTwoPlusThreeTimesFourShowsFourteen) {
    qt::FormWindow* window = shown_active();
    ASSERT_NE(window, nullptr);

    for (char c : std::string("2+3*4")) QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    view.sync();

    EXPECT_EQ(p.Text1.text_state(), u"2+3*4");
    EXPECT_EQ(p.Text2.text_state(), u"14");
    auto* result = qobject_cast<QTextEdit*>(view.widget_of(p.Text2));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toPlainText(), QStringLiteral("14"));
    // the catalog's list shows its own text, untouched by the typing
    EXPECT_EQ(p.wzory1.text_state(), u"wybierz wzór");
    EXPECT_EQ(p.focused(), &p.Text1) << "the expression box has had the keyboard since the show";
}

// The shown line of a position in a box of one paragraph, and where the line's text
// starts and ends.
struct ShownLine {
    int number, start, end;
};
ShownLine shown_line(QTextEdit& e, int at) {
    const QTextLine l = e.document()->begin().layout()->lineForTextPosition(at);
    return {l.lineNumber(), l.textStart(), l.textStart() + l.textLength()};
}

// A long expression shows on many lines of the expression box. The keys that go by
// lines, sent to the widget Qt has focused, land the model's caret where the box
// shows it, and with Shift select from the anchor.
TEST_F(MainWindowOnScreen, TheLineKeysMoveTheCaretByTheShownLines) {
    ASSERT_NE(shown_active(), nullptr);
    std::u16string expression;
    while (expression.size() < 2000) expression += u"12+345*";
    p.user_paste(&p.Text1, expression);
    view.sync();
    auto* edit = qobject_cast<QTextEdit*>(view.widget_of(p.Text1));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    const int n = static_cast<int>(expression.size());
    const int last = shown_line(*edit, n).number;
    const int page = edit->viewport()->height() / qRound(edit->document()->begin().layout()->lineAt(0).height());
    ASSERT_GE(last, 2 * page + 4) << "many more lines than the box shows";
    ASSERT_GE(page, 2);

    struct Seen {
        int anchor, caret, x;
        ShownLine line;
    };
    Seen was{};
    // One key: the model's caret and anchor are the box's, and in view.
    auto press = [&](int key, Qt::KeyboardModifiers mods) {
        const QTextCursor c = edit->textCursor();
        was = {c.anchor(), c.position(), edit->cursorRect().x(), shown_line(*edit, c.position())};
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
        view.sync();
        const QTextCursor now = edit->textCursor();
        EXPECT_EQ(now.position(), p.Text1.caret_state());
        EXPECT_EQ(now.anchor(), p.Text1.caret_state() == p.Text1.sel_start_state()
                                    ? p.Text1.sel_start_state() + p.Text1.sel_length_state()
                                    : p.Text1.sel_start_state());
        EXPECT_TRUE(edit->viewport()->rect().contains(edit->cursorRect())) << "the caret shows";
        return shown_line(*edit, now.position());
    };
    auto caret = [&] { return p.Text1.caret_state(); };
    auto anchor = [&] { return edit->textCursor().anchor(); };
    auto same_column = [&] { return std::abs(edit->cursorRect().x() - was.x) <= 10; };

    EXPECT_EQ(press(Qt::Key_Up, {}).number, last - 1);
    EXPECT_TRUE(same_column());
    for (int i = 0; i < 3; ++i) press(Qt::Key_Up, {});
    EXPECT_EQ(shown_line(*edit, caret()).number, last - 4);
    EXPECT_EQ(press(Qt::Key_Down, {}).number, last - 3);
    EXPECT_TRUE(same_column());
    const int from = caret();
    EXPECT_EQ(press(Qt::Key_Up, Qt::ShiftModifier).number, last - 4);
    EXPECT_EQ(anchor(), from);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(press(Qt::Key_Down, Qt::ShiftModifier).number, last - 2);
    EXPECT_EQ(anchor(), from) << "the anchor stays";
    EXPECT_TRUE(same_column());

    // The end of a line broken inside a word is where the next line starts; the keys
    // that follow still go from the line it ends.
    const ShownLine line = press(Qt::Key_Home, {});
    EXPECT_EQ(line.number, was.line.number) << "the start of the shown line";
    EXPECT_EQ(caret(), line.start);
    EXPECT_EQ(anchor(), caret()) << "the selection ends";
    press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(caret(), line.end) << "the end of the shown line";
    EXPECT_EQ(anchor(), line.start);
    press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(caret(), line.start);
    press(Qt::Key_End, {});
    EXPECT_EQ(caret(), line.end);
    EXPECT_EQ(anchor(), caret());
    press(Qt::Key_End, {});
    EXPECT_EQ(caret(), line.end) << "End again stays";
    {
        // The caret shows at the end of the line it ends, not at the start of the next:
        // a column of the text's colour as high as the line.
        const QTextLine ended = edit->document()->begin().layout()->lineAt(line.number);
        const QImage shot = edit->viewport()->grab().toImage();
        const int x = qRound(ended.cursorToX(line.end)), top = qRound(ended.y()) - edit->verticalScrollBar()->value();
        int dark = 0;
        for (int y = top; y < top + qRound(ended.height()); ++y) dark += qGray(shot.pixel(x, y)) < 128;
        EXPECT_GE(dark, qRound(ended.height()) - 1);
    }
    press(Qt::Key_Up, {});
    EXPECT_EQ(caret(), line.start) << "from the line it ends, to the end of the line above";
    press(Qt::Key_Home, {});
    EXPECT_EQ(caret(), edit->document()->begin().layout()->lineAt(line.number - 1).textStart());

    EXPECT_EQ(press(Qt::Key_PageUp, {}).number, line.number - 1 - page) << "a page is the lines the box shows";
    EXPECT_TRUE(same_column());
    EXPECT_EQ(press(Qt::Key_PageUp, {}).number, line.number - 1 - 2 * page);
    const int top = caret();
    EXPECT_EQ(press(Qt::Key_PageDown, Qt::ShiftModifier).number, line.number - 1 - page);
    EXPECT_EQ(press(Qt::Key_PageDown, Qt::ShiftModifier).number, line.number - 1);
    EXPECT_EQ(anchor(), top);
    EXPECT_EQ(press(Qt::Key_PageUp, {}).number, line.number - 1 - page);

    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(caret(), 0);
    press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(caret(), n);
    EXPECT_EQ(anchor(), 0);
    EXPECT_EQ(p.Text1.text_state(), expression) << "no key typed a character";
}

// Right after the window is shown, before any click, Ctrl+V pastes into the
// expression box: the model gives the box the keyboard at the show, and Qt's
// focus follows it once the window becomes active. The keys go to the window
// as the window system delivers them, to whichever widget Qt has focused; so
// after F2 and after F1 back.
TEST_F(MainWindowOnScreen, CtrlVRightAfterTheShowPastesIntoTheFirstBox) {
    QGuiApplication::clipboard()->setText(QStringLiteral("125"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("125")) GTEST_SKIP() << "no clipboard here";
    auto shown = [&](Form& f, Control& box) {
        view.sync();
        qt::FormWindow* window = view.window_of(f);
        EXPECT_TRUE(window && QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), view.widget_of(box)) << "Qt's focus is the model's";
        return window ? window->windowHandle() : nullptr;
    };
    auto paste = [&](QWindow* into) {
        QTest::keyClick(into, Qt::Key_V, Qt::ControlModifier);
        view.sync();
    };

    p.Show();
    QWindow* main = shown(p, p.Text1);
    ASSERT_NE(main, nullptr);
    paste(main);
    EXPECT_EQ(p.Text1.text_state(), u"125");

    QTest::keyClick(main, Qt::Key_F2);
    auto& dziel = app.get<numerion::dziel>();
    ASSERT_TRUE(dziel.is_shown());
    QWindow* tool = shown(dziel, dziel.liczba1);
    ASSERT_NE(tool, nullptr);
    paste(tool);
    EXPECT_EQ(dziel.liczba1.text_state(), u"125");

    QTest::keyClick(tool, Qt::Key_F1);
    ASSERT_TRUE(p.is_shown());
    main = shown(p, p.Text1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(p.Text1.text_state(), u"") << "a new load";
    paste(main);
    EXPECT_EQ(p.Text1.text_state(), u"125");
}

// The main menu without a mouse: Tab to its key, Space opens it at the key with its
// first item chosen, the arrows walk it, Enter picks and Escape closes it with the keys
// back on the key. A click on a keypad key presses it and leaves the keys in the box.
TEST_F(MainWindowOnScreen, AMenuOpenedFromTheKeyboardIsWalkedWithTheArrows) {
    qt::FormWindow* window = shown_active();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(view.widget_of(p.cy[1]), Qt::LeftButton);
    view.sync();
    EXPECT_EQ(p.Text1.text_state(), u"1");
    EXPECT_EQ(QApplication::focusWidget(), view.widget_of(p.Text1)) << "a click leaves the keys in the box";

    for (int i = 0; i < 5 && p.focused() != &p.menu; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        view.sync();
    }
    QWidget* key = view.widget_of(p.menu);
    ASSERT_EQ(QApplication::focusWidget(), key);
    auto open_menu = [&]() -> QMenu* {
        QTest::keyClick(key, Qt::Key_Space);
        view.sync();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        return menu;
    };
    QMenu* menu = open_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), key->mapToGlobal(QPoint(0, key->height()))) << "under its key";
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("strona internetowa"));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr && !app.open_popup(); }));
    view.sync();
    EXPECT_EQ(QApplication::focusWidget(), key) << "the keys are back where they were";
    EXPECT_EQ(p.focused(), &p.menu);

    menu = open_menu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("opis"));
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        view.sync();
        return app.form(u"opis_p").is_shown();
    }));
    EXPECT_FALSE(app.find(u"pomoc_p") && app.find(u"pomoc_p")->is_shown());
    EXPECT_EQ(app.handler_errors(), 0);
}

// Up and Down keep the column they started from: down onto a short last line and up
// again, the caret comes back to where it was.
TEST_F(MainWindowOnScreen, UpAndDownKeepTheirColumnAcrossAShorterLine) {
    ASSERT_NE(shown_active(), nullptr);
    auto* edit = qobject_cast<QTextEdit*>(view.widget_of(p.Text1));
    ASSERT_NE(edit, nullptr);
    std::u16string expression;
    while (expression.size() < 300) expression += u"12+345*";
    p.user_paste(&p.Text1, expression);
    view.sync();
    QTextLayout* layout = edit->document()->begin().layout();
    // One digit more at a time, until the last line holds only a few.
    for (int i = 0; i < 200 && layout->lineAt(layout->lineCount() - 1).textLength() > 2; ++i) {
        p.user_paste(&p.Text1, u"1");
        expression += u"1";
        view.sync();
    }
    const int last = layout->lineCount() - 1;
    ASSERT_GE(last, 2);
    const QTextLine above = layout->lineAt(last - 1), short_line = layout->lineAt(last);
    ASSERT_LT(short_line.naturalTextWidth() * 3, above.naturalTextWidth()) << "the last line is short";
    // A column on the line above that the short line does not reach.
    const int from = above.textStart() + above.textLength() * 2 / 3;
    p.Text1.user_select(from, 0);
    view.sync();
    QTest::keyClick(edit, Qt::Key_Down);
    view.sync();
    EXPECT_EQ(p.Text1.caret_state(), static_cast<int>(expression.size())) << "the end of the short line";
    QTest::keyClick(edit, Qt::Key_Up);
    view.sync();
    EXPECT_EQ(p.Text1.caret_state(), from) << "back in the column it left";
}

// Each window opens with Qt's focus, and so its focus mark, on the control that has the
// model's keys, so Space presses the key marked first; the window manager's close
// request and Escape close as the windows' own close keys do.
struct OpenAndClose : MainWindowOnScreen {
    // Shown afresh, as a user opens it; null when it never became the active window.
    qt::FormWindow* opened(Form& f) {
        f.Unload();
        f.Show();
        view.sync();
        qt::FormWindow* window = view.window_of(f);
        if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
        view.sync();
        return window;
    }
    Form& info(const char16_t* name) { return app.form(name); }
};

TEST_F(OpenAndClose, EachWindowOpensWithQtsFocusOnTheModelsKeys) {
    for (const char16_t* name : {u"program", u"dziel", u"systemy", u"row", u"statystyka", u"lpierwsze",
                                 u"wykresy", u"jednostki", u"kalkulator_maly", u"wzory", u"opis_p", u"pomoc_p",
                                 u"autor_p"}) {
        SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
        Form& f = app.form(name);
        qt::FormWindow* window = opened(f);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(f.focused(), nullptr) << "the keys are with nobody";
        EXPECT_EQ(QApplication::focusWidget(), view.widget_of(*f.focused())) << "the mark is where the keys are";
        f.Hide();
        view.sync();
    }
}

// Space at once presses the key marked first: the equation window's menu, an
// information window's close key.
TEST_F(OpenAndClose, SpaceAtOncePressesTheKeyMarkedFirst) {
    Form& row = app.form(u"row");
    ASSERT_NE(opened(row), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    view.sync();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu opened";
    EXPECT_EQ(app.open_popup(), &app.get<numerion::glowne_menu>().menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr && !app.open_popup(); }));
    row.Hide();

    Form& opis = info(u"opis_p");
    ASSERT_NE(opened(opis), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    view.sync();
    EXPECT_FALSE(opis.is_shown());
    EXPECT_EQ(app.handler_errors(), 0);
}

// A close request from outside, as the window manager sends it, and Escape.
TEST_F(OpenAndClose, TheWindowManagersCloseAndEscapeCloseAnInformationWindow) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close request");
        ASSERT_NE(opened(p), nullptr);
        Form& autor = info(u"autor_p");
        qt::FormWindow* window = opened(autor);
        ASSERT_NE(window, nullptr);
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
        view.sync();
        EXPECT_FALSE(autor.is_shown());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(p.is_shown()) << "only its own window";
        EXPECT_FALSE(app.ended());
    }
}

TEST_F(OpenAndClose, TheWindowManagersCloseOfTheMainWindowEndsTheProgram) {
    qt::FormWindow* window = opened(p);
    ASSERT_NE(window, nullptr);
    window->close();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(fakes.program_end.ends, 1);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
