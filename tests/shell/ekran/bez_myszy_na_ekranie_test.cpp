// On a real X server under openbox, with the keyboard alone (xdotool keys, nothing
// else): a graph drawn and its window closed, a pressure converted, a formula saved,
// the equation window's first key pressed at once, the description window closed by
// the window manager's Alt+F4.
// At every step the keys are where the user sees them: the model's focus and Qt's.
#include <QApplication>
#include <QImage>

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "tool_windows/row.h"
#include "shell/informacje.h"
#include "shell/program.h"
#include "support/na_ekranie.h"

namespace numerion::test {
namespace {

const auto* const wm = ::testing::AddGlobalTestEnvironment(new probe::WindowManager);

class BezMyszyNaEkranie : public NaEkranie {
protected:
    program& glowne() { return app.get<program>(); }
    void SetUp() override {
        ASSERT_TRUE(probe::window_manager_running()) << "openbox did not start";
        glowne().Show();
        ASSERT_TRUE(aktywne(glowne()));
    }
};

TEST_F(BezMyszyNaEkranie, AGraphIsDrawnAndItsWindowClosed) {
    tab_do(glowne().wykresyq, true);
    klawisz("space");
    wykresy& w = app.get<wykresy>();
    ASSERT_TRUE(aktywne(w)) << "the graph window has the keyboard";
    ASSERT_EQ(w.focused(), &w.T1);
    pisz("-1");
    tab_do(w.T2);
    pisz("3.3");
    ASSERT_EQ(s(w.T1.text_state()), "-1");
    ASSERT_EQ(s(w.T2.text_state()), "3.3");
    tab_do(w.rysuj);
    klawisz("space");
    ASSERT_TRUE(czekaj([&] { return w.x1.text_state() == u"3,3"; }));
    // y = -x + 3.3 passes (0, 3.3): a pixel of the line on the screen.
    const QPoint na_linii = okno(w)->geometry().topLeft() + QPoint(533, 283);
    EXPECT_TRUE(czekaj([&] { return probe::screen().pixelColor(na_linii) == QColor(Qt::black); }));
    tab_do(w.koniec, true);
    klawisz("space");
    ASSERT_TRUE(czekaj([&] { return !w.is_shown(); }));
    EXPECT_TRUE(aktywne(glowne())) << "the keys are back in the main window";
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(BezMyszyNaEkranie, OneBarIsConvertedToAtmospheres) {
    tab_do(glowne().jednostkiq, true);
    klawisz("Return");
    jednostki& w = app.get<jednostki>();
    ASSERT_TRUE(aktywne(w));
    ASSERT_EQ(w.focused(), &w.ilosc1);
    pisz("1");
    tab_do(w.wybor);
    klawisz("Down");  // the first kind: pressure
    ASSERT_EQ(s(w.wybor.text_state()), "ciśnienie");
    tab_do(w.jednostka1);
    for (int i = 0; i < 3; ++i) klawisz("Down");
    ASSERT_EQ(s(w.jednostka1.text_state()), "bar [bar]");
    tab_do(w.jednostka2);
    klawisz("Down");
    ASSERT_EQ(s(w.jednostka2.text_state()), "atmosfera fizyczna [atm]");
    tab_do(w.oblicz);
    klawisz("Return");
    EXPECT_TRUE(czekaj([&] { return w.ilosc2.text_state() == u"0,986923266716013"; }));
    EXPECT_EQ(w.focused(), &w.oblicz);
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(BezMyszyNaEkranie, AnOwnFormulaIsSaved) {
    tab_do(glowne().dodajwzór);
    klawisz("space");
    wzory& e = app.get<wzory>();
    ASSERT_TRUE(aktywne(e));
    pisz("2*a");
    tab_do(e.Text2);
    pisz("pole");
    ASSERT_EQ(s(e.Text1.text_state()), "2*a");
    ASSERT_EQ(s(e.Text2.text_state()), "pole");
    tab_do(e.zapisz, true);
    klawisz("space");
    EXPECT_TRUE(czekaj([] { return KatalogRoboczy::bajty("wzory.txt") == "2*a\r\n"; }));
    EXPECT_EQ(KatalogRoboczy::bajty("nazwy.txt"), "pole\r\n");
    EXPECT_EQ(app.handler_errors(), 0);
}

// The equation window opens with the keys on its first key, where its mark shows, so
// Space at once opens the menu.
TEST_F(BezMyszyNaEkranie, F4ThenSpaceOpensTheEquationWindowsMenu) {
    klawisz("F4");
    row& r = app.get<row>();
    ASSERT_TRUE(aktywne(r));
    ASSERT_EQ(r.focused(), &r.menu);
    ASSERT_TRUE(czekaj([&] { return QGuiApplication::focusObject() == view.widget_of(r.menu); }));
    klawisz("space");
    EXPECT_TRUE(czekaj([&] {
        return app.open_popup() == &app.get<glowne_menu>().menu && QApplication::activePopupWidget() != nullptr;
    }));
    klawisz("Escape");
    EXPECT_TRUE(czekaj([&] { return !app.open_popup() && QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(app.handler_errors(), 0);
}

// The window manager's close (Alt+F4, which openbox takes) closes the description window
// as its close key does, and the keys are back in the main window.
TEST_F(BezMyszyNaEkranie, AltF4ClosesTheDescriptionWindow) {
    tab_do(glowne().menu);
    klawisz("space");
    ASSERT_TRUE(czekaj([&] { return QApplication::activePopupWidget() != nullptr; }));
    klawisz("Down");    // "opis"
    klawisz("Return");
    platform::Form& opis = app.form(u"opis_p");
    ASSERT_TRUE(aktywne(opis));
    ASSERT_TRUE(probe::xdotool({"key", "alt+F4"}));
    EXPECT_TRUE(czekaj([&] { return !opis.is_shown(); }));
    EXPECT_TRUE(aktywne(glowne()));
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(app.handler_errors(), 0);
}

}  // namespace
}  // namespace numerion::test
