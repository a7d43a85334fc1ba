// The prime-number window.
#include "narzedzia.h"

namespace numerion::test {
namespace {

using Lpierwsze = Narzedzia;

TEST_F(Lpierwsze, TheLargestIntIsPrime) {
    lpierwsze& w = otworz<lpierwsze>();
    drive.type(w.Text1, u"2147483647\r");
    EXPECT_EQ(tekst(w.Text1), "2147483647");
    EXPECT_EQ(podpis(w.blad), "WNIOSEK: Liczba pierwsza");
    EXPECT_EQ(w.blad.ForeColor(), czarny);
    EXPECT_EQ(tekst(w.Text2), "1");
    drive.pick(w.rodzaj, 3);
    EXPECT_EQ(tekst(w.Text2), "1, 2147483647, ");   // the keyboard's listing ends with a separator
}

TEST_F(Lpierwsze, KeyboardRoutingKnowsOnlyDigitsEnterEqualsAndSpace) {
    struct Case {
        const char16_t* typed;
        const char* Text1;
        const char* Text2;
    };
    const Case cases[] = {
        {u"1+2M!(a", "12", ""},
        {u"12 ", "12", "3"},
        {u"12=", "12", "3"},
        {u"15\b", "1", ""},    // the keys went with the digits, and Backspace with them
    };
    for (const Case& c : cases) {
        lpierwsze& w = otworz<lpierwsze>();
        drive.type(w.Text2, c.typed);   // digits go to the number box whatever has the focus
        EXPECT_EQ(tekst(w.Text1), c.Text1) << s(c.typed);
        EXPECT_EQ(tekst(w.Text2), c.Text2) << s(c.typed);
        drive.click(w.kalkulator);
    }
    lpierwsze& w = otworz<lpierwsze>();
    drive.type(w.Text1, u"12 ");
    EXPECT_EQ(tekst(w.Text2), "3");
    drive.type(w.Text1, u"\b");
    EXPECT_EQ(tekst(w.Text1), "1");
}

// The two "=" keys differ only in the divisor list; the chooser copies a register.
TEST_F(Lpierwsze, TheResultsAndTheirChooser) {
    lpierwsze& w = otworz<lpierwsze>();
    EXPECT_EQ(w.rodzaj.ListCount(), 4);
    drive.pick(w.rodzaj, 1);   // nothing computed yet
    EXPECT_EQ(tekst(w.Text2), "");
    drive.click(w.cy[1]);
    drive.click(w.cy[2]);
    drive.click(w.oblicz);
    EXPECT_EQ(tekst(w.Text2), "2, 2, 3, ");   // the result of the kind chosen
    EXPECT_EQ(podpis(w.blad), "WNIOSEK: To nie jest liczba pierwsza");
    const std::pair<int, const char*> cases[] = {
        {0, "3"}, {1, "2, 2, 3, "}, {2, "6"}, {3, "1, 2, 3, 4, 6, 12"}};
    for (const auto& [index, text] : cases) {
        drive.pick(w.rodzaj, index);
        EXPECT_EQ(tekst(w.Text2), text) << index;
    }
    drive.click(w.kasujc);
    EXPECT_EQ(tekst(w.Text1), "");
    EXPECT_EQ(tekst(w.Text2), "");
    drive.pick(w.rodzaj, 1);   // the registers outlive the clear key
    EXPECT_EQ(tekst(w.Text2), "2, 2, 3, ");
}

// "=" shows the result of the kind the list shows, the number of prime factors while none
// is chosen. By keys alone: Tab to the kinds, the arrows, digits and Enter.
TEST_F(Lpierwsze, EqualsShowsTheKindTheListShows) {
    lpierwsze& w = otworz<lpierwsze>();
    klawisze(w, u"360\r");
    EXPECT_EQ(tekst(w.Text2), "6") << "no kind chosen: the number of prime factors";
    EXPECT_EQ(podpis(w.blad), "WNIOSEK: To nie jest liczba pierwsza");
    klawisze(w, u"\b\b\b");
    drive.tab(w);
    ASSERT_EQ(w.focused(), &w.rodzaj);
    klawisz(w, platform::key_down);
    klawisz(w, platform::key_down);
    klawisz(w, platform::key_down);
    ASSERT_EQ(tekst(w.rodzaj), "Ilość dzielników");
    klawisze(w, u"360\r");   // typed at the list, the digits go to the number box, the keys with them
    EXPECT_EQ(tekst(w.Text1), "360");
    EXPECT_EQ(tekst(w.Text2), "24");
    const char* dzielniki = "1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180, 360, ";
    drive.tab(w);
    klawisz(w, platform::key_down);
    ASSERT_EQ(tekst(w.rodzaj), "Dzielniki");
    EXPECT_EQ(tekst(w.Text2), dzielniki);
    klawisze(w, u"0\r");   // 3600
    EXPECT_EQ(tekst(w.Text1), "3600");
    EXPECT_EQ(tekst(w.Text2).substr(0, 30), "1, 2, 3, 4, 5, 6, 8, 9, 10, 12");
    EXPECT_EQ(tekst(w.Text2).substr(tekst(w.Text2).size() - 12), "1800, 3600, ");
    klawisze(w, u"\b");
    drive.tab(w);
    klawisz(w, platform::key_up);
    klawisz(w, platform::key_up);
    ASSERT_EQ(tekst(w.rodzaj), "Czynniki pierwsze");
    klawisze(w, u"\r");
    EXPECT_EQ(tekst(w.Text2), "2, 2, 2, 3, 3, 5");
}

// A failure is red and leaves no result of the number before; a verdict afterwards shows
// in the normal colour again.
TEST_F(Lpierwsze, FailuresAndVerdicts) {
    lpierwsze& w = otworz<lpierwsze>();
    drive.type(w.Text1, u"12\r");
    drive.type(w.Text1, u"\b\b\b2147483648\r");
    EXPECT_EQ(podpis(w.blad), "BŁĄD: Zbyt duże liczby");
    EXPECT_EQ(w.blad.ForeColor(), czerwony);
    EXPECT_EQ(tekst(w.Text2), "");
    for (int i = 0; i < 4; ++i) {
        drive.pick(w.rodzaj, i);
        EXPECT_EQ(tekst(w.Text2), i == 0 ? "0" : "") << i;
    }
    drive.click(w.kasujc);
    EXPECT_EQ(podpis(w.blad), "");
    EXPECT_EQ(w.blad.ForeColor(), czerwony);   // C keeps the colour
    drive.type(w.Text1, u"1\r");
    EXPECT_EQ(podpis(w.blad), "WNIOSEK: Wpisz liczbę różną od 1");
    EXPECT_EQ(w.blad.ForeColor(), czarny);
    drive.type(w.Text1, u"\b\r");   // empty
    EXPECT_EQ(podpis(w.blad), "BŁĄD: Nieprawidłowe liczby");
    drive.type(w.Text1, u"007=");
    EXPECT_EQ(podpis(w.blad), "WNIOSEK: Liczba pierwsza");
}

TEST_F(Lpierwsze, DeleteAndRestyle) {
    lpierwsze& w = otworz<lpierwsze>();
    drive.type(w.Text1, u"123");
    drive.select(w.Text1, 0, 0);
    drive.click(w.kasuj);
    drive.click(w.kasuj);
    EXPECT_EQ(tekst(w.Text1), "1");
    EXPECT_EQ(w.Text1.SelStart(), 0);
    w.Text1.set_Text(std::u16string(55, u'9'));
    EXPECT_EQ(w.Text1.char_font(0).size, 16);
    EXPECT_NE(w.Text1.alignment_state(), platform::align_centre);
    w.Text2.set_Text(u"3");
    EXPECT_EQ(w.Text2.char_font(0).size, 20);
    EXPECT_EQ(w.Text2.alignment_state(), platform::align_centre);
}

TEST_F(Lpierwsze, ItsOwnLook) {
    lpierwsze& w = otworz<lpierwsze>();
    EXPECT_EQ(podpis(w.Label3), "Wpisz liczbę:");
    EXPECT_EQ(s(w.rodzaj.ToolTipText()), "todzaj wyniku");
    EXPECT_TRUE(w.kat.deg[1].Enabled());   // clickable, and nothing happens
    drive.click(w.kat.deg[1]);
    drive.click(w.kat.rad);
    EXPECT_FALSE(w.przybl.Enabled());
    EXPECT_FALSE(w.czynniki.Visible());
    EXPECT_EQ(w.Text1.Height() * 15, 1260);
    EXPECT_FALSE(w.Text2.design().accepts_paste);
    EXPECT_EQ(app.handler_errors(), 0);
}

}  // namespace
}  // namespace numerion::test
