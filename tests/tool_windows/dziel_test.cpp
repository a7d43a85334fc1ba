// The divisor window and the number-system window: the same two-box frame.
#include "narzedzia.h"

namespace numerion::test {
namespace {

using Dziel = Narzedzia;

TEST_F(Dziel, TwelveAndEightGiveFourFromTheKeyboard) {
    for (const char16_t* klawisz : {u"\r", u" ", u"="}) {
        dziel& d = otworz<dziel>();
        drive.type(d.liczba1, u"12");
        drive.click(d.liczba2);
        drive.type(d.liczba2, u"8");
        drive.type(d.liczba2, klawisz);
        EXPECT_EQ(tekst(d.liczba1), "12");
        EXPECT_EQ(tekst(d.liczba2), "8");
        EXPECT_EQ(tekst(d.Text2), "4");
        EXPECT_EQ(podpis(d.blad), "");
        drive.click(d.kalkulator);
    }
}

TEST_F(Dziel, TheKeypadAndTheVisibleKeyDoTheSame) {
    dziel& d = otworz<dziel>();
    drive.click(d.cy[3]);
    drive.click(d.cy[5]);
    drive.click(d.liczba2);
    drive.click(d.cy[6]);
    drive.click(d.cy[4]);
    drive.click(d.oblicz);
    EXPECT_EQ(tekst(d.Text2), "1");
    EXPECT_EQ(podpis(d.blad), "WNIOSEK: Liczby relatywnie pierwsze");
    EXPECT_EQ(d.blad.ForeColor(), czarny);
}

// Typed characters: digits land once in the target box, the operators and letters nowhere.
TEST_F(Dziel, KeyboardRouting) {
    struct Case {
        const char16_t* typed;
        const char* liczba1;
        const char* Text2;
    };
    const Case cases[] = {
        {u"7+-*/.^()!M", "7", ""},
        {u"1a2", "12", ""},
        {u"90", "90", ""},
        {u"5\b", "", ""},   // Backspace is the box's own
        {u"6\r", "6", "6"},   // an empty second box reads as 0
    };
    for (const Case& c : cases) {
        dziel& d = otworz<dziel>();
        drive.type(d.liczba1, c.typed);
        EXPECT_EQ(tekst(d.liczba1), c.liczba1) << s(c.typed);
        EXPECT_EQ(tekst(d.liczba2), "") << s(c.typed);
        EXPECT_EQ(tekst(d.Text2), c.Text2) << s(c.typed);
        drive.click(d.kalkulator);
    }
}

// A failure shows its message in red and empties the result; the next good press clears it.
TEST_F(Dziel, MessagesAndTheResultBox) {
    dziel& d = otworz<dziel>();
    drive.type(d.liczba1, u"12");
    drive.click(d.liczba2);
    drive.type(d.liczba2, u"8\r");
    EXPECT_EQ(tekst(d.Text2), "4");
    drive.type(d.liczba2, u"\b\b0\r");
    EXPECT_EQ(tekst(d.liczba2), "0");
    EXPECT_EQ(tekst(d.Text2), "12");
    d.liczba1.set_Text(u"3000000000");
    drive.type(d.liczba2, u"\r");
    EXPECT_EQ(podpis(d.blad), "BŁĄD: Zbyt duże liczby");
    EXPECT_EQ(d.blad.ForeColor(), czerwony);
    EXPECT_EQ(tekst(d.Text2), "");
    d.liczba1.set_Text(u"7");
    drive.type(d.liczba2, u"\b1\r");
    EXPECT_EQ(podpis(d.blad), "WNIOSEK: Liczby relatywnie pierwsze");
    EXPECT_EQ(d.blad.ForeColor(), czarny);
    EXPECT_EQ(tekst(d.Text2), "1");
}

// The input boxes step their size at 25, 50, 110 and 250 characters; from 250 on the size
// stays where the growing text left it. The result box is centred.
TEST_F(Dziel, RestyleSteps) {
    struct Case {
        int length;
        double size;
    };
    const Case cases[] = {{1, 20}, {24, 20}, {25, 16}, {49, 16}, {50, 12}, {109, 12}, {110, 8}, {249, 8}, {260, 8}};
    dziel& d = otworz<dziel>();
    for (const Case& c : cases) {
        d.liczba1.set_Text(u"");
        for (int i = 0; i < c.length; ++i) drive.click(d.cy[1 + i % 10]);
        EXPECT_EQ(d.liczba1.char_font(0).size, c.size) << c.length;
        EXPECT_EQ(d.liczba1.char_font(c.length - 1).size, c.size) << c.length;
        EXPECT_EQ(d.liczba1.SelStart(), c.length) << c.length;
    }
    d.Text2.set_Text(std::u16string(54, u'1'));
    EXPECT_EQ(d.Text2.char_font(0).size, 20);
    EXPECT_EQ(d.Text2.alignment_state(), platform::align_centre);
    d.Text2.set_Text(std::u16string(55, u'1'));
    EXPECT_EQ(d.Text2.char_font(0).size, 16);
}

TEST_F(Dziel, TheClearKeyKeepsTheTargetAndTheMessagesColour) {
    dziel& d = otworz<dziel>();
    drive.type(d.liczba1, u"0");
    drive.click(d.liczba2);
    drive.type(d.liczba2, u"0\r");
    ASSERT_EQ(d.blad.ForeColor(), czerwony);
    d.Text2.set_Text(u"9");
    drive.click(d.kasujc);
    EXPECT_EQ(tekst(d.liczba1), "");
    EXPECT_EQ(tekst(d.liczba2), "");
    EXPECT_EQ(tekst(d.Text2), "");
    EXPECT_EQ(podpis(d.blad), "");
    EXPECT_EQ(d.blad.ForeColor(), czerwony);
    drive.click(d.cy[2]);
    EXPECT_EQ(tekst(d.liczba2), "2");
}

TEST_F(Dziel, TheDeleteKeyFollowsTheTarget) {
    dziel& d = otworz<dziel>();
    drive.type(d.liczba1, u"1234");
    drive.click(d.kasuj);
    EXPECT_EQ(tekst(d.liczba1), "123");
    EXPECT_EQ(d.liczba1.SelStart(), 3);
    drive.click(d.liczba2);
    drive.type(d.liczba2, u"56");
    drive.select(d.liczba2, 0, 0);
    drive.click(d.kasuj);
    drive.click(d.kasuj);   // nothing remembered: each press takes the last digit
    EXPECT_EQ(tekst(d.liczba2), "");
    EXPECT_EQ(tekst(d.liczba1), "123");
}

// Both two-box windows read the caret afresh at each press of DEL: a caret put back at
// the start takes the last token of the whole text, not the one after the earlier place.
TEST_F(Dziel, TheDeleteKeyReadsTheCaretAfreshAtEachPress) {
    auto sprawdz = [this](OknoDwochPol& w) {
        drive.click(w.liczba1);
        drive.type_at_focus(w, u"1234");
        drive.select(w.liczba1, 2, 0);
        drive.click(w.kasuj);
        EXPECT_EQ(tekst(w.liczba1), "134");
        drive.select(w.liczba1, 0, 0);
        drive.click(w.kasuj);
        EXPECT_EQ(tekst(w.liczba1), "13");
        app.get<program>().Show();
        w.Unload();
    };
    {
        SCOPED_TRACE("dziel");
        sprawdz(otworz<dziel>());
    }
    {
        SCOPED_TRACE("systemy");
        sprawdz(otworz<systemy>());
    }
}

TEST_F(Dziel, OutputBoxesTakeNoPasteAndTheSmallBoxIsALeftover) {
    dziel& d = otworz<dziel>();
    EXPECT_FALSE(d.Text2.design().accepts_paste);
    EXPECT_TRUE(d.liczba1.design().accepts_paste);
    EXPECT_FALSE(d.Text1.Enabled());
    EXPECT_FALSE(d.dodajwzór.Enabled());
    EXPECT_EQ(s(d.Label8.Caption()), "Największy wspólny dzielnik:");
}

// ---- systemy ----

using Systemy = Narzedzia;

TEST_F(Systemy, TwoHundredFiftyFiveInBaseSixteenIsFF) {
    for (const char16_t* klawisz : {u"\r", u" ", u"="}) {
        systemy& w = otworz<systemy>();
        drive.type(w.liczba1, u"255");
        drive.click(w.liczba2);
        drive.type(w.liczba2, u"16");
        drive.pick(w.rodzaj, 0);
        drive.type(w.liczba2, klawisz);
        EXPECT_EQ(tekst(w.Text2), "FF");
        EXPECT_EQ(podpis(w.blad), "");
        drive.pick(w.rodzaj, 1);   // the next "=" goes the other way, with the same boxes
        w.liczba1.set_Text(u"FF");
        drive.click(w.oblicz);
        EXPECT_EQ(tekst(w.Text2), "255");
        drive.click(w.kalkulator);
    }
}

TEST_F(Systemy, NoDirectionYetAndTheClearKeyKeepsTheResult) {
    systemy& w = otworz<systemy>();
    EXPECT_EQ(w.rodzaj.ListCount(), 2);
    EXPECT_EQ(tekst(w.rodzaj), "Wybierz rodzaj konwersji");
    drive.type(w.liczba1, u"10\r");
    EXPECT_EQ(podpis(w.blad), "BŁĄD: Wybierz rodzaj konwersji");
    EXPECT_EQ(w.blad.ForeColor(), czerwony);
    drive.pick(w.rodzaj, 0);
    drive.click(w.liczba2);
    drive.type(w.liczba2, u"2\r");
    EXPECT_EQ(tekst(w.Text2), "1010");
    EXPECT_EQ(podpis(w.blad), "");
    drive.click(w.kasujc);
    EXPECT_EQ(tekst(w.liczba1), "");
    EXPECT_EQ(tekst(w.liczba2), "");
    EXPECT_EQ(tekst(w.Text2), "1010");
    drive.type(w.liczba2, u"7");   // liczba2 is still the target
    EXPECT_EQ(tekst(w.liczba2), "7");
    drive.click(w.liczba1);
    drive.type(w.liczba1, u"9");
    drive.click(w.oblicz);   // the same direction: 9 in base 7
    EXPECT_EQ(tekst(w.Text2), "12");
}

TEST_F(Systemy, AFailureEmptiesTheResult) {
    systemy& w = otworz<systemy>();
    drive.pick(w.rodzaj, 0);
    drive.type(w.liczba1, u"7");
    drive.click(w.liczba2);
    drive.type(w.liczba2, u"2\r");
    ASSERT_EQ(tekst(w.Text2), "111");
    drive.type(w.liczba2, u"\b0\r");
    EXPECT_EQ(podpis(w.blad), "BŁĄD: Nieprawidłowe liczby");
    EXPECT_EQ(tekst(w.Text2), "");
}

// The number to convert takes every digit of the table, typed as the keyboard sends it
// or pasted; a character that is no digit of the base gets the message, and the base box
// keeps its filter. Letters are taken as typed: "F" is 15, "f" is 47.
TEST_F(Systemy, TheNumberTakesTheDigitsOfItsSystem) {
    systemy& w = otworz<systemy>();
    const char* blad = "BŁĄD: Nieprawidłowe liczby";
    ASSERT_EQ(w.focused(), &w.liczba1);
    klawisze(w, u"255");
    tab_do(w, w.liczba2);
    klawisze(w, u"16");
    tab_do(w, w.rodzaj);
    klawisz(w, platform::key_down);
    klawisze(w, u"\r");
    EXPECT_EQ(tekst(w.Text2), "FF");
    klawisz(w, platform::key_down);
    ASSERT_EQ(tekst(w.rodzaj), "Na system dziesiętny");

    struct Przypadek {
        const char* opis;
        const char16_t* liczba;   // typed into the emptied number box, or pasted
        bool wklejona;
        const char* w_polu;
        const char* Text2;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"1F typed", u"1F", false, "1F", "31", ""},
        {"FF pasted", u"FF", true, "FF", "255", ""},
        {"a lower-case f is 47", u"1f", false, "1f", "", blad},
        {"G is 16", u"1G", false, "1G", "", blad},
        {"G pasted", u"1G", true, "1G", "", blad},
        {"signs are no digits", u"+-.,F", false, "F", "15", ""},
        {"a paste with a sign is refused whole", u"-FF", true, "", "0", ""},
        {"Z is 35", u"Z", false, "Z", "", blad},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        tab_do(w, w.liczba1);
        for (int i = 0; i < 5 && !w.liczba1.Text().empty(); ++i) klawisze(w, u"\b");
        if (p.wklejona)
            drive.paste(w.liczba1, p.liczba);
        else
            klawisze(w, p.liczba);
        EXPECT_EQ(tekst(w.liczba1), p.w_polu);
        klawisze(w, u"\r");
        EXPECT_EQ(tekst(w.Text2), p.Text2);
        EXPECT_EQ(podpis(w.blad), p.komunikat);
    }

    // The base box takes decimal digits alone; in the base 200 "ą" is the digit 130.
    tab_do(w, w.liczba2);
    klawisze(w, u"\b\b");
    klawisze(w, u"200ĄF");
    EXPECT_EQ(tekst(w.liczba2), "200");
    drive.paste(w.liczba2, u"2A");
    EXPECT_EQ(tekst(w.liczba2), "200");
    tab_do(w, w.liczba1);
    klawisze(w, u"ą\r");
    EXPECT_EQ(tekst(w.liczba1), "Zą");
    EXPECT_EQ(tekst(w.Text2), "7130");   // 35 * 200 + 130
    EXPECT_EQ(podpis(w.blad), "");
}

// The number box takes the table's every digit up to the last: in the base 201 the digit
// 200 is "˙", the CP1250 character of the code 255, typed or pasted.
TEST_F(Systemy, TheHighestDigitIsTypedAndPasted) {
    systemy& w = otworz<systemy>();
    tab_do(w, w.rodzaj);
    klawisz(w, platform::key_down);
    klawisz(w, platform::key_down);
    ASSERT_EQ(tekst(w.rodzaj), "Na system dziesiętny");
    tab_do(w, w.liczba2);
    klawisze(w, u"201");
    const std::pair<const char16_t*, bool> liczby[] = {{u"˙", false}, {u"1˙", true}};
    const char* const wyniki[] = {"200", "401"};   // 1 * 201 + 200
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [liczba, wklejona] = liczby[i];
        tab_do(w, w.liczba1);
        for (int k = 0; k < 3 && !w.liczba1.Text().empty(); ++k) klawisze(w, u"\b");
        if (wklejona)
            drive.paste(w.liczba1, liczba);
        else
            klawisze(w, liczba);
        EXPECT_EQ(s(w.liczba1.Text()), s(liczba)) << (wklejona ? "pasted" : "typed");
        klawisze(w, u"\r");
        EXPECT_EQ(tekst(w.Text2), wyniki[i]);
        EXPECT_EQ(podpis(w.blad), "");
    }
}

TEST_F(Systemy, ItsOwnLook) {
    systemy& w = otworz<systemy>();
    EXPECT_EQ(podpis(w.Label5), "Liczba:");
    EXPECT_EQ(podpis(w.Label6), "Ilość cyfr systemu:");
    EXPECT_EQ(podpis(w.Label8), "Wynik:");
    EXPECT_EQ(s(w.liczba1.ToolTipText()), "liczba do konwersji");
    EXPECT_EQ(s(w.oblicz.ToolTipText()), "konwertuj");
    EXPECT_EQ(s(w.Text2.ToolTipText()), "");
    EXPECT_FALSE(w.przybl.Enabled());
    EXPECT_EQ(w.rodzaj.Left() * 15, 6105);
    EXPECT_EQ(w.rodzaj.Width() * 15, 2910);
    EXPECT_EQ(tekst(w.Dane[3]), "Text1");
    EXPECT_FALSE(w.Dane[0].Visible());
}

}  // namespace
}  // namespace numerion::test
