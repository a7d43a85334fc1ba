// The coordinate frame, the pen colours and the point plotter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphs_units/module1.h"
#include "zapis.h"

namespace numerion::wykres::test {
namespace {

// The cases fit X = 6360 + 120·x and Y = 3000 − 120·y, so one unit is 120 twips and y grows
// upwards; for example (−22, −20) gives 6360 − 2640 = 3720 and 3000 + 2400 = 5400.
TEST(Frame, PointsMapToTwips) {
    struct Case {
        float x, y, X, Y;
    };
    for (const Case& c : {Case{0, 0, 6360, 3000}, Case{-22, -20, 3720, 5400}, Case{21, 20, 8880, 600},
                          Case{1, 1, 6480, 2880}, Case{-0.5f, 0.25f, 6300, 2970}}) {
        EXPECT_EQ(na_powierzchnie(c.x, c.y), (Punkt{c.X, c.Y})) << c.x << ", " << c.y;
    }
}

// The band is the closed range −20..20, so both bounds are inside. NaN compares false with
// everything, and is checked here so that it is not taken for a point inside.
TEST(Frame, TheBandHoldsItsBoundsAndNothingThatIsNotANumber) {
    EXPECT_TRUE(w_pasmie(20));
    EXPECT_TRUE(w_pasmie(-20));
    EXPECT_TRUE(w_pasmie(0));
    EXPECT_FALSE(w_pasmie(20.0001f));
    EXPECT_FALSE(w_pasmie(-20.0001f));
    EXPECT_FALSE(w_pasmie(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(w_pasmie(-std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(w_pasmie(std::numeric_limits<float>::quiet_NaN()));
}

TEST(Frame, ColourNumbersAndUnsetLeavesThePen) {
    // The values are in blue-green-red byte order, so number 4, 0x0000FF, is red. Only 1..6 have a
    // colour; any other number gives nullopt.
    const int expected[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FFFF, 0x00FF00};
    for (int nr = 1; nr <= 6; ++nr) EXPECT_EQ(kolor_numeru(nr), expected[nr - 1]) << nr;
    for (int nr : {0, -1, 7, 100}) EXPECT_EQ(kolor_numeru(nr), std::nullopt) << nr;

    Zapis z;
    Pioro pioro(z);
    pioro.kolor_z_numeru(4);
    EXPECT_EQ(z.biezacy, 0x0000FF);
    // Number 0 has no colour, so kolor_z_numeru leaves the pen's current colour in the record
    // untouched.
    pioro.kolor_z_numeru(0);
    EXPECT_EQ(z.biezacy, 0x0000FF) << "unset keeps the colour in force";
    pioro.na_czarno();
    EXPECT_EQ(z.biezacy, 0x000000);
}

TEST(Plotter, ThePlacedPenDrawsALineOfLengthZeroToTheFirstPoint) {
    Zapis z;
    Pioro pioro(z);
    // The placement is a step without a line. The first point at the same spot then draws a
    // zero-length line, so each piece's line count includes that one.
    pioro.ustaw(1, 1);
    pioro.rysuj_punkt(1, 1);
    pioro.rysuj_punkt(2, 1);
    ASSERT_EQ(z.kroki.size(), 3u);
    EXPECT_FALSE(z.kroki[0].linia);
    EXPECT_TRUE(z.kroki[1].linia);
    EXPECT_EQ(z.kroki[1].X, 6480);
    // 6360 + 120·2 = 6600, one unit right of the first point's 6480.
    EXPECT_EQ(z.kroki[2].X, 6600);
}

TEST(Plotter, APointThatIsNotDrawnBreaksTheCurve) {
    Zapis z;
    Pioro pioro(z);
    pioro.ustaw(-3, 19);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float y : {19.f, 20.f, 25.f, -25.f, -20.f, -19.f, nan, 5.f, inf, 6.f, 7.f})
        pioro.rysuj_punkt(0, y);
    // placed, 19 -> 20; gap; -20 starts anew -> -19; gap; 5 starts anew; gap; 6 starts anew -> 7
    std::vector<bool> linie;
    for (const auto& k : z.kroki) linie.push_back(k.linia);
    EXPECT_EQ(linie, (std::vector<bool>{false, true, true, false, true, false, false, true}));
    // The restart at y = −20 sits on the band's lower bound: 3000 + 120·20 = 5400.
    EXPECT_EQ(z.kroki[3].Y, 5400);
}

TEST(Plotter, APenPlacedOutsideTheBandIsNeverTheStartOfALine) {
    Zapis z;
    Pioro pioro(z);
    pioro.ustaw(-5, 20.5f);
    // This point lies outside the band and adds no line. That is why 19.5 begins a new piece
    // instead of being joined from the placement at 20.5.
    pioro.rysuj_punkt(-5, 20.5f);
    pioro.rysuj_punkt(-4.99f, 19.5f);
    pioro.rysuj_punkt(-4.98f, 19);
    ASSERT_EQ(z.kroki.size(), 3u);
    EXPECT_FALSE(z.kroki[1].linia);
    EXPECT_FLOAT_EQ(z.kroki[1].y(), 19.5f);
    EXPECT_TRUE(z.kroki[2].linia);
}

}  // namespace
}  // namespace numerion::wykres::test
