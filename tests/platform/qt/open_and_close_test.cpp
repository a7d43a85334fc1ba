// The program's windows on the offscreen platform: each opens with Qt's focus, and so
// its focus mark, on the control that has the model's keys, so Space presses the key
// marked first; the window manager's close request and Escape close as the windows'
// own close keys do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "shell/informacje.h"
#include "shell/program.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

using namespace platform;

struct OpenAndClose : ::testing::Test {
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
