// The editor among the other windows: opened and left from the main window keeping both,
// the tool row and F-keys, the side keys, the windows it opens beside itself, the menu,
// the web pages, the drag and the close key.
#include "edytor.h"
#include "graphs_units/jednostki.h"
#include "small_calculator/kalkulator_maly.h"
#include "tool_windows/okno_narzedzia.h"
#include "shell/informacje.h"

namespace numerion::test {
namespace {

using Okno = Edytor;

// Each test drives the formula editor through the fixture's `drive` helpers and checks how it
// hands over to the other windows of the app, which persist from step to step. `e()` gives the
// editor and `glowne()` the main window. `powrot` hides the editor but keeps it loaded, so
// reopening shows the same boxes, category and marked box at the main window's place. Tool windows
// and the small calculator unload the editor, and its next opening starts with an empty body. The
// converter, graphs, menu and pages open beside the editor and leave it shown.
TEST_F(Okno, ReturnAndReopenKeepBothWindowsAsTheyWere) {
    // The fixture opened the editor; go back once to give the main window something to keep.
    drive.click(e().powrot);
    drive.type(glowne().Text1, u"5+5\r");
    glowne().v.pamiec[1] = std::u16string(u"7");
    drive.click(glowne().dodajwzór);
    wzory& w = e();
    drive.click(w.cy[4]);
    drive.click(w.Text2);
    drive.click(w.li[14]);
    drive.pick(w.wzory1, 2);
    // The main window must take over this position on return, and the editor takes the main
    // window's position on reopening.
    w.Move(1500, 600);

    drive.click(w.powrot);
    EXPECT_FALSE(w.is_shown());
    EXPECT_TRUE(w.is_loaded());
    program& p = glowne();
    EXPECT_TRUE(p.is_shown());
    EXPECT_EQ(p.Left(), 1500);
    EXPECT_EQ(p.Top(), 600);
    EXPECT_EQ(dzialanie(), "5+5");
    EXPECT_EQ(wynik(), "10");
    EXPECT_EQ(s(p.v.pamiec[1]), "7");

    p.Move(2000, 900);
    drive.click(p.dodajwzór);
    EXPECT_TRUE(w.is_shown());
    EXPECT_EQ(w.Left(), 2000);
    EXPECT_EQ(w.Top(), 900);
    EXPECT_EQ(wzor(), "4");
    EXPECT_EQ(nazwa(), "n");
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "n");
    EXPECT_EQ(w.wzory1.ListCount(), 5);   // loaded once: no second set of categories
    EXPECT_EQ(w.wzory1.ListIndex(), 2);
    // `li[14]` typed "n" into the name. `li[15]` adds "o" to the name, not the body, which shows
    // the marked box survived the hide and show.
    drive.click(w.li[15]);                // the name box is still the marked one
    EXPECT_EQ(nazwa(), "no");
    EXPECT_EQ(wzor(), "4");
}

TEST_F(Okno, ToolOptionsAndFunctionKeysLeaveTheEditorForAToolWindowInItsPlace) {
    struct Przejscie {
        int klawisz;   // 0: click the option instead
        const char* okno;
    };
    const Przejscie przejscia[] = {{113, "dziel"}, {114, "systemy"}, {115, "row"}, {116, "statystyka"},
                                   {117, "lpierwsze"}, {0, "dziel"}, {0, "lpierwsze"}};
    for (const Przejscie& pr : przejscia) {
        // The previous pass unloaded the editor, so it is reopened from the main window before
        // each transition.
        if (!e().is_shown()) drive.click(glowne().dodajwzór);
        wzory& w = e();
        drive.click(w.cy[1]);
        w.Move(3000, 1200);
        if (pr.klawisz != 0) {
            drive.key_down(w.Text1, pr.klawisz);
        } else {
            platform::OptionButton& o = std::string(pr.okno) == "dziel" ? w.dzielnik : w.pierwsze;
            drive.click(o);
        }
        platform::Form& cel = app.form(u(pr.okno));
        EXPECT_TRUE(cel.is_shown()) << pr.okno;
        EXPECT_EQ(cel.Left(), 3000) << pr.okno;
        EXPECT_EQ(cel.Top(), 1200) << pr.okno;
        EXPECT_FALSE(w.is_loaded()) << pr.okno;
        EXPECT_TRUE(glowne().is_loaded()) << pr.okno;   // hidden, with all it held
        EXPECT_FALSE(glowne().is_shown()) << pr.okno;
        // The reference `dynamic_cast` throws `std::bad_cast` unless every target form is an
        // `OknoNarzedzia`, whose `kalkulator` leads back to the main window.
        drive.click(dynamic_cast<OknoNarzedzia&>(cel).kalkulator);
        EXPECT_TRUE(glowne().is_shown()) << pr.okno;
        // Opened again, the editor starts afresh.
        drive.click(glowne().dodajwzór);
        EXPECT_EQ(wzor(), "") << pr.okno;
        EXPECT_EQ(e().wzory1.ListCount(), 5) << pr.okno;
    }
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(Okno, F1AndTheOwnOptionDoNothing) {
    wzory& w = e();
    drive.click(w.cy[9]);
    drive.key_down(w.Text1, 112);
    // The editor's own option is already set, so clicking it keeps the editor shown and the typed
    // 9 in the body.
    drive.click(w.kalkulator);
    EXPECT_TRUE(w.is_shown());
    EXPECT_TRUE(w.kalkulator.Value());
    EXPECT_EQ(wzor(), "9");
}

TEST_F(Okno, TheSideKeysOpenTheSmallCalculatorAndItsReturnShowsTheMainWindowAsItWas) {
    drive.click(e().powrot);
    drive.type(glowne().Text1, u"12");
    for (int k : {1, 2}) {
        drive.click(glowne().dodajwzór);
        wzory& w = e();
        w.Move(4000, 2000);
        drive.click(w.bok[k]);
        auto& maly = app.get<kalkulator_maly>();
        EXPECT_TRUE(maly.is_shown()) << k;
        // The small calculator opens at its own place, not at the editor's 4000.
        EXPECT_EQ(maly.Left(), 90) << k;   // its own place
        EXPECT_FALSE(w.is_loaded()) << k;
        drive.click(maly.plus);
        // `plus` returns to the main window with the "12" typed before the editor opened.
        EXPECT_TRUE(glowne().is_shown()) << k;
        EXPECT_EQ(dzialanie(), "12") << k;
    }
}

TEST_F(Okno, ConverterGraphsMenuAndPagesOpenBesideTheEditor) {
    wzory& w = e();
    drive.click(w.cy[5]);
    drive.click(w.jednostkiq);
    EXPECT_TRUE(app.form(u"jednostki").is_shown());
    EXPECT_EQ(app.form(u"jednostki").Left(), 105);
    drive.click(w.wykresyq);
    EXPECT_TRUE(app.form(u"wykresy").is_shown());
    // The converter's copy goes into the main window waiting behind, not into the editor.
    auto& przelicznik = app.get<jednostki>();
    // The value and button set in the converter go to the waiting main window's expression, while
    // the editor's body "5" stays untouched.
    przelicznik.ilosc2.set_Text(u"12,5");
    drive.click(przelicznik.dr_button1[0]);
    drive.click(przelicznik.koniec);
    EXPECT_TRUE(w.is_shown());
    EXPECT_EQ(wzor(), "5");
    EXPECT_FALSE(glowne().is_shown());
    EXPECT_EQ(dzialanie(), "12,5");

    drive.click(w.aaaa);
    ASSERT_EQ(app.open_popup(), &app.get<glowne_menu>().menu);
    drive.pick(app.get<glowne_menu>().autor);
    EXPECT_TRUE(app.get<autor_p>().is_shown());
    EXPECT_TRUE(w.is_shown());

    drive.click(w.logo);
    drive.click(w.strona1);
    drive.click(w.strona2);
    drive.click(w.strona3);
    // The logo and the three page links each open one URL, in click order.
    ASSERT_EQ(fakes.urls.opened.size(), 4u);
    EXPECT_EQ(s(fakes.urls.opened[0]), "https://numerion.example/");
    EXPECT_EQ(s(fakes.urls.opened[1]), "https://numerion.example/linki/kalkulatory/");
    EXPECT_EQ(s(fakes.urls.opened[2]), "https://numerion.example/linki/b2b/");
    EXPECT_EQ(s(fakes.urls.opened[3]), "https://numerion.example/linki/studenci/");
    EXPECT_TRUE(w.is_shown());
    EXPECT_EQ(wzor(), "5");
    drive.click(w.powrot);
    EXPECT_EQ(dzialanie(), "12,5");
}

TEST_F(Okno, TheBackgroundDragsTheWindowAndKeysAndBoxesDoNot) {
    wzory& w = e();
    w.Move(3000, 1500);
    // Dragging from (300, 20) by (40, -10) moves the window by 15 times the offsets: 3000 + 600 =
    // 3600 and 1500 - 150 = 1350.
    drive.drag(w, 300, 20, 40, -10);
    EXPECT_EQ(w.Left(), 3000 + 40 * 15);
    EXPECT_EQ(w.Top(), 1500 - 10 * 15);
    // Clicks on a key and on a box are not drags, so Left stays at 3600.
    drive.click(w.cy[1]);
    drive.click(w.Text1);
    EXPECT_EQ(w.Left(), 3600);
}

TEST_F(Okno, AFormulaSavedHereIsPickedInTheMainWindowAndEvaluated) {
    drive.type(e().Text1, u"a*(b+1)^2");
    // The helper saves the body under the name "moj" and picks it in the main window's list.
    zapisz_i_wybierz_w_glownym(u"moj");
    program& p = glowne();
    EXPECT_EQ(dzialanie(), "a*(b+1)^2");
    EXPECT_EQ(s(p.qaz[1].Caption()), "a=");
    EXPECT_EQ(s(p.qaz[2].Caption()), "b=");
    // With a = 3 and b = 4 the body gives 3 * (4 + 1)^2 = 75.
    oblicz_z_wartosciami({u"3", u"4"});
    EXPECT_EQ(wynik(), "75");
    EXPECT_EQ(komunikat(), "");
}

TEST_F(Okno, TheCloseKeyEndsTheProgram) {
    // `koniec` ends the whole app rather than returning, so both windows end up hidden.
    drive.click(e().koniec);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(e().is_shown());
    EXPECT_FALSE(glowne().is_shown());
}

}  // namespace
}  // namespace numerion::test
