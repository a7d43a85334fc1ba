// The formula editor's design against its layout, and what its load sets up.
#include "edytor.h"
#include "support/uklad.h"

namespace numerion::test {
namespace {

using WzoryDesign = Edytor;

// Each row names an editor control and gives four numbers and a caption for sprawdz_uklad to
// compare with that control; a member of a control array is named with its index appended, so
// "cy10" is the key captioned "0".
TEST_F(WzoryDesign, ControlsStandWhereTheLayoutPutsThem) {
    const Miejsce rows[] = {
        {"aaaa", 256, 24, 155, 27, "Menu"},           {"logo", 296, 96, 73, 73, ""},
        {"etykieta_wzoru", 63, 204, 538, 20, "Wzór:"}, {"Text1", 64, 222, 536, 84, ""},
        {"etykieta_nazwy", 63, 306, 538, 20, "Nazwa wzoru:"}, {"Text2", 64, 325, 536, 85, ""},
        {"powrot", 65, 307, 98, 17, "powrót"},         {"zapisz", 164, 307, 98, 17, "zapisz"},
        {"odswiez", 402, 307, 98, 17, "odśwież"},      {"wyczysc", 501, 307, 98, 17, "skasuj listę"},
        {"kasujc", 288, 468, 43, 23, "C"},             {"kasuj", 332, 468, 43, 23, "DEL"},
        {"oblicz", 288, 436, 87, 27, "ZAPISZ"},
        {"jednostkiq", 120, 564, 155, 16, "przelicznik jednostek"}, {"wykresyq", 400, 564, 155, 16, "wykresy funkcji"},
        {"strona1", 168, 585, 155, 16, "najlepsze kalkulatory"},   {"strona2", 352, 585, 155, 16, "portal B2B"},
        {"strona3", 256, 602, 155, 16, "serwis studentów"},        {"koniec", 312, 622, 43, 35, "r"},
        {"kalkulator", 63, 411, 90, 19, "kalkulator"}, {"pierwsze", 513, 411, 89, 19, "l. pierwsze"},
        {"wzory1", 186, 495, 207, 21, "wybierz wzór"}, {"wzory2", 186, 516, 207, 21, "wybierz wzór", false},
        {"wzory3", 186, 537, 207, 21, "wybierz wzór", false},
        {"blad", 336, 186, 265, 17, ""},               {"belka", 63, 203, 538, 3, ""},
        {"cy1", 104, 436, 35, 27, "1"},                {"cy10", 248, 464, 35, 27, "0"},
        {"zn6", 560, 436, 35, 27, "Ö"},                {"zn11", 524, 464, 35, 27, "MOD"},
        {"zn12", 560, 464, 35, 27, "%"},               {"c11", 68, 452, 35, 27, "<<"},
        {"dz2", 255, 61, 39, 27, "LogN"},              {"tr10", 177, 152, 39, 27, "CosH"},
        {"li1", 396, 496, 22, 21, "a"},                {"li8", 536, 496, 22, 21, "h"},
        {"li26", 536, 536, 22, 21, "z"},
        {"me1", 372, 96, 39, 27, "+M1", false},        {"me8", 489, 124, 39, 27, "MR4", false},
        {"me9", 372, 152, 39, 27, "MR4"},              {"me12", 489, 152, 39, 27, "MR4"},
        {"deg", 65, 204, 50, 17, "deg"},               {"rad", 167, 204, 50, 17, "rad"},
        {"poprz", 80, 496, 22, 21, "3", false},        {"nast", 160, 496, 22, 21, "4", false},
        {"pierwiastek", 596, 440, 22, 19, "", false},
        {"o1", 66, 189, 48, 13, "deg"},                {"o2", 168, 189, 60, 13, "rad"},
    };
    sprawdz_uklad(e(), rows);
    // The two bok members are checked apart from the table: bok[2] at left 28 with the "<<"
    // caption, bok[1] at 612.
    EXPECT_EQ(e().bok[2].Left(), 28);
    EXPECT_EQ(s(e().bok[2].Caption()), "<<");
    EXPECT_EQ(e().bok[1].Left(), 612);
}

// Checks what the user cannot click or see: tooltips, fonts, and controls the design keeps hidden
// or disabled.
TEST_F(WzoryDesign, TooltipsFontsAndHiddenControls) {
    wzory& w = e();
    EXPECT_EQ(s(w.Text2.ToolTipText()), "nazwa wzoru");
    EXPECT_EQ(s(w.Text1.ToolTipText()), "");
    EXPECT_EQ(s(w.etykieta_wzoru.ToolTipText()), "wzór");
    EXPECT_EQ(s(w.powrot.ToolTipText()), "powrót do kalkulatora");
    EXPECT_EQ(s(w.zapisz.ToolTipText()), "zapisz wzór");
    EXPECT_EQ(s(w.stat.ToolTipText()), "statystyka");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(s(w.tr[k].ToolTipText()), "") << k;   // keypad keys carry none
    EXPECT_EQ(s(w.wzory1.ToolTipText()), "");
    // The Symbol font is what makes zn6's "Ö" caption show as the root sign that the screen test
    // presses.
    EXPECT_EQ(s(w.zn[6].font().name), "Symbol");
    EXPECT_EQ(s(w.koniec.font().name), "Webdings");
    // An exact comparison holds here because 14.25 is exactly representable as a double.
    EXPECT_EQ(w.Text2.font().size, 14.25);
    // Each pointer is cast to platform::Control* so that controls of different types fit in one
    // initializer list.
    for (platform::Control* c : {static_cast<platform::Control*>(&w.Command3), static_cast<platform::Control*>(&w.wzor),
                                 static_cast<platform::Control*>(&w.wzor_kopia),
                                 static_cast<platform::Control*>(&w.nazwa_kopia), static_cast<platform::Control*>(&w.we[1]),
                                 static_cast<platform::Control*>(&w.ae[10]), static_cast<platform::Control*>(&w.ze[26])})
        EXPECT_FALSE(c->Visible()) << s(c->name());
    // Hidden keys still carry their captions and still act; the keys test presses ae10 through
    // set_Value and gets "MOD".
    EXPECT_EQ(s(w.ae[10].Caption()), "M");
    EXPECT_EQ(s(w.Command3.Caption()), "Command1");
    // The nine rows start disabled and only the first three labels are visible; choosing a formula
    // enables rows 1 to n, as the catalog test checks.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(w.qaz[k].Visible(), k <= 3) << k;
        EXPECT_FALSE(w.qaz[k].Enabled()) << k;
        EXPECT_FALSE(w.wsx[k].Enabled()) << k;
    }
}

// Checks what the load sets up beyond the designed layout.
TEST_F(WzoryDesign, TheLoadListsFiveCategoriesMarksTheBodyAndCutsTheWindowRound) {
    wzory& w = e();
    ASSERT_EQ(w.wzory1.ListCount(), 5);
    const char* categories[] = {"ZAKOŃCZ", "geometria", "trygonometria", "inne", "własne wzory"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s(w.wzory1.List(i)), categories[i]);
    // No category is chosen, only the prompt text shows, so wzory2 has nothing to list until a
    // category is picked.
    EXPECT_EQ(w.wzory1.ListIndex(), -1);
    EXPECT_EQ(s(w.wzory1.Text()), "wybierz wzór");
    EXPECT_EQ(w.wzory2.ListCount(), 0);
    EXPECT_TRUE(w.kalkulator.Value());
    EXPECT_TRUE(w.o1.Value());
    // A Tag of "1" marks the box the keys write into. The body box starts marked; clicking the
    // name box moves the mark, as the clear test's final Tag check shows.
    EXPECT_EQ(s(w.Text1.Tag()), "1");
    EXPECT_EQ(s(w.Text2.Tag()), "");
    EXPECT_EQ(s(w.wzor_kopia.Text()), "");   // the mirrors start as empty as their boxes
    EXPECT_EQ(s(w.nazwa_kopia.Text()), "");
    // The window's region is a 667 by 667 ellipse from the origin, which cuts the form round; the
    // logo gets its own smaller ellipse inset by 6.
    ASSERT_TRUE(w.state().region.has_value());
    EXPECT_EQ(*w.state().region, (platform::Ellipse{0, 0, 667, 667}));
    ASSERT_TRUE(w.logo.region().has_value());
    EXPECT_EQ(*w.logo.region(), (platform::Ellipse{6, 6, 69, 69}));
    // Placed where the main window stood, which waits hidden behind it.
    EXPECT_EQ(w.Left(), glowne().Left());
    // The editor opens over the main window's position, so the switch between them does not move
    // on screen.
    EXPECT_EQ(w.Top(), glowne().Top());
    // The main window stays loaded but hidden, so powrót can show it again with its state intact.
    EXPECT_TRUE(glowne().is_loaded());
    EXPECT_FALSE(glowne().is_shown());
}

}  // namespace
}  // namespace numerion::test
