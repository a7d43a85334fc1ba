// The main window's design against its layout: names, captions and places.
#include "aplikacja.h"
#include "support/uklad.h"

namespace numerion::test {
namespace {

using ProgramDesign = Okna;

TEST_F(ProgramDesign, KeypadToolRowAndBoxesStandWhereTheLayoutPutsThem) {
    // Each row gives a control name, its left, top, width and height, and its caption. Only wzory3
    // carries the extra false field.
    const Miejsce rows[] = {
        {"menu", 256, 24, 155, 27, "Menu"},
        {"dz1", 216, 61, 39, 27, "Log"},     {"dz6", 411, 61, 39, 27, "Rnd"},
        {"tr1", 138, 96, 39, 27, "sin"},     {"tr8", 255, 124, 39, 27, "Actg"}, {"tr12", 255, 152, 39, 27, "ctgH"},
        {"me1", 372, 96, 39, 27, "+M1"},     {"me9", 372, 124, 39, 27, "-M1"},  {"me8", 489, 152, 39, 27, "MR4"},
        {"logo", 296, 96, 73, 73, ""},
        {"blad", 336, 186, 265, 17, ""},
        {"Label3", 63, 204, 538, 20, "Działanie:"}, {"przybl", 571, 202, 28, 20, "10"},
        {"Text1", 64, 222, 536, 84, ""},     {"Combo1", 64, 220, 557, 26, "Combo1"},
        {"Label8", 63, 306, 538, 20, "Wynik:"}, {"dodajwzór", 65, 307, 98, 17, "dodaj wzór"},
        {"Text2", 64, 325, 536, 85, ""},
        {"kalkulator", 63, 411, 90, 19, "kalkulator"}, {"dzielnik", 153, 411, 90, 19, "dzielnik"},
        {"systemy_licz", 243, 411, 90, 19, "systemy"}, {"rownania", 333, 411, 90, 19, "równania"},
        {"stat", 423, 411, 90, 19, "statystyka"},      {"pierwsze", 513, 411, 89, 19, "l. pierwsze"},
        {"c11", 68, 452, 35, 27, "<<"},
        {"cy1", 104, 436, 35, 27, "1"},      {"cy5", 248, 436, 35, 27, "5"},    {"cy6", 104, 464, 35, 27, "6"},
        {"cy10", 248, 464, 35, 27, "0"},
        {"oblicz", 288, 436, 87, 27, "="},   {"kasujc", 288, 468, 43, 23, "C"}, {"kasuj", 332, 468, 43, 23, "DEL"},
        {"zn1", 380, 436, 35, 27, "+"},      {"zn6", 560, 436, 35, 27, "Ö"},    {"zn7", 380, 464, 35, 27, "."},
        {"zn11", 524, 464, 35, 27, "MOD"},   {"zn12", 560, 464, 35, 27, "%"},
        {"pierwiastek", 596, 440, 22, 19, ""},
        {"nast", 160, 496, 22, 21, "4"},     {"wzory1", 186, 495, 207, 21, "wybierz wzór"},
        {"wzory3", 186, 537, 207, 21, "wybierz wzór", false},
        {"li1", 396, 496, 22, 21, "a"},      {"li9", 556, 496, 22, 21, "i"},    {"li10", 396, 516, 22, 21, "j"},
        {"li26", 536, 536, 22, 21, "z"},
        {"jednostkiq", 120, 564, 155, 16, "przelicznik jednostek"}, {"wykresyq", 400, 564, 155, 16, "wykresy funkcji"},
        {"strona1", 168, 585, 155, 16, "najlepsze kalkulatory"}, {"strona2", 352, 585, 155, 16, "portal B2B"},
        {"strona3", 256, 602, 155, 16, "serwis studentów"}, {"koniec", 312, 622, 43, 35, "r"},
    };
    // Each row is checked against the main window's control of the same name.
    sprawdz_uklad(glowne(), rows);
}

TEST_F(ProgramDesign, FlagsTooltipsAndPanelRows) {
    program& p = glowne();
    EXPECT_TRUE(p.o1.Value());
    EXPECT_TRUE(p.kalkulator.Value());
    EXPECT_FALSE(p.wzory2.Enabled());
    // The expression box carries the tag "1".
    EXPECT_EQ(s(p.Text1.Tag()), "1");
    EXPECT_EQ(s(p.me[2].ToolTipText()), "zapisz do pamięci 2");
    EXPECT_EQ(s(p.me[6].ToolTipText()), "pamięć pusta");
    EXPECT_EQ(s(p.me[12].ToolTipText()), "skasuj pamieć 4");
    EXPECT_EQ(s(p.dz[6].ToolTipText()), "losowa liczba z przedziałU (0, 1)");
    EXPECT_EQ(s(p.zn[6].font().name), "Symbol");
    // Over the 26 panel rows, only rows 1 to 3 of qaz are visible and qaz is enabled from row 10.
    // wsx is enabled from row 10 too, except row 13: at k = 13, qaz is enabled and wsx is not.
    for (int k = 1; k <= 26; ++k) {
        EXPECT_EQ(p.qaz[k].Visible(), k <= 3) << k;
        EXPECT_EQ(p.qaz[k].Enabled(), k >= 10) << k;
        EXPECT_EQ(p.wsx[k].Enabled(), k >= 10 && k != 13) << k;
    }
    EXPECT_EQ(s(p.qaz[11].Caption()), " ");
    EXPECT_EQ(p.qaz[23].Top(), 509);
    EXPECT_FALSE(p.oblicz2.Visible());
    EXPECT_EQ(s(p.wzory1.List(0)), "ZAKOŃCZ");
    // The category list holds five items, with "ZAKOŃCZ" at index 0.
    EXPECT_EQ(p.wzory1.ListCount(), 5);
    EXPECT_EQ(p.Left(), 2505);
    EXPECT_EQ(p.Top(), 450);
    // The region is checked to be present before it is dereferenced. It is the same 667 by 667
    // ellipse as the window's size.
    ASSERT_TRUE(p.state().region.has_value());
    EXPECT_EQ(*p.state().region, (platform::Ellipse{0, 0, 667, 667}));
}

}  // namespace
}  // namespace numerion::test
