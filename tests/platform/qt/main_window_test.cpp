// The real main window on the offscreen platform: typed keys build the expression and
// Enter shows the result, and nothing else takes the keys on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QWindow>
#include <QTest>
#include <QTextEdit>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "windows/okna.h"
#include "shell/program.h"
#include "tool_windows/dziel.h"
#include "text/liczby.h"

namespace {

using namespace platform;

TEST(MainWindowOnScreen, TypingTwoPlusThreeTimesFourShowsFourteen) {
    numerion::set_decimal_separator(u',');
    FakeServices fakes;
    Application app{fakes.services()};
    numerion::dodaj_okna(app);
    qt::View view{app};
    auto& p = app.get<numerion::program>();
    p.Show();
    view.sync();
    qt::FormWindow* window = view.window_of(p);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    view.sync();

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

// Right after the window is shown, before any click, Ctrl+V pastes into the
// expression box: the model gives the box the keyboard at the show, and Qt's
// focus follows it once the window becomes active. The keys go to the window
// as the window system delivers them, to whichever widget Qt has focused; so
// after F2 and after F1 back.
TEST(MainWindowOnScreen, CtrlVRightAfterTheShowPastesIntoTheFirstBox) {
    numerion::set_decimal_separator(u',');
    FakeServices fakes;
    Application app{fakes.services()};
    numerion::dodaj_okna(app);
    qt::View view{app};
    QGuiApplication::clipboard()->setText(QStringLiteral("125"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("125")) GTEST_SKIP() << "no clipboard here";
    auto& p = app.get<numerion::program>();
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

}  // namespace
