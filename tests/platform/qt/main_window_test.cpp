// The real main window on the offscreen platform: typed keys build the expression and
// Enter shows the result, and nothing else takes the keys on the way.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QTextEdit>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "windows/okna.h"
#include "shell/program.h"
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
    EXPECT_EQ(p.focused(), nullptr);
}

}  // namespace
