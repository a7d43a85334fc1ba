// The small calculator's "=": what its result box shows, and what it never touches.
#include "maly.h"

namespace numerion::test {
namespace {

using Obliczenia = Maly;

struct Shown {
    const char* expression;
    const char* shown;
};

TEST_F(Obliczenia, ExpressionsAndWhatTheResultBoxShows) {
    const Shown cases[] = {
        {"", "0"}, {"7MOD3", "1"}, {"-7MOD3", "-1"}, {"P", "3,1415926536"}, {"P-1", "2,1415926536"},
        {"2*E", "5,4365636569"}, {"-5+3", "-2"}, {"5--3", "8"}, {"2^-1", "0,5"}, {"(-3)*2", "-6"},
        {"50%", "0,5"}, {"200‰", "0,2"}, {"10+50%", "10,5"}, {"(3)Ö27", "3"}, {"(2,5)Ö32", "4"},
        {"3!-1", "5"},                              // after "!" a minus subtracts
        {"7MOD0", "BŁĄD"}, {"5/0", "BŁĄD"},         // failures show no number
        {"(1/10^5)*2", "2E-05"}, {"2(3+4)", "14"}, {"2P", "6,2831853072"}, {"1,5E-05*2", "3E-05"},
        {"1 000 + 1", "1001"}, {"SIN30", "BŁĄD"}, {"a+1", "BŁĄD"}, {"2+", "BŁĄD"}, {"(2", "BŁĄD"},
    };
    for (const Shown& c : cases) EXPECT_EQ(oblicz(c.expression), c.shown) << c.expression;
}

TEST_F(Obliczenia, TheRootDegreeBoxOnlyFeedsTheRootKey) {
    maly().pierwiastek.set_Text(u"3");
    drive.click(maly().qzn[6]);
    wpisz("27");
    EXPECT_EQ(wyrazenie(), "(3)Ö27");
    drive.click(maly().oblicz);
    EXPECT_EQ(pokazane(), "3");
    maly().pierwiastek.set_Text(u"");
    drive.click(maly().oblicz);
    EXPECT_EQ(pokazane(), "3");   // the degree written in the expression counts
}

TEST_F(Obliczenia, PlacesFromOneToFourteenElseTen) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "3,1"}, {"14", "3,14159265358979"}, {"0", "3,1415926536"}, {"15", "3,1415926536"},
        {"abc", "3,1415926536"}, {"", "3,1415926536"}, {"3.5", "3,1416"}, {"3,5", "3,1416"},
    };
    for (const auto& [places, shown] : cases) {
        maly().przybl.set_Text(u(places));
        EXPECT_EQ(oblicz("P"), shown) << places;
    }
    set_decimal_separator(u'.');
    maly().przybl.set_Text(u"3,5");   // a fraction rounds whatever the separator
    EXPECT_EQ(oblicz("P"), "3.1416");
}

TEST_F(Obliczenia, EqualsTwiceGivesTheSameAndKeepsTheExpression) {
    wpisz("2/3");
    drive.click(maly().oblicz);
    drive.click(maly().oblicz);
    EXPECT_EQ(pokazane(), "0,6666666667");
    EXPECT_EQ(wyrazenie(), "2/3");
    EXPECT_EQ(s(maly().text11.Text()), "2/3");
    EXPECT_EQ(s(maly().text10.Text()), "2/3");
    EXPECT_EQ(oblicz("1,5+P"), "4,6415926536");
    EXPECT_EQ(s(maly().text11.Text()), "1,5+3.14159265358979");
    EXPECT_EQ(s(maly().text10.Text()), "1.5+3.14159265358979");
}

TEST_F(Obliczenia, NeverReadsOrLoadsTheMainWindow) {
    EXPECT_EQ(oblicz("2^10"), "1024");
    EXPECT_EQ(oblicz("10^400"), "BŁĄD");
    drive.click(maly().qc11);
    drive.pick(app.get<zmienne_menu>().Pi);
    EXPECT_FALSE(glowne().is_loaded());

    // A main window left loaded and hidden, in radians and with its own degree and
    // places, changes nothing here, and nothing here reaches it.
    drive.click(maly().plus);
    glowne().o2.set_Value(true);
    glowne().przybl.set_Text(u"2");
    glowne().pierwiastek.set_Text(u"3");
    glowne().Text1.set_Text(u"1+1");
    glowne().Hide();
    maly().Show();
    EXPECT_EQ(oblicz("P/0"), "BŁĄD");
    EXPECT_EQ(oblicz("Ö64"), "8");
    drive.select(maly().Text1, 3, 0);
    drive.click(maly().qzn[12]);
    drive.pick(app.get<procent_menu>().promil);
    EXPECT_EQ(wyrazenie(), "Ö64‰");   // the hidden main window is not the one shown
    EXPECT_EQ(s(glowne().Text1.Text()), "1+1");
    EXPECT_EQ(s(glowne().Text2.Text()), "");
    EXPECT_EQ(s(glowne().blad.Caption()), "");
}

}  // namespace
}  // namespace numerion::test
