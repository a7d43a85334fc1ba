// The main window headless: the road of one calculation and the keys around it.
#include <algorithm>
#include <string>
#include <vector>

#include "aplikacja.h"
#include "shell/pasek.h"

namespace numerion::test {
namespace {

using Program = Okna;

// The result respects precedence: 3*4 is computed first, so 2+12 = 14. The expression stays in the
// box and becomes the one history entry.
TEST_F(Program, TheRoadOfOneCalculation) {
    pisz("2+3*4\r");
    EXPECT_EQ(dzialanie(), "2+3*4");
    EXPECT_EQ(wynik(), "14");
    EXPECT_EQ(glowne().Combo1.ListCount(), 1);
    EXPECT_EQ(historia(0), "2+3*4");
    EXPECT_EQ(komunikat(), "");
}

// "=" and space in Text1, and Enter in the result box, each evaluate. Repeating the same
// expression still adds an entry each time, giving 3 entries, and the oblicz button makes 4.
TEST_F(Program, EnterEqualsAndSpaceEachEvaluateOnce) {
    pisz("1+1=");
    pisz(" ");
    drive.type(glowne().Text2, u"\r");
    EXPECT_EQ(glowne().Combo1.ListCount(), 3);
    EXPECT_EQ(wynik(), "2");
    drive.click(glowne().oblicz);
    EXPECT_EQ(glowne().Combo1.ListCount(), 4);
    EXPECT_EQ(historia(0), "1+1");   // newest first
}

TEST_F(Program, FailuresShowTheirMessageInRedAndNoNumber) {
    pisz("5/0\r");
    EXPECT_EQ(wynik(), "");
    EXPECT_EQ(komunikat(), "BŁĄD: Nieprawidłowe liczby");
    EXPECT_EQ(glowne().blad.ForeColor(), platform::rgb(255, 0, 0));
    // Three single-character deletes empty 5/0 before the next expression is typed.
    drive.click(glowne().kasuj);
    drive.click(glowne().kasuj);
    drive.click(glowne().kasuj);
    pisz("10^400\r");
    EXPECT_EQ(komunikat(), "BŁĄD: Zbyt duże liczby");
    drive.click(glowne().kasujc);
    // 2 lies outside the arc sine's domain, which gives its own message rather than a number.
    drive.click(glowne().tr[5]);   // Asin
    pisz("2\r");
    EXPECT_EQ(komunikat(), "BŁĄD: Błędna wartość arctus sinusa");
    EXPECT_EQ(wynik(), "");
    drive.click(glowne().kasujc);
    pisz("7\r");
    EXPECT_EQ(wynik(), "7");
    EXPECT_EQ(komunikat(), "");   // success clears an earlier failure's message
}

TEST_F(Program, RoutingGoesToTheClickedSmallBox) {
    // Clicking the places box routes the keyboard there. Selecting its two characters (the default
    // 10) lets "3" replace them.
    drive.click(glowne().przybl);
    drive.select(glowne().przybl, 0, 2);
    drive.type(glowne().przybl, u"3");
    EXPECT_EQ(s(glowne().przybl.Text()), "3");
    drive.type(glowne().przybl, u"a.-");   // not routed, and the box takes only digits
    EXPECT_EQ(s(glowne().przybl.Text()), "3");
    EXPECT_EQ(dzialanie(), "");
    drive.click(glowne().Text1);
    pisz("2/3\r");
    // With 3 places, 2/3 shows as 0,667.
    EXPECT_EQ(wynik(), "0,667");
    pisz("M5 %,");
    EXPECT_EQ(dzialanie(), "2/3MOD5");   // M is MOD, space evaluates, "%" and "," are not routed
}

// Each typed character presses the keypad key that inserts its token; the others are not
// routed and the expression box itself takes no character.
TEST_F(Program, TypedCharactersReachTheirKeys) {
    // Each pair is the character typed and the token the expression box should then hold. An empty
    // token means the character is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"}, {"0", "0"}, {".", "."}, {"-", "-"}, {"!", "!"}, {"+", "+"}, {"*", "*"},
        {"/", "/"}, {"^", "^"}, {"(", "("}, {")", ")"}, {"M", "MOD"}, {"x", "x"},
        {"%", ""}, {",", ""}, {"E", ""}, {"S", ""}, {"#", ""}, {"ł", ""},
    };
    for (const auto& [typed, token] : cases) {
        drive.click(glowne().kasujc);
        pisz(typed);
        EXPECT_EQ(dzialanie(), token) << typed;
    }
    drive.click(glowne().kasujc);
    // Worked: 1! = 1, so 3,5 - 1 = 2,5, shown with the comma separator.
    pisz("3.5-1!\r");
    EXPECT_EQ(dzialanie(), "3.5-1!");
    EXPECT_EQ(wynik(), "2,5");
}

// A keypad insertion case: the starting text, the selection made in it, the character typed, the
// expected text, and the caret position afterwards.
struct Insertion {
    const char* text;
    int sel_start, sel_length;
    const char* typed;
    const char* expected;
    int caret;
};

TEST_F(Program, KeypadInsertionAtTheCaretOrAfterTheSelection) {
    // The token goes in after the selection's end. For example, selecting "23" in "1234" inserts
    // at 3, giving "123+4" with the caret at 4. The selected text itself is never replaced.
    const Insertion cases[] = {
        {"", 0, 0, "3", "3", 1},
        {"12", 1, 0, "+", "1+2", 2},
        {"1234", 1, 2, "+", "123+4", 4},     // the selection stays; the caret follows the token
        {"12", 0, 2, "5", "125", 3},
        {"12+3", 0, 2, "a", "12a+3", 3},
    };
    for (const auto& c : cases) {
        glowne().Text1.set_Text(u(c.text));
        drive.select(glowne().Text1, c.sel_start, c.sel_length);
        pisz(c.typed);
        EXPECT_EQ(dzialanie(), c.expected) << c.text << " + " << c.typed;
        EXPECT_EQ(glowne().Text1.SelStart(), c.caret) << c.text << " + " << c.typed;
        EXPECT_EQ(glowne().Text1.SelLength(), 0);
    }
    glowne().Text1.set_Text(u"123");
    drive.select(glowne().Text1, 1, 1);
    // The same rule holds for function keys: LOG goes in after the selected "2".
    drive.click(glowne().dz[1]);
    EXPECT_EQ(dzialanie(), "12LOG3");
}

// From the expected text, the keys map as tr[5] ASIN, cy[3] 3, cy[10] 0, zn[11] MOD, dz[6] RND,
// zn[7] "." and tr[12] CTGH, dz[5] FRAC. Each click appends at the caret.
TEST_F(Program, EveryKeyInsertsItsToken) {
    drive.click(glowne().tr[5]);
    drive.click(glowne().cy[3]);
    drive.click(glowne().cy[10]);
    drive.click(glowne().zn[11]);
    drive.click(glowne().dz[6]);
    drive.click(glowne().zn[7]);
    drive.click(glowne().tr[12]);
    drive.click(glowne().dz[5]);
    EXPECT_EQ(dzialanie(), "ASIN30MODRND.CTGHFRAC");
}

TEST_F(Program, RootKeyTakesItsDegreeFromTheBox) {
    // An empty box, 0, 1 and 2 all give degree 2. Leading zeros go ("007" gives 7), and a decimal
    // point is shown as a comma.
    const std::pair<const char*, const char*> cases[] = {
        {"", "(2)Ö"}, {"0", "(2)Ö"}, {"1", "(2)Ö"}, {"2", "(2)Ö"}, {"3", "(3)Ö"}, {"12", "(12)Ö"}, {"007", "(7)Ö"},
        {"2.5", "(2,5)Ö"},
    };
    for (const auto& [box, token] : cases) {
        glowne().Text1.set_Text(u"");
        glowne().pierwiastek.set_Text(u(box));
        drive.click(glowne().zn[6]);
        EXPECT_EQ(dzialanie(), token) << box;
    }
    glowne().pierwiastek.set_Text(u"3");
    glowne().Text1.set_Text(u"");
    drive.click(glowne().zn[6]);
    pisz("27\r");
    // Worked: the inserted (3)Ö then 27 evaluates to 3, the cube root of 27.
    EXPECT_EQ(wynik(), "3");   // the degree comes from the expression, not the box, when evaluating
}

// Each delete removes one character, except that SIN goes as a whole token. The sequence in seen
// shows this.
TEST_F(Program, DeleteKeySequences) {
    pisz("12+");
    drive.click(glowne().tr[1]);
    pisz("(30)");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        drive.click(glowne().kasuj);
        seen.push_back(dzialanie());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"12+SIN(30", "12+SIN(3", "12+SIN(", "12+SIN", "12+", "12"}));
    // caret at the start, nothing remembered after C: the last token goes
    drive.click(glowne().kasujc);
    pisz("12+34");
    // With the caret at the start, delete still removes from the end. Afterwards the caret sits at
    // the end of the shorter text (3).
    drive.select(glowne().Text1, 0, 0);
    drive.click(glowne().kasuj);
    EXPECT_EQ(dzialanie(), "12+3");
    drive.click(glowne().kasuj);
    EXPECT_EQ(dzialanie(), "12+");
    EXPECT_EQ(glowne().Text1.SelStart(), 3);
}

TEST_F(Program, RestyleSizesAndFonts) {
    // Font size by text length: 0 to 54 characters give 20, 55 to 119 give 16, 120 to 214 give 12,
    // and 215 to 399 give 8.
    const std::pair<int, double> sizes[] = {{0, 20}, {54, 20}, {55, 16}, {119, 16}, {120, 12},
                                            {214, 12}, {215, 8}, {399, 8}};
    glowne().Text1.set_Text(u"x");
    for (const auto& [length, size] : sizes) {
        glowne().Text1.set_Text(std::u16string(static_cast<std::size_t>(length), u'1'));
        EXPECT_EQ(glowne().Text1.insertion_font().size, size) << length;
    }
    // The previous step left size 8 from length 399. The 400-character text keeps that size.
    glowne().Text1.set_Text(std::u16string(400, u'2'));   // 400 and more keep the size they had
    EXPECT_EQ(glowne().Text1.char_font(0).size, 8);
    glowne().Text1.set_Text(u"2*P+(3)Ö8EXP");
    const std::u16string text = glowne().Text1.Text();
    // Every character is bold. Only P and Ö use the symbol font.
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const platform::Font f = glowne().Text1.char_font(i);
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(s(f.name), text[i] == u'P' || text[i] == u'Ö' ? "symbol" : "verdena") << i;
    }
    // The result box is centred and gives Ö the symbol font as well.
    glowne().Text2.set_Text(u"3Ö");
    EXPECT_EQ(glowne().Text2.alignment_state(), platform::align_centre);
    EXPECT_EQ(s(glowne().Text2.char_font(1).name), "symbol");
}

TEST_F(Program, PercentAndConstantsMenusInsertIntoTheShownCalculator) {
    glowne().Text1.set_Text(u"1234");
    // The percent sign goes in after the selection's end (index 3), like a keypad token.
    drive.select(glowne().Text1, 1, 2);
    drive.click(glowne().zn[12]);
    drive.pick(app.get<procent_menu>().procent);
    EXPECT_EQ(dzialanie(), "123%4");
    glowne().Text1.set_Text(u"1234");
    drive.select(glowne().Text1, 2, 0);
    drive.click(glowne().c11);
    // With a plain caret at 2, E goes in there. The next insertion, the per-mille sign, follows it
    // at 3.
    drive.pick(app.get<zmienne_menu>().e);
    EXPECT_EQ(dzialanie(), "12E34");
    drive.click(glowne().zn[12]);
    drive.pick(app.get<procent_menu>().promil);
    EXPECT_EQ(dzialanie(), "12E‰34");
    // with no calculator shown, an item inserts nowhere and loads nothing
    glowne().Hide();
    // The menu handler is called directly, since a hidden window cannot be clicked. The text must
    // not change.
    app.get<zmienne_menu>().Pi_Click();
    EXPECT_EQ(dzialanie(), "12E‰34");
}

TEST_F(Program, ClearKeyEmptiesTheCalculatorAndKeepsTheRest) {
    pisz("ab\r");
    glowne().v.pamiec[0] = std::u16string(u"5");
    // Clicking the places box sets the routing flag, which the clear key must leave at 1.
    drive.click(glowne().przybl);
    drive.click(glowne().kasujc);
    EXPECT_EQ(dzialanie(), "");
    EXPECT_EQ(wynik(), "");
    EXPECT_EQ(komunikat(), "");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 0);
    // Every row is emptied and every value box disabled, so no stale value can be substituted.
    for (int k = 1; k <= 26; ++k) {
        EXPECT_EQ(s(glowne().qaz[k].Caption()), "") << k;
        EXPECT_FALSE(glowne().wsx[k].Enabled()) << k;
    }
    EXPECT_EQ(glowne().Combo1.ListCount(), 1);       // the history stays
    EXPECT_EQ(glowne().v.flaga_klawiatury, 1);        // so does the routing
    EXPECT_EQ(s(glowne().v.pamiec[0]), "5");          // and the memory
}

TEST_F(Program, LettersRegisterRowsAndValuesBindByCaption) {
    drive.click(glowne().Text1);
    pisz("x+yx");
    EXPECT_EQ(dzialanie(), "x+yx");
    EXPECT_EQ(s(glowne().qaz[1].Caption()), "x=");
    EXPECT_EQ(s(glowne().qaz[2].Caption()), "y=");
    EXPECT_EQ(glowne().v.licznik_zmiennych, 2);
    // The value boxes accept the digits and the minus sign but not the letter, so y's box holds
    // -2.
    drive.click(glowne().wsx[1]);
    drive.type(glowne().wsx[1], u"3");
    drive.click(glowne().wsx[2]);
    drive.type(glowne().wsx[2], u"-2a");   // a letter does not reach the value box
    drive.click(glowne().Text1);
    pisz("\r");
    EXPECT_EQ(wynik(), "-3");   // x + y*x = 3 + (-2)(3)
    // An empty value box makes the evaluation fail with the invalid-numbers message.
    glowne().wsx[2].set_Text(u"");
    pisz("\r");
    EXPECT_EQ(komunikat(), "BŁĄD: Nieprawidłowe liczby");
}

// Every row the panel gives out is substituted, the 26th too, whichever letter holds it.
TEST_F(Program, AllTwentySixRowsAreSubstituted) {
    std::string alfabet;
    for (char c = 'a'; c <= 'z'; ++c) alfabet += c;
    // The pass running z to a gives z row 1 and a row 26.
    for (const bool od_konca : {false, true}) {
        SCOPED_TRACE(od_konca ? "z first" : "a first");
        drive.click(glowne().kasujc);
        drive.click(glowne().Text1);
        std::string litery = alfabet;
        if (od_konca) std::reverse(litery.begin(), litery.end());
        pisz(litery);
        ASSERT_EQ(glowne().v.licznik_zmiennych, 26);
        // The sum of all 26 letters, each holding the number of its row.
        std::string suma;
        // Every letter joins the sum, so the total is 1+2+...+26 = 351 whichever letter holds
        // which row.
        for (char c : alfabet) suma += std::string(suma.empty() ? "" : "+") + c;
        glowne().Text1.set_Text(u(suma));
        for (int k = 1; k <= 26; ++k) glowne().wsx[k].set_Text(u(std::to_string(k)));
        pisz("\r");
        EXPECT_EQ(wynik(), "351");
        EXPECT_EQ(komunikat(), "");
    }
}

// The places box takes 0 to 15 places, an empty box giving 0; a larger number rounds to 10.
TEST_F(Program, PlacesFromZeroToFifteen) {
    // Sixteen or more places fall back to 10, so 1/3 then shows ten digits.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},  {"", "0"}, {"1", "0,3"}, {"14", "0,33333333333333"}, {"15", "0,333333333333333"},
        {"16", "0,3333333333"}, {"99", "0,3333333333"},
    };
    for (const auto& [miejsca, shown] : cases) {
        drive.click(glowne().kasujc);
        glowne().przybl.set_Text(u(miejsca));
        drive.click(glowne().Text1);
        pisz("1/3\r");
        EXPECT_EQ(wynik(), shown) << miejsca << " places";
    }
}

// One pipeline case. unit chooses o1, o2 or o3 and defaults to o1.
struct Shown {
    const char* typed;
    const char* shown;
    int unit = 1;   // o1, o2, o3
};

TEST_F(Program, ExpressionsThroughTheWholePipeline) {
    // Worked from the cases: SIN30 with o2 reads 30 as radians, giving -0,988…; COS100 with o3
    // reads 100 as grads, giving 0; 5!-3 = 120-3 = 117; FIX(0,5*2) = 1.
    const Shown cases[] = {
        {"2(3+4)", "14"}, {"-2^2", "-4"}, {"SIN30", "0,5"}, {"SIN30", "-0,9880316241", 2},
        {"COS100", "0", 3}, {"5!-3", "117"}, {"2^2.5", "5,6568542495"}, {"7MOD3", "1"},
        {"(10^20)", "1E+20"}, {"FIX(SIN30*2)", "1"}, {"ACOS1", "0"},
    };
    for (const auto& c : cases) {
        drive.click(glowne().kasujc);
        OptionButton* units[] = {&glowne().o1, &glowne().o2, &glowne().o3};
        drive.click(*units[c.unit - 1]);
        glowne().Text1.set_Text(u(c.typed));   // as the function keys build it
        pisz("\r");
        EXPECT_EQ(wynik(), c.shown) << c.typed;
    }
}

// A factorial is the double nearest the exact integer: 100! is 9.332621544394415...E+157
// and 170! 7.257415615307999...E+306, so their fifteenth digits round up.
TEST_F(Program, FactorialsTypedByKeysShowTheirExactLeadingDigits) {
    program& p = glowne();
    const std::pair<const char*, const char*> cases[] = {
        {"100!=", "9,33262154439442E+157"},
        {"170!=", "7,257415615308E+306"},
    };
    for (const auto& [typed, shown] : cases) {
        // The whole run goes through the keyboard. Tabbing to the clear key and pressing space
        // clears, then tabbing back to the expression box lets "=" evaluate.
        ASSERT_TRUE(tab_do(p.kasujc));
        nacisnij(p, platform::key_space, u' ');
        ASSERT_TRUE(tab_do(p.Text1));
        klawiatura(p, typed);
        // Fifteen significant digits are shown, with trailing zeros dropped, so 7,25741561530800
        // shows as 7,257415615308.
        EXPECT_EQ(wynik(), shown) << typed;
        EXPECT_EQ(komunikat(), "") << typed;
    }
}

// One angle case. history is how many history entries the conversion key adds.
struct Angle {
    int unit;           // the selected o1, o2, o3
    const char* typed;
    int key;            // 1 deg, 2 rad, 3 grad
    const char* shown;
    int history;        // entries the key adds
};

TEST_F(Program, AngleKeysConvertTheResult) {
    // Worked: ATAN1 in degrees is 45, which is 0,785 rad; 22,5 degrees is 25 grad; 1 rad is 57,296
    // degrees; 100 grad is 90 degrees. In every case shown, deg adds one entry and rad or grad
    // adds two.
    const Angle cases[] = {
        {1, "ATAN1", 2, "0,785", 2}, {1, "SIN30", 2, "0,009", 2}, {1, "22.5", 3, "25", 2}, {1, "-2^2", 3, "-4,444", 2},
        {1, "45", 1, "45", 1},       {2, "1", 1, "57,296", 1},    {2, "PI", 1, "180", 1},   {2, "1", 3, "63,662", 2},
        {2, "1", 2, "1", 2},         {3, "100", 1, "90", 1},      {3, "100", 2, "1,571", 2},
    };
    for (const auto& c : cases) {
        drive.click(glowne().kasujc);
        // Three places, so each converted result rounds as 0,785 does.
        glowne().przybl.set_Text(u"3");
        OptionButton* units[] = {&glowne().o1, &glowne().o2, &glowne().o3};
        drive.click(*units[c.unit - 1]);
        glowne().Text1.set_Text(u(c.typed));
        const int before = glowne().Combo1.ListCount();
        if (c.key == 1) drive.click(glowne().deg[1]);
        if (c.key == 2) drive.click(glowne().rad);
        if (c.key == 3) drive.click(glowne().grad);
        EXPECT_EQ(wynik(), c.shown) << c.typed;
        EXPECT_EQ(glowne().Combo1.ListCount() - before, c.history) << c.typed;
        EXPECT_TRUE(units[c.unit - 1]->Value());   // the keys never change the unit
    }
    // a conversion that overflows is a failure
    drive.click(glowne().kasujc);
    glowne().przybl.set_Text(u"0");
    drive.click(glowne().o2);
    // Worked: 10^308 rad times about 57,3 exceeds the double range when converted to degrees.
    pisz("10^308");
    drive.click(glowne().deg[1]);
    EXPECT_EQ(wynik(), "");
    EXPECT_EQ(komunikat(), "BŁĄD: Zbyt duże liczby");
}

// The real main window with the taskbar window registered, as the program puts them
// together: loading the main window shows the taskbar window, which parks off the screen.
TEST(ProgramTaskbar, LoadingTheMainWindowShowsTheTaskbarWindow) {
    // Built without the fixture so the taskbar window can be registered next to the other windows.
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    dodaj_okna(app);
    pasek& bar = app.add<pasek>();
    platform::Driver drive{app, fakes.clock};
    EXPECT_FALSE(bar.is_loaded());
    app.get<program>().Show();
    EXPECT_TRUE(bar.is_shown());
    // The taskbar window moves to its parking position only after the fake clock advances.
    drive.advance(10);
    EXPECT_EQ(bar.Left(), 112233);
    EXPECT_EQ(bar.Top(), 112233);
    EXPECT_TRUE(app.get<program>().is_shown());
    EXPECT_EQ(app.handler_errors(), 0);
}

TEST_F(Program, FunctionKeysSelectTheToolButtons) {
    // F1 marks the kalkulator tool button as selected and keeps the main window shown.
    drive.key_down(glowne().Text1, 112);
    EXPECT_TRUE(glowne().kalkulator.Value());
    EXPECT_TRUE(glowne().is_shown());
    // Holding Shift does not stop F3 from switching to the systemy window.
    drive.key_down(glowne().Text1, 114, platform::shift_key);
    EXPECT_TRUE(app.form(u"systemy").is_shown());
}

}  // namespace
}  // namespace numerion::test
