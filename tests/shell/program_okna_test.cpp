// The main window's panel pages, memory, history, the switching between windows, the
// menu and the web pages.
#include "aplikacja.h"
#include "graphs_units/jednostki.h"
#include "shell/informacje.h"
#include "formula_editor/wzory.h"
#include "small_calculator/kalkulator_maly.h"
#include "tool_windows/okno_narzedzia.h"

namespace numerion::test {
namespace {

using ProgramOkna = Okna;

// Maps the first visible row caption among qaz[1..26] to its page of three rows: rows 1 to 3 give
// page 1, rows 4 to 6 give page 2, and row 25 or 26 gives (25-1)/3+1 = 9. It returns 0 when no row
// is visible.
int shown_page(program& p) {
    for (int k = 1; k <= 26; ++k)
        if (p.qaz[k].Visible()) return (k - 1) / 3 + 1;
    return 0;
}

// Page 1 is the floor, so poprz[27] there changes nothing. Eight nast clicks reach page 9, which
// holds only rows 25 and 26, so row 24 is hidden there. A ninth nast stays on page 9. One
// poprz[27] steps back to page 8, rows 22 to 24.
TEST_F(ProgramOkna, PanelPagesAtBothEnds) {
    program& p = glowne();
    drive.click(p.poprz[27]);
    EXPECT_EQ(shown_page(p), 1);
    for (int i = 0; i < 8; ++i) drive.click(p.nast);
    EXPECT_EQ(shown_page(p), 9);
    EXPECT_TRUE(p.qaz[25].Visible() && p.qaz[26].Visible() && p.wsx[26].Visible());
    EXPECT_FALSE(p.qaz[24].Visible());
    drive.click(p.nast);
    EXPECT_EQ(shown_page(p), 9);
    drive.click(p.poprz[27]);
    EXPECT_EQ(shown_page(p), 8);
    EXPECT_TRUE(p.wsx[22].Visible() && p.wsx[24].Visible());
}

// Letters take rows in the order they are typed, so d takes row 4, which sits on page 2 and stays
// hidden until nast is clicked.
TEST_F(ProgramOkna, TheFourthLetterLandsOnTheHiddenPage) {
    program& p = glowne();
    pisz("abcd");
    EXPECT_EQ(s(p.qaz[4].Caption()), "d=");
    EXPECT_FALSE(p.qaz[4].Visible());
    drive.click(p.nast);
    EXPECT_TRUE(p.qaz[4].Visible());
    // C empties the rows and keeps the page
    drive.click(p.kasujc);
    // The page index survives the clear, but the row counter starts over, so the next letter takes
    // row 1 again.
    EXPECT_EQ(shown_page(p), 2);
    EXPECT_EQ(s(p.qaz[4].Caption()), "");
    pisz("x");
    EXPECT_EQ(s(p.qaz[1].Caption()), "x=");
}

// me[3] stores Text2 into the slot that me[7] recalls, and me[7]'s tooltip shows the stored value.
// me[11] empties that slot, after which a recall inserts nothing.
TEST_F(ProgramOkna, MemoryStoreRecallClear) {
    program& p = glowne();
    p.Text2.set_Text(u"1,5E-05");
    drive.click(p.me[3]);
    // The value is kept as the text it had in Text2, comma decimal separator and all.
    EXPECT_EQ(s(p.me[7].ToolTipText()), "1,5E-05");
    drive.click(p.kasujc);
    pisz("2*");
    drive.click(p.me[7]);
    EXPECT_EQ(dzialanie(), "2*1,5E-05");
    pisz("\r");
    // Worked: 2*1,5E-05 = 3E-05. A split reading such as 1,5 followed by E would not give this.
    EXPECT_EQ(wynik(), "3E-05");   // recalled in exponent form, read as one number
    drive.click(p.me[11]);
    EXPECT_EQ(s(p.me[7].ToolTipText()), "pamięć pusta");
    drive.click(p.kasujc);
    drive.click(p.me[7]);
    EXPECT_EQ(dzialanie(), "");
}

// Each of the four memories: +Mk stores into its own slot, MRk recalls from it, -Mk
// empties it alone.
TEST_F(ProgramOkna, EveryMemoryKeyStoresAndRecallsItsOwnSlot) {
    // The indexing follows a fixed layout: me[k] stores slot k, me[4+k] recalls slot k, and
    // me[8+k] empties slot k. This matches me[3], me[7] and me[11] in the test above.
    program& p = glowne();
    const char* const wartosci[] = {"11", "22", "33", "44"};
    for (int k = 1; k <= 4; ++k) {
        p.Text2.set_Text(u(wartosci[k - 1]));
        drive.click(p.me[k]);
    }
    for (int k = 1; k <= 4; ++k) {
        drive.click(p.kasujc);
        drive.click(p.me[4 + k]);
        EXPECT_EQ(dzialanie(), wartosci[k - 1]) << "MR" << k;
        EXPECT_EQ(s(p.me[4 + k].ToolTipText()), wartosci[k - 1]) << "MR" << k;
    }
    // me[10] empties slot 2 only, so the other three tooltips keep their values.
    drive.click(p.me[10]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s(p.me[4 + k].ToolTipText()), k == 2 ? "pamięć pusta" : wartosci[k - 1]);
}

// History is newest first, so index 1 holds the older entry, 1+1. Picking it replaces Text1's text
// and puts the caret at its end (3). It leaves the result 49 as it was and adds no history entry.
TEST_F(ProgramOkna, HistoryPickCopiesAndEvaluatesNothing) {
    program& p = glowne();
    pisz("1+1\r");
    drive.click(p.kasujc);
    pisz("7*7\r");
    p.Text1.set_Text(u"9");
    drive.pick(p.Combo1, 1);
    EXPECT_EQ(dzialanie(), "1+1");
    EXPECT_EQ(p.Text1.SelStart(), 3);
    EXPECT_EQ(wynik(), "49");
    EXPECT_EQ(p.Combo1.ListCount(), 2);
}

TEST_F(ProgramOkna, ToolButtonsAndFunctionKeysSwitchInPlace) {
    // Key codes 113 to 117 are F2 to F6. Each pairs with the name of the tool window it opens.
    const std::pair<int, const char*> cases[] = {{113, "dziel"}, {114, "systemy"}, {115, "row"},
                                                 {116, "statystyka"}, {117, "lpierwsze"}};
    for (const auto& [key, name] : cases) {
        // glowne() is called again on each pass, because the previous pass unloaded the main
        // window and loaded a fresh one.
        program& p = glowne();
        p.Move(3000, 1200);
        pisz("12");
        // Planted directly so the test can show that the reload empties the memory.
        p.v.pamiec[0] = std::u16string(u"3");
        drive.key_down(p.Text1, key);
        platform::Form& target = app.form(u(name));
        EXPECT_TRUE(target.is_shown()) << name;
        // The tool window takes over: it opens at the main window's position, and the main window
        // is unloaded, not hidden.
        EXPECT_FALSE(p.is_loaded()) << name;
        EXPECT_EQ(target.Left(), 3000) << name;
        EXPECT_EQ(target.Top(), 1200) << name;
        // back through the tool window's own button: a fresh main window in its place
        target.Move(4500, 900);
        auto& tool = dynamic_cast<OknoNarzedzia&>(target);
        // The tool window's kalkulator button brings back a main window at the tool window's
        // current position. Its state is reset: expression and history empty, places box 10, o1
        // selected.
        drive.click(tool.kalkulator);
        EXPECT_FALSE(target.is_loaded());
        EXPECT_TRUE(p.is_shown());
        EXPECT_EQ(p.Left(), 4500);
        EXPECT_EQ(dzialanie(), "");
        EXPECT_EQ(p.Combo1.ListCount(), 0);
        EXPECT_EQ(s(p.przybl.Text()), "10");
        EXPECT_TRUE(p.o1.Value());
        EXPECT_EQ(s(p.v.pamiec[0]), "");   // every load starts the window afresh
    }
    // 112 is F1. The main window is already the target, so it stays shown.
    drive.key_down(glowne().Text1, 112);   // F1: the main window itself
    EXPECT_TRUE(glowne().is_shown());
}

TEST_F(ProgramOkna, EditorAndBackKeepEverything) {
    program& p = glowne();
    pisz("5+5\r");
    // Unlike the tool windows, the formula editor only hides the main window. The main window
    // stays loaded, so its expression and result are still there on return.
    drive.click(p.dodajwzór);
    auto& editor = app.get<wzory>();
    EXPECT_TRUE(editor.is_shown());
    EXPECT_TRUE(p.is_loaded());
    EXPECT_FALSE(p.is_shown());
    editor.Move(1500, 600);
    drive.click(editor.powrot);
    EXPECT_TRUE(p.is_shown());
    // On return the main window follows the editor's position.
    EXPECT_EQ(p.Left(), 1500);
    EXPECT_EQ(dzialanie(), "5+5");
    EXPECT_EQ(wynik(), "10");
}

// The small calculator opens at its own fixed place (90, 0), not at the main window's position.
// The main window is unloaded.
TEST_F(ProgramOkna, SideKeyOpensTheSmallCalculatorAtItsOwnPlace) {
    program& p = glowne();
    p.Move(6000, 3000);
    drive.click(p.bok[1]);
    auto& maly = app.get<kalkulator_maly>();
    EXPECT_TRUE(maly.is_shown());
    EXPECT_EQ(maly.Left(), 90);
    EXPECT_EQ(maly.Top(), 0);
    EXPECT_FALSE(p.is_loaded());
    drive.click(maly.minus);
    EXPECT_TRUE(p.is_shown());
    // The main window was unloaded, so the one brought back by minus has its design position, not
    // 6000, 3000.
    EXPECT_EQ(p.Left(), 2505);   // its own design position
    EXPECT_EQ(p.Top(), 450);
}

TEST_F(ProgramOkna, ConverterAndGraphsOpenOverTheMainWindow) {
    program& p = glowne();
    // The second click must not open a second converter: app.get returns the single instance,
    // still at Left 105.
    drive.click(p.jednostkiq);
    drive.click(p.jednostkiq);
    auto& jednostki = app.get<numerion::jednostki>();
    EXPECT_TRUE(jednostki.is_shown());
    EXPECT_EQ(jednostki.Left(), 105);
    // The converter and the graphs window open over the main window, which stays shown.
    EXPECT_TRUE(p.is_shown());
    drive.click(p.wykresyq);
    EXPECT_TRUE(app.form(u"wykresy").is_shown());
    EXPECT_EQ(app.form(u"wykresy").Top(), 135);
    drive.click(jednostki.koniec);
    // Closing the converter unloads it and leaves the main window as it was.
    EXPECT_FALSE(jednostki.is_loaded());
    EXPECT_TRUE(p.is_shown());
}

TEST_F(ProgramOkna, SwitchingFromInsideAKeyHandlerIsSafe) {
    program& p = glowne();
    pisz("1");
    // the switch unloads the main window inside its own key-down; the rest of the key is dropped
    drive.type(p.Text1, u"23");
    // 116 is F5. It switches to another window while the handler is still running. The test
    // expects no handler error to be counted.
    drive.key_down(p.Text1, 116);
    EXPECT_FALSE(p.is_loaded());
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(ProgramOkna, MenuOpensEachInformationWindowOnce) {
    program& p = glowne();
    auto& menu = app.get<glowne_menu>();
    // The menu item is picked twice, yet only one description window is expected.
    for (int i = 0; i < 2; ++i) {
        drive.click(p.menu);
        drive.pick(menu.opis);
    }
    auto& opis = app.get<opis_p>();
    EXPECT_TRUE(opis.is_shown());
    EXPECT_EQ(s(opis.Label1.Caption()), "Opis programu");
    EXPECT_TRUE(s(opis.Label2.Caption()).starts_with("Program NUMERION 2.0 powstał w 2006 roku."));
    drive.click(p.menu);
    drive.pick(menu.autor);
    // The author window opens beside the description window. Closing one leaves the other shown.
    EXPECT_EQ(s(app.get<autor_p>().Label2.Caption()), "Wendaris");
    drive.click(opis.koniec);
    EXPECT_FALSE(opis.is_loaded());
    EXPECT_TRUE(p.is_shown());
    EXPECT_TRUE(app.get<autor_p>().is_shown());
}

TEST_F(ProgramOkna, LinksReachTheUrlService) {
    // Five links are clicked: three page links, the logo, and the help window's link. fakes.urls
    // records each opened address in click order.
    program& p = glowne();
    drive.click(p.strona1);
    drive.click(p.strona2);
    drive.click(p.strona3);
    drive.click(p.logo);
    drive.click(p.menu);
    drive.pick(app.get<glowne_menu>().pomoc);
    drive.click(app.get<pomoc_p>().strona);
    ASSERT_EQ(fakes.urls.opened.size(), 5u);
    // Index 3 is the logo and index 4 is the help window's link.
    EXPECT_EQ(s(fakes.urls.opened[3]), "https://numerion.example/");
    EXPECT_EQ(s(fakes.urls.opened[4]), "https://numerion.example/pomoc/");
    for (const auto& url : fakes.urls.opened) EXPECT_TRUE(s(url).starts_with("https://numerion.example/"));
}

}  // namespace
}  // namespace numerion::test

namespace numerion::test {
namespace {

// An opener that throws on every call, standing in for a system with no browser.
struct BrokenOpener : platform::UrlOpener {
    void open(const std::u16string&) override { throw std::runtime_error("no browser"); }
};

// The fixture is not used here. The application is built by hand so that only the URL service can
// be swapped for the throwing one.
TEST(Links, AFailingOpenerChangesNothing) {
    // Comma decimal separator, as the rest of these tests assume.
    set_decimal_separator(u',');
    platform::FakeServices fakes;
    BrokenOpener broken;
    platform::Services services = fakes.services();
    services.urls = &broken;
    platform::Application app{services};
    dodaj_okna(app);
    program& p = app.get<program>();
    p.Show();
    platform::Driver drive{app, fakes.clock};
    drive.type(p.Text1, u"2+2\r");
    drive.click(p.strona1);
    drive.click(p.logo);
    // After both failing link clicks, the calculation's expression and result stand, and no
    // handler error is counted.
    EXPECT_TRUE(p.is_shown());
    EXPECT_EQ(s(p.Text2.Text()), "4");
    EXPECT_EQ(s(p.Text1.Text()), "2+2");
    EXPECT_EQ(app.handler_errors(), 0);
}

}  // namespace
}  // namespace numerion::test

namespace numerion::test {
namespace {

// Every window the user opens gives its input box the keyboard when it is shown,
// so a paste lands there before any click; the equation window, with no box to type
// into before its kind is chosen, gives it to its first key.
TEST_F(ProgramOkna, EachWindowShownGivesItsInputBoxTheKeyboard) {
    // window is the form name passed to app.form. control is the name of the control expected to
    // hold the focus.
    struct Case {
        const char16_t* window;
        const char16_t* control;
    };
    const Case cases[] = {
        {u"program", u"Text1"},         {u"dziel", u"liczba1"},  {u"systemy", u"liczba1"},
        {u"statystyka", u"Text1"},      {u"lpierwsze", u"Text1"}, {u"kalkulator_maly", u"Text1"},
        {u"wzory", u"Text1"},           {u"jednostki", u"ilosc1"}, {u"wykresy", u"T1"},
        {u"row", u"menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.window));
        platform::Form& f = app.form(c.window);
        // Unloading first makes each Show a fresh load, so the focus comes from loading and not
        // from an earlier visit.
        f.Unload();
        f.Show();
        platform::Control* focus = f.focused();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(s(focus->name()), s(c.control));
        auto* box = dynamic_cast<platform::EditBase*>(focus);
        // A focused control that is not an edit box, such as the equation window's key, skips the
        // paste check.
        if (!box) continue;
        f.user_paste(focus, u"12");
        EXPECT_EQ(s(box->Text()), "12") << "a box that takes a paste";
    }
}

}  // namespace
}  // namespace numerion::test
