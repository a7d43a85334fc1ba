// On a real X server, the whole program's windows as a user meets them: the editor opened
// from the main window, a formula written with its own keys and the keyboard, saved, and
// found byte for byte in both files of the working directory.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include "formula_editor/wzory.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "shell/program.h"
#include "support/katalog_roboczy.h"
#include "support/u16.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace numerion::test {
namespace {

using platform::qt::FormWindow;
using platform::qt::View;

class NaEkranie : public ::testing::Test {
protected:
    // The view comes after the windows, as in the program.
    static platform::Application& z_oknami(platform::Application& app) {
        set_decimal_separator(u',');
        dodaj_okna(app);
        return app;
    }
    // Shows the form's window and makes it the active one, as a click on it would.
    FormWindow* aktywne(platform::Form& f) {
        view.sync();
        FormWindow* okno = view.window_of(f);
        if (!okno) return nullptr;
        if (!QTest::qWaitForWindowExposed(okno)) return nullptr;
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno)) return nullptr;
        return okno;
    }
    void kliknij(const platform::Control& c) {
        QWidget* w = view.widget_of(c);
        ASSERT_NE(w, nullptr) << s(c.name());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        view.sync();
    }
    void pisz(FormWindow* okno, const char* znaki) {
        for (const char* c = znaki; *c; ++c) QTest::keyClick(okno, *c);
        view.sync();
    }

    KatalogRoboczy katalog_;
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    View view{z_oknami(app)};
};

TEST_F(NaEkranie, AFormulaTypedWithTheEditorsKeysIsSavedByteExactInBothFiles) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    program& glowne = app.get<program>();
    glowne.Show();
    ASSERT_NE(aktywne(glowne), nullptr);
    kliknij(glowne.dodajwzór);
    wzory& edytor = app.get<wzory>();
    ASSERT_TRUE(edytor.is_shown());
    ASSERT_FALSE(glowne.is_shown());
    FormWindow* okno = aktywne(edytor);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->pos(), QPoint(glowne.Left() / 15, glowne.Top() / 15));

    // The body from the keypad and the keyboard, the name from the keyboard once its box
    // is clicked.
    kliknij(edytor.tr[1]);       // SIN
    pisz(okno, "30*a");
    kliknij(edytor.zn[6]);       // the root sign
    pisz(okno, "b=\r");          // "=" and Enter change nothing
    kliknij(edytor.Text2);
    pisz(okno, "pole2");
    kliknij(edytor.cy[10]);
    EXPECT_EQ(s(edytor.Text1.text_state()), "SIN30*aÖb");
    EXPECT_EQ(s(edytor.Text2.text_state()), "pole20");
    auto* nazwa = qobject_cast<QTextEdit*>(view.widget_of(edytor.Text2));
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->toPlainText(), QStringLiteral("pole20"));

    kliknij(edytor.zapisz);
    EXPECT_EQ(KatalogRoboczy::bajty("nazwy.txt"), "pole20\r\n");
    EXPECT_EQ(KatalogRoboczy::bajty("wzory.txt"), "SIN30*a\xd6" "b\r\n");
    kliknij(edytor.kasujc);
    kliknij(edytor.cy[1]);       // the name box is still the marked one
    kliknij(edytor.oblicz);      // "ZAPISZ"
    EXPECT_EQ(KatalogRoboczy::bajty("nazwy.txt"), "pole20\r\n1\r\n");
    EXPECT_EQ(KatalogRoboczy::bajty("wzory.txt"), "SIN30*a\xd6" "b\r\n\r\n");
    EXPECT_EQ(s(edytor.blad.Caption()), "");

    kliknij(edytor.odswiez);
    EXPECT_EQ(edytor.wzory2.ListCount(), 2);
    kliknij(edytor.powrot);
    EXPECT_TRUE(glowne.is_shown());
    EXPECT_FALSE(edytor.is_shown());
    EXPECT_EQ(app.handler_errors(), 0);
}

}  // namespace
}  // namespace numerion::test
