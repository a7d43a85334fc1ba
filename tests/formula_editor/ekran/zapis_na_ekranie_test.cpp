// On a real X server with a window manager, the program's windows as a user meets them:
// the editor opened from the main window takes the keyboard, a formula written with its
// own keys and typed on the keyboard is saved byte for byte in both files of the working
// directory, and the screen shows the editor's design colours.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <iterator>

#include "formula_editor/wzory.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/window_manager.h"
#include "platform/qt/x11_probe.h"
#include "shell/program.h"
#include "support/katalog_roboczy.h"
#include "support/u16.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace numerion::test {
namespace {

using platform::qt::FormWindow;
using platform::qt::View;

const auto* const wm = ::testing::AddGlobalTestEnvironment(new probe::WindowManager);

class NaEkranie : public ::testing::Test {
protected:
    // The view comes after the windows, as in the program.
    static platform::Application& z_oknami(platform::Application& app) {
        set_decimal_separator(u',');
        dodaj_okna(app);
        return app;
    }
    // Waits, up to many seconds on a busy machine, until the condition holds.
    bool czekaj(const std::function<bool()>& warunek) {
        return QTest::qWaitFor(
            [&] {
                view.sync();
                return warunek();
            },
            probe::deadline_ms);
    }
    bool aktywne(platform::Form& f) {
        return czekaj([&] { return okno(f) && probe::active_window() == id(f); });
    }
    FormWindow* okno(platform::Form& f) { return view.window_of(f); }
    std::uint32_t id(platform::Form& f) { return static_cast<std::uint32_t>(okno(f)->winId()); }
    // A click in the middle of a control, through the X server as the pointer makes
    // it; done once the program has handled the release.
    void kliknij(const platform::Control& c) {
        const QPoint srodek = okno(c.form())->geometry().topLeft() +
                              QPoint(c.props().left + c.props().width / 2, c.props().top + c.props().height / 2);
        const int przed = wejscie_.zwolnienia;
        ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(srodek.x()), QString::number(srodek.y()), "click", "1"}))
            << s(c.name());
        ASSERT_TRUE(czekaj([&] { return wejscie_.zwolnienia > przed; })) << s(c.name());
    }
    // Typed on the keyboard: it goes to whichever window the system gave the keyboard;
    // done once the program has handled every key.
    void pisz(const char* znaki) {
        const QString tekst = QString::fromUtf8(znaki);
        const int przed = wejscie_.klawisze;
        ASSERT_TRUE(probe::xdotool({"type", "--delay", "40", tekst}));
        ASSERT_TRUE(czekaj([&] { return wejscie_.klawisze >= przed + tekst.size(); })) << znaki;
    }

    // Counts the mouse releases and the keys that type (not Shift and the like)
    // the program receives, so that a test knows when its input has been handled.
    struct Wejscie : QObject {
        int zwolnienia = 0, klawisze = 0;
        Wejscie() { qApp->installEventFilter(this); }
        ~Wejscie() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            // Counted at the window, which hands each event on to its widgets.
            if (!o->isWindowType()) return false;
            if (e->type() == QEvent::MouseButtonRelease) ++zwolnienia;
            if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) ++klawisze;
            return false;
        }
    };

    Wejscie wejscie_;
    KatalogRoboczy katalog_;
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    View view{z_oknami(app)};
};

TEST_F(NaEkranie, AFormulaWrittenWithTheEditorsKeysAndTheKeyboardIsSavedByteExact) {
    ASSERT_TRUE(probe::window_manager_running()) << "openbox did not start";
    program& glowne = app.get<program>();
    glowne.Show();
    ASSERT_TRUE(aktywne(glowne));
    kliknij(glowne.dodajwzór);
    wzory& edytor = app.get<wzory>();
    ASSERT_TRUE(czekaj([&] { return edytor.is_shown(); }));
    ASSERT_FALSE(glowne.is_shown());
    ASSERT_TRUE(aktywne(edytor)) << "the editor has the keyboard";
    EXPECT_EQ(okno(edytor)->geometry().topLeft(), okno(glowne)->geometry().topLeft());

    // The body from the keypad and the keyboard, the name from the keyboard once its box
    // is clicked; "=" and Enter change nothing.
    kliknij(edytor.tr[1]);   // SIN
    pisz("30*a");
    ASSERT_TRUE(czekaj([&] { return edytor.Text1.text_state() == u"SIN30*a"; }));
    kliknij(edytor.zn[6]);   // the root sign
    pisz("b=");
    ASSERT_TRUE(probe::xdotool({"key", "Return"}));
    kliknij(edytor.Text2);
    pisz("pole2");
    ASSERT_TRUE(czekaj([&] { return edytor.Text2.text_state() == u"pole2"; }));
    kliknij(edytor.cy[10]);
    EXPECT_EQ(s(edytor.Text1.text_state()), "SIN30*aÖb");
    EXPECT_EQ(s(edytor.Text2.text_state()), "pole20");
    auto* nazwa = qobject_cast<QTextEdit*>(view.widget_of(edytor.Text2));
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->toPlainText(), QStringLiteral("pole20"));

    kliknij(edytor.zapisz);
    ASSERT_TRUE(czekaj([] { return KatalogRoboczy::bajty("nazwy.txt") != "<brak>"; }));
    EXPECT_EQ(KatalogRoboczy::bajty("nazwy.txt"), "pole20\r\n");
    EXPECT_EQ(KatalogRoboczy::bajty("wzory.txt"), "SIN30*a\xd6" "b\r\n");
    kliknij(edytor.kasujc);
    kliknij(edytor.cy[1]);   // the name box is still the marked one
    ASSERT_TRUE(czekaj([&] { return edytor.Text2.text_state() == u"1"; }));
    kliknij(edytor.oblicz);  // "ZAPISZ"
    ASSERT_TRUE(czekaj([] { return KatalogRoboczy::bajty("nazwy.txt").size() > 8; }));
    EXPECT_EQ(KatalogRoboczy::bajty("nazwy.txt"), "pole20\r\n1\r\n");
    EXPECT_EQ(KatalogRoboczy::bajty("wzory.txt"), "SIN30*a\xd6" "b\r\n\r\n");
    EXPECT_EQ(s(edytor.blad.Caption()), "");

    kliknij(edytor.powrot);
    ASSERT_TRUE(czekaj([&] { return glowne.is_shown(); }));
    EXPECT_FALSE(edytor.is_shown());
    EXPECT_TRUE(aktywne(glowne)) << "and back to the main window";
    EXPECT_EQ(app.handler_errors(), 0);
}

// A few pixels of the editor against its design colours.
TEST_F(NaEkranie, TheEditorShowsItsDesignColours) {
    ASSERT_TRUE(probe::window_manager_running()) << "openbox did not start";
    program& glowne = app.get<program>();
    glowne.Show();
    ASSERT_TRUE(aktywne(glowne));
    glowne.dodajwzór_Click();
    wzory& e = app.get<wzory>();
    ASSERT_TRUE(aktywne(e));
    const QColor white(255, 255, 255), grey(0xB7, 0xB7, 0xB7), dark(0x40, 0x40, 0x40), shadow(0x80, 0x80, 0x80);
    const struct {
        int x, y;
        QColor kolor;
        const char* co;
        bool ten = true;  // false: any colour but this one
    } piksele[] = {{104 + 3, 436 + 3, grey, "digit key's face"},
                   {104, 436, white, "its raised edge"},
                   {400, 186, white, "white line over the message label"},
                   {300, 204, shadow, "the body's heading"},
                   {300, 265, white, "the body box"},
                   {20, 333, grey, "the window's back colour"},
                   {122, 495, shadow, "idle value box: sunken border"},
                   {123, 496, dark, "idle value box: its inner line"},
                   {130, 505, white, "and greyed, as it is disabled", false}};
    auto zgodny = [&](const QImage& ekran, const auto& p) {
        return (ekran.pixelColor(okno(e)->geometry().topLeft() + QPoint(p.x, p.y)) == p.kolor) == p.ten;
    };
    // The main window stood at the same place in the same grey: wait until the editor is drawn.
    EXPECT_TRUE(czekaj([&] {
        const QImage ekran = probe::screen();
        return std::all_of(std::begin(piksele), std::end(piksele), [&](const auto& p) { return zgodny(ekran, p); });
    }));
    const QImage ekran = probe::screen();
    for (const auto& p : piksele) EXPECT_TRUE(zgodny(ekran, p)) << p.co;
}

}  // namespace
}  // namespace numerion::test
