// On a real X server with a window manager, the program's windows as a user meets them:
// the editor opened from the main window takes the keyboard, a formula written with its
// own keys and typed on the keyboard is saved byte for byte in both files of the working
// directory, and the screen shows the editor's design colours.
#include <QTextEdit>
#include <algorithm>
#include <iterator>

#include "formula_editor/wzory.h"
#include "shell/program.h"
#include "support/na_ekranie.h"

namespace numerion::test {
namespace {

const auto* const wm = ::testing::AddGlobalTestEnvironment(new probe::WindowManager);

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
