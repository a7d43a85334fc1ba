// The small calculator's window and keys: its place, the way back, the keyboard's routing,
// the keypad, D and C, and the boxes' look.
#include "maly.h"

namespace numerion::test {
namespace {

using Okno = Maly;

// The loop runs twice on one fixture: after the first return the side key bok[0] reopens the small
// calculator, so the second pass checks its place and fresh state again.
TEST_F(Okno, OpensAtItsOwnPlaceAndReturnsToTheMainWindow) {
    for (bool by_plus : {true, false}) {
        EXPECT_TRUE(maly().is_shown());
        EXPECT_EQ(maly().Left(), 90);
        EXPECT_EQ(maly().Top(), 0);
        EXPECT_FALSE(glowne().is_loaded());
        EXPECT_TRUE(app.form(u"pasek").is_shown());
        wpisz("12");
        drive.click(maly().przybl);
        // Typing "12" and clicking the places box leave state behind that the reopening below must
        // discard.
        drive.click(by_plus ? maly().plus : maly().minus);
        EXPECT_FALSE(maly().is_loaded());
        EXPECT_TRUE(glowne().is_shown());
        EXPECT_EQ(glowne().Left(), 2505);   // the main window's own place
        // Moving the main window first shows, on the next pass, that the small window still opens
        // at 90, 0 rather than following it.
        glowne().Move(6000, 3000);
        drive.click(glowne().bok[0]);
        EXPECT_EQ(wyrazenie(), "");         // every opening starts afresh
        EXPECT_EQ(s(maly().przybl.Text()), "10");
        EXPECT_EQ(s(maly().pierwiastek.Text()), "");
        EXPECT_EQ(maly().v.flaga_klawiatury, 0);
    }
}

TEST_F(Okno, ReturnShowsAMainWindowLeftLoadedAsItWas) {
    drive.click(maly().plus);
    glowne().Text1.set_Text(u"5+5");
    glowne().Move(1500, 600);
    glowne().Hide();   // as the formula editor leaves it
    // This leaves the main window loaded but hidden, so minus has to show that one, with its text
    // and position, rather than load a new one.
    maly().Show();
    drive.click(maly().minus);
    EXPECT_TRUE(glowne().is_shown());
    EXPECT_EQ(s(glowne().Text1.Text()), "5+5");
    EXPECT_EQ(glowne().Left(), 1500);
}

TEST_F(Okno, CloseKeyEndsTheProgramAndFunctionKeysDoNothing) {
    // Codes 112 to 117 are the first six function keys in Windows virtual key codes.
    for (int key = 112; key <= 117; ++key) drive.key_down(maly().Text1, key);
    EXPECT_TRUE(maly().is_shown());
    EXPECT_FALSE(glowne().is_loaded());
    drive.click(maly().koniec);
    EXPECT_EQ(fakes.program_end.ends, 1);
}

TEST_F(Okno, OnlyTheLeftButtonOnTheBackgroundDrags) {
    // The drag moves by 30 and 40 pixels at 15 units each: Left goes from 90 to 540, Top from 0 to
    // 600.
    drive.drag(maly(), 160, 20, 30, 40);
    EXPECT_EQ(maly().Left(), 90 + 30 * 15);
    EXPECT_EQ(maly().Top(), 40 * 15);
    // The same drag with the right button leaves Left at 540.
    drive.drag(maly(), 160, 20, 30, 40, 4, platform::button_right);
    EXPECT_EQ(maly().Left(), 90 + 30 * 15);
}

TEST_F(Okno, TypedKeysDriveTheKeypadAndEnterCalculates) {
    wpisz("2+3*4\r");
    EXPECT_EQ(wyrazenie(), "2+3*4");
    EXPECT_EQ(pokazane(), "14");
    maly().Text1.set_Text(u"");
    wpisz("7M3 ");                    // "M" is MOD, the space calculates
    EXPECT_EQ(wyrazenie(), "7MOD3");
    EXPECT_EQ(pokazane(), "1");
    maly().Text1.set_Text(u"");
    wpisz("1.5^(2)!-0/9,mabcEP%=");   // letters, "," and the menus' signs are not typed
    EXPECT_EQ(wyrazenie(), "1.5^(2)!-0/9");
    EXPECT_EQ(pokazane(), "BŁĄD");    // "=" calculated: 1.5^2 has no factorial
    // Keys typed in the result box still go to the expression: "5" is appended to Text1 and Enter
    // calculates again, giving the same error.
    drive.type(maly().Text2, u"5\r");
    EXPECT_EQ(wyrazenie(), "1.5^(2)!-0/95");
    EXPECT_EQ(pokazane(), "BŁĄD");
    EXPECT_EQ(maly().Text2.SelStart(), 0);   // nothing typed reaches the result box
}

TEST_F(Okno, AClickOnASmallBoxSendsTypedKeysThere) {
    drive.click(maly().przybl);
    // Selecting positions 0 to 2 covers the default "10", so the typed "3" replaces it; the empty
    // expression then shows "0".
    drive.select(maly().przybl, 0, 2);
    drive.type(maly().przybl, u"3=");
    EXPECT_EQ(s(maly().przybl.Text()), "3");   // "=" still calculates, and reaches no box
    EXPECT_EQ(pokazane(), "0");
    // The keypad key also inserts "2" into the expression, which Enter then calculates.
    drive.click(maly().qcy[2]);                // a keypad key leaves the routing
    drive.type(maly().przybl, u"a\r");
    EXPECT_EQ(s(maly().przybl.Text()), "3a");  // the box takes any character
    EXPECT_EQ(wyrazenie(), "2");
    EXPECT_EQ(pokazane(), "2");
    drive.click(maly().pierwiastek);
    drive.type(maly().pierwiastek, u"4");
    EXPECT_EQ(s(maly().pierwiastek.Text()), "4");
    drive.click(maly().Text2);
    drive.type(maly().przybl, u"5");           // focused without a click: both get it
    EXPECT_EQ(wyrazenie(), "25");
    EXPECT_EQ(s(maly().przybl.Text()), "3a5");
}

// Tab into a small box routes typed keys there as a click does; Tab back to the
// expression routes them to the keypad again.
TEST_F(Okno, TabIntoASmallBoxSendsTypedKeysThere) {
    kalkulator_maly& w = maly();
    drive.click(w.Text1);
    drive.tab(w);
    drive.tab(w);
    ASSERT_EQ(w.focused(), &w.przybl);
    drive.type_at_focus(w, u"3");
    EXPECT_EQ(s(w.przybl.Text()), "3") << "Tab selected the places, so the digit replaced them";
    EXPECT_EQ(wyrazenie(), "") << "the digit reached only the box the caret is in";
    drive.tab(w, true);
    drive.tab(w, true);
    ASSERT_EQ(w.focused(), &w.Text1);
    drive.type_at_focus(w, u"7");
    EXPECT_EQ(wyrazenie(), "7");
}

// qzn keys 6 and 12 are left out here: 6 is the root key, which reads the degree box, and 12 opens
// the percent popup; both are tested below.
TEST_F(Okno, EveryKeyInsertsItsToken) {
    for (int k = 0; k <= 9; ++k) drive.click(maly().qcy[k]);
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) drive.click(maly().qzn[k]);
    EXPECT_EQ(wyrazenie(), "0123456789+-*/^.()!MOD");
    maly().Text1.set_Text(u"1234");
    // With "23" selected, the "+" goes in after the selection, at index 3, giving "123+4".
    drive.select(maly().Text1, 1, 2);
    drive.click(maly().qzn[1]);
    EXPECT_EQ(wyrazenie(), "123+4");   // after the selection, which stays
    EXPECT_EQ(maly().Text1.SelStart(), 4);
}

TEST_F(Okno, RootKeyTakesItsDegreeFromTheBox) {
    // An empty, "1" or unreadable degree falls back to 2, "007" reads as 7, and "2.5" is written
    // back with a comma.
    const std::pair<const char*, const char*> cases[] = {
        {"", "(2)Ö"}, {"1", "(2)Ö"}, {"2", "(2)Ö"}, {"3", "(3)Ö"}, {"007", "(7)Ö"}, {"2.5", "(2,5)Ö"},
        {"abc", "(2)Ö"}, {"1E+20", "(1E+20)Ö"}, {"1E400", ""},   // too large to read: nothing
    };
    for (const auto& [degree, token] : cases) {
        maly().Text1.set_Text(u"");
        maly().pierwiastek.set_Text(u(degree));
        drive.click(maly().qzn[6]);
        EXPECT_EQ(wyrazenie(), token) << degree;
    }
}

TEST_F(Okno, PercentAndConstantsPopupsInsertAtTheCaret) {
    wpisz("12");
    // With the caret between "1" and "2", each popup pick inserts at the caret and moves it past
    // its token, so E, %, P and ‰ land in that order between the digits.
    drive.select(maly().Text1, 1, 0);
    drive.click(maly().qc11);
    drive.pick(app.get<zmienne_menu>().e);
    drive.click(maly().qzn[12]);
    drive.pick(app.get<procent_menu>().procent);
    drive.click(maly().qc11);
    drive.pick(app.get<zmienne_menu>().Pi);
    drive.click(maly().qzn[12]);
    drive.pick(app.get<procent_menu>().promil);
    EXPECT_EQ(wyrazenie(), "1E%P‰2");
}

TEST_F(Okno, DeleteTakesTokensWholeAndClearEmptiesBothBoxes) {
    maly().pierwiastek.set_Text(u"3");
    // Typing "M" inserts the whole "MOD", and the root key takes its degree 3 from the box.
    wpisz("12M");
    drive.click(maly().qzn[6]);
    drive.click(maly().qc11);
    drive.pick(app.get<zmienne_menu>().Pi);
    EXPECT_EQ(wyrazenie(), "12MOD(3)ÖP");
    // Each D press removes one token from the end: P, Ö, then ")", "3" and "(" one at a time, MOD
    // whole, then the digits; on an empty box it does nothing.
    const char* after[] = {"12MOD(3)Ö", "12MOD(3)", "12MOD(3", "12MOD(", "12MOD", "12", "1", "", ""};
    for (const char* expected : after) {
        drive.click(maly().dr_button1);
        EXPECT_EQ(wyrazenie(), expected);
    }
    wpisz("4+5");
    // With the caret after "4", D removes the token before the caret rather than the last one.
    drive.select(maly().Text1, 1, 0);
    drive.click(maly().dr_button1);
    EXPECT_EQ(wyrazenie(), "+5");
    wpisz("\r");
    drive.click(maly().przybl);
    maly().przybl.set_Text(u"3");
    // C clears only the expression and result boxes; the places and degree boxes keep their text,
    // and v.pozycja goes back to 0.
    drive.click(maly().kasujc);
    EXPECT_EQ(wyrazenie(), "");
    EXPECT_EQ(pokazane(), "");
    EXPECT_EQ(s(maly().przybl.Text()), "3");
    EXPECT_EQ(s(maly().pierwiastek.Text()), "3");
    EXPECT_EQ(maly().v.flaga_klawiatury, 1);
    EXPECT_EQ(maly().v.pozycja, 0);
}

TEST_F(Okno, ExpressionInSymbolAndBoldAtOneSizeResultCentred) {
    // The 300 leading digits make the check cover a long expression; only P and Ö must be set in
    // the symbol font, and every character bold at 9.75.
    maly().Text1.set_Text(std::u16string(300, u'1') + u"*P+(2)Ö8");
    const std::u16string text = maly().Text1.Text();
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const platform::Font f = maly().Text1.char_font(i);
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(f.size, 9.75);
        EXPECT_EQ(s(f.name), text[i] == u'P' || text[i] == u'Ö' ? "symbol" : "verdena") << i;
    }
    wpisz("\r");
    EXPECT_EQ(maly().Text2.alignment_state(), platform::align_centre);
    EXPECT_EQ(maly().Text2.char_font(0), (platform::Font{u"Verdana", 9.75, true}));
}

}  // namespace
}  // namespace numerion::test
