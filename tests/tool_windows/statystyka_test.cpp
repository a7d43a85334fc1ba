// The statistics window: its keys, the routing flag, the data set's keys and the restyles.
#include "narzedzia.h"

namespace numerion::test {
namespace {

class Statystyka : public Narzedzia {
protected:
    statystyka& w() { return app.get<statystyka>(); }
    // Types a number with the input box focused and adds it.
    void dodaj(const char16_t* number) {
        drive.type(w().Text1, number);
        drive.click(w().dodaj);
    }
};

TEST_F(Statystyka, FiveThreeFourHaveTheMedianFour) {
    statystyka& s = otworz<statystyka>();
    dodaj(u"5");
    dodaj(u"3");
    dodaj(u"4");
    drive.type(s.Text1, u"\r");
    drive.pick(s.rodzaj, 2);
    EXPECT_EQ(tekst(s.Text2), "4");
    EXPECT_EQ(podpis(s.Label1), "Mediana:");
    EXPECT_EQ(tekst(s.liczby), "5, 3, 4, ");
    EXPECT_EQ(tekst(s.kolejne), "3, 4, 5, ");
    EXPECT_EQ(tekst(s.Text1), "");
}

// Enter and "=" sort whatever the flag; digits and the space bar drive the keys only while
// no click into przybl has handed the keyboard to it.
TEST_F(Statystyka, TheRoutingFlag) {
    statystyka& s = otworz<statystyka>();
    drive.type(s.Text1, u"12");
    EXPECT_EQ(tekst(s.Text1), "12");
    drive.click(s.dodaj);
    drive.click(s.przybl);
    drive.select(s.przybl, 1, 0);
    drive.type(s.przybl, u"7 ");
    EXPECT_EQ(tekst(s.przybl), "57 ");
    EXPECT_EQ(tekst(s.Text1), "");
    EXPECT_EQ(tekst(s.kolejne), "");   // the space did not sort
    drive.type(s.przybl, u"=");
    EXPECT_EQ(tekst(s.kolejne), "12, ");   // the keyboard's sort lists even one value
    EXPECT_EQ(tekst(s.przybl), "57 ");
    drive.click(s.Text2);
    drive.type(s.Text1, u"3+.M ");
    EXPECT_EQ(tekst(s.Text1), "3");
    EXPECT_EQ(tekst(s.kolejne), "12, ");
}

// A statistic counts every value listed: choosing a kind sorts the values added since the
// last "=" first, and the sorted list shows them. By keys alone: digits, Tab to "dodaj liczbę"
// and Space, Tab to the kinds and the arrows.
TEST_F(Statystyka, AKindCountsEveryValueListed) {
    statystyka& s = otworz<statystyka>();
    auto dodaj_klawiszami = [&](std::u16string_view liczba) {
        klawisze(s, liczba);
        tab_do(s, s.dodaj);
        klawisze(s, u" ");
    };
    struct Krok {
        int strzalka;
        const char* Text2;
    };
    auto wybieraj = [&](std::initializer_list<Krok> kroki) {
        tab_do(s, s.rodzaj);
        for (const Krok& k : kroki) {
            klawisz(s, k.strzalka);
            EXPECT_EQ(tekst(s.Text2), k.Text2) << tekst(s.rodzaj);
        }
    };
    using platform::key_down, platform::key_up;
    dodaj_klawiszami(u"2");
    dodaj_klawiszami(u"9");
    dodaj_klawiszami(u"4");
    EXPECT_EQ(tekst(s.liczby), "2, 9, 4, ");
    wybieraj({{key_down, "9"}, {key_down, "2"}, {key_down, "4"}});   // the highest, the lowest, the median
    EXPECT_EQ(tekst(s.kolejne), "2, 4, 9, ");
    klawisze(s, u"=");
    dodaj_klawiszami(u"20");
    EXPECT_EQ(tekst(s.kolejne), "2, 4, 9, ") << "an add sorts nothing";
    wybieraj({{key_up, "2"}, {key_up, "20"}});
    EXPECT_EQ(tekst(s.kolejne), "2, 4, 9, 20, ");
    EXPECT_EQ(podpis(s.Label1), "Najwyższa wartość:");
    EXPECT_EQ(podpis(s.blad), "");
}

// A kind chosen sorts as the keyboard's "=" does, which lists even a single value; the
// visible key's form would leave it unlisted.
TEST_F(Statystyka, AKindChosenAfterOneValueListsIt) {
    statystyka& s = otworz<statystyka>();
    klawisze(s, u"8");
    tab_do(s, s.dodaj);
    klawisze(s, u" ");
    EXPECT_EQ(tekst(s.liczby), "8, ");
    EXPECT_EQ(tekst(s.kolejne), "");
    tab_do(s, s.rodzaj);
    klawisz(s, platform::key_down);
    EXPECT_EQ(tekst(s.rodzaj), "najwyższa wartość");
    EXPECT_EQ(tekst(s.Text2), "8");
    EXPECT_EQ(tekst(s.kolejne), "8, ");
}

TEST_F(Statystyka, TheButtonFormLeavesASingleValueUnlisted) {
    statystyka& s = otworz<statystyka>();
    dodaj(u"8");
    drive.click(s.oblicz);
    EXPECT_EQ(tekst(s.kolejne), "");
    drive.pick(s.rodzaj, 0);   // nothing added since the "=": a kind sorts nothing
    EXPECT_EQ(tekst(s.Text2), "8");
    EXPECT_EQ(tekst(s.kolejne), "");
    dodaj(u"007");
    drive.click(s.oblicz);
    EXPECT_EQ(tekst(s.kolejne), "007, 8, ");
    EXPECT_EQ(tekst(s.liczby), "8, 7, ");
}

TEST_F(Statystyka, AValueTooLargeIsRefused) {
    statystyka& s = otworz<statystyka>();
    s.Text1.set_Text(u"1" + std::u16string(400, u'0'));
    drive.click(s.dodaj);
    EXPECT_EQ(podpis(s.blad), "BŁĄD: Zbyt duże liczby");
    EXPECT_EQ(s.blad.ForeColor(), czerwony);
    EXPECT_EQ(tekst(s.liczby), "");
    drive.pick(s.rodzaj, 0);   // nothing was added: no measure
    EXPECT_EQ(tekst(s.Text2), "");
    EXPECT_EQ(podpis(s.blad), "BŁĄD: Nieprawidłowe liczby");
}

TEST_F(Statystyka, TheClearKeyKeepsTheChosenStatistic) {
    statystyka& s = otworz<statystyka>();
    dodaj(u"1");
    dodaj(u"2");
    drive.type(s.Text1, u"\r");
    drive.pick(s.rodzaj, 6);
    EXPECT_EQ(tekst(s.Text2), "1,5");
    drive.type(s.Text1, u"9");
    drive.click(s.kasujc);
    for (platform::RichTextBox* box : {&s.Text1, &s.Text2, &s.liczby, &s.kolejne}) EXPECT_EQ(tekst(*box), "");
    EXPECT_EQ(podpis(s.Label1), "Średnia arytmetyczna:");
    EXPECT_EQ(s.rodzaj.ListIndex(), 6);
    EXPECT_EQ(tekst(s.przybl), "5");
    dodaj(u"5");   // the data set starts again at its first slot, and is sorted anew
    dodaj(u"3");
    drive.pick(s.rodzaj, 1);
    EXPECT_EQ(tekst(s.Text2), "3");
    EXPECT_EQ(tekst(s.kolejne), "3, 5, ");
}

// DEL remembers nothing between presses and ignores a selection's length.
TEST_F(Statystyka, TheDeleteKey) {
    struct Case {
        int start, length;
        const char* after;
        int caret;
    };
    const Case cases[] = {
        {0, 0, "12", 0}, {2, 0, "13", 1}, {1, 0, "23", 0}, {3, 0, "12", 2}, {2, 1, "13", 1}, {0, 3, "12", 0},
    };
    statystyka& s = otworz<statystyka>();
    for (const Case& c : cases) {
        s.Text1.set_Text(u"123");
        drive.select(s.Text1, c.start, c.length);
        drive.click(s.kasuj);
        EXPECT_EQ(tekst(s.Text1), c.after) << c.start << "," << c.length;
        EXPECT_EQ(s.Text1.SelStart(), c.caret) << c.start << "," << c.length;
    }
    drive.click(s.kasuj);
    drive.click(s.kasuj);
    drive.click(s.kasuj);
    EXPECT_EQ(tekst(s.Text1), "");
}

// The input box is restyled as the main window's expression box: every character bold in
// "verdena", the root sign in "symbol"; the result box only by its size, centred.
TEST_F(Statystyka, Restyles) {
    struct Case {
        int length;
        double size;
    };
    const Case cases[] = {{54, 20}, {55, 16}, {214, 12}, {215, 8}, {399, 8}};
    statystyka& s = otworz<statystyka>();
    for (const Case& c : cases) {
        s.Text1.set_Text(std::u16string(static_cast<std::size_t>(c.length), u'1'));
        EXPECT_EQ(s.Text1.char_font(0).size, c.size) << c.length;
    }
    s.Text1.set_Text(std::u16string(400, u'1'));
    EXPECT_EQ(s.Text1.char_font(0).size, 8);   // from 400 on the size stays
    EXPECT_EQ(s.Text1.char_font(399).name, u"verdena");
    EXPECT_TRUE(s.Text1.char_font(399).bold);
    s.Text1.set_Text(u"2Ö");
    EXPECT_EQ(s.Text1.char_font(1).name, u"symbol");
    EXPECT_EQ(s.Text1.char_font(0).name, u"verdena");

    s.Text2.set_Text(u"12");
    EXPECT_EQ(s.Text2.alignment_state(), platform::align_centre);
    EXPECT_EQ(s.Text2.char_font(0).size, 20);
    s.Text2.set_Text(u"");
    s.Text2.set_SelAlignment(platform::align_left);
    s.Text2.set_Text(std::u16string(400, u'1'));
    EXPECT_EQ(s.Text2.alignment_state(), platform::align_left);   // neither resized nor centred
}

TEST_F(Statystyka, ItsOwnLook) {
    statystyka& s = otworz<statystyka>();
    EXPECT_EQ(s.rodzaj.ListCount(), 9);
    EXPECT_EQ(s.Text1.Height() * 15, 930);
    EXPECT_EQ(s.Text2.Height() * 15, 945);
    EXPECT_EQ(s.kolejne.Top() * 15, 5835);
    EXPECT_EQ(s.dodaj.Left() * 15, 975);
    EXPECT_FALSE(s.kat.deg[1].Enabled());
    EXPECT_FALSE(s.kat.o1.Enabled());
    EXPECT_TRUE(s.kat.o1.Value());
    EXPECT_FALSE(s.Label5.Visible());
    EXPECT_TRUE(s.przybl.Enabled());
    EXPECT_FALSE(s.Text2.design().accepts_paste);
    EXPECT_EQ(s.app().find(u"statystyka"), &s);
}

}  // namespace
}  // namespace numerion::test
