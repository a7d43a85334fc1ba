// Drawing by search, pen placement and sweep, and the tangent and cotangent branches,
// checked on what reaches the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "graphs_units/rysowanie.h"
#include "zapis.h"

namespace numerion::wykres::test {
namespace {

// Colour number 4, in the recorder's blue-green-red order.
constexpr int czerwony = 0x0000FF;

// The pen takes the numbered colour before the curve is drawn, and the number is passed on as
// well; the record holds every placement and line.
Zapis narysuj(const Funkcja& f, int nr_koloru = 0) {
    Zapis z;
    Pioro pioro(z);
    pioro.kolor_z_numeru(nr_koloru);
    rysuj_funkcje(f, nr_koloru, pioro);
    return z;
}

// The pen gets no colour first, so number 0 leaves the record's starting colour in force.
Zapis galaz(int numer, int nr_koloru = 0) {
    Zapis z;
    Pioro pioro(z);
    rysuj_galaz(numer, nr_koloru, pioro);
    return z;
}

// Y from 600 to 5400 is y from 20 down to −20 by Y = 3000 − 120·y.
void wszystko_w_pasmie(const Zapis& z) {
    for (const auto& k : z.kroki) {
        EXPECT_GE(k.Y, 600) << k.x();
        EXPECT_LE(k.Y, 5400) << k.x();
    }
}

TEST(Drawing, ALinearGraphFromItsFirstSearchStepToWhereItLeavesTheBand) {
    const Zapis z = narysuj({Krzywa::liniowa, 1, 5});
    ASSERT_FALSE(z.kroki.empty());
    EXPECT_FALSE(z.kroki.front().linia);
    EXPECT_NEAR(z.kroki.front().x(), -21.99, 1e-5);
    EXPECT_NEAR(z.kroki.front().y(), -16.99, 1e-5);
    EXPECT_NEAR(z.kroki.back().x(), 14.9907, 1e-4);   // y = 20 lies a hair beyond, in single precision
    // (14.99 − (−21.99)) / 0.01 = 3698 sweep steps, plus the zero-length line to the first point.
    EXPECT_EQ(z.linie(), 3699);
    wszystko_w_pasmie(z);
}

TEST(Drawing, EmptyBoxesDrawTheXAxisFromMinus2199To21) {
    const Zapis z = narysuj({Krzywa::liniowa, 0, 0});
    EXPECT_NEAR(z.kroki.front().x(), -21.99, 1e-5);
    EXPECT_NEAR(z.kroki.back().x(), 20.9908, 1e-4);
    // 42.98 / 0.01 = 4298 steps plus the zero-length line. Every Y is 3000 because y = 0
    // throughout.
    EXPECT_EQ(z.linie(), 4299);
    for (const auto& k : z.kroki) EXPECT_EQ(k.Y, 3000);
}

TEST(Drawing, CurvesThatNeverMeetTheBandDrawNothing) {
    // Each case stays off the band from x = −22 on: the constant 30 lies above it, x + 100 is at
    // least 78, and −x² − 30 is at most −30.
    for (const Funkcja& f : {Funkcja{Krzywa::liniowa, 0, 30}, Funkcja{Krzywa::liniowa, 1, 100},
                             Funkcja{Krzywa::kwadratowa, -1, 0, -30}, Funkcja{Krzywa::liniowa, 1e308, 1e308}}) {
        EXPECT_TRUE(narysuj(f).kroki.empty()) << f.a << " " << f.b << " " << f.c;
    }
}

TEST(Drawing, TheQuadraticXSquaredMinus2XMinus3) {
    // y = 20 at x = 1 ± √24, about −3.899 and 5.899. The search skips −3.9, where y = 20.01, and
    // lands on −3.85. The sweep ends at 5.89, where y = 19.91, so the count is 9.74 / 0.01 + 1 =
    // 975.
    const Zapis z = narysuj({Krzywa::kwadratowa, 1, -2, -3});
    EXPECT_EQ(z.linie(), 975);
    EXPECT_NEAR(z.kroki.front().x(), -3.85, 1e-4);   // the search's step of 0.05
    EXPECT_NEAR(z.kroki.back().x(), 5.89, 1e-4);
    wszystko_w_pasmie(z);
}

TEST(Drawing, ASteepQuadraticIsDrawnWhereItMeetsTheBand) {
    // 10x² starts far above the band; the search goes on until it meets it
    const Zapis z = narysuj({Krzywa::kwadratowa, 10, 0, 0});
    ASSERT_FALSE(z.kroki.empty());
    // 10x² = 20 at x = ±√2 ≈ ±1.414. The coarse search may land up to one step of 0.05 inside
    // that, hence the wide tolerance at the front.
    EXPECT_NEAR(z.kroki.front().x(), -1.4, 0.05);
    EXPECT_NEAR(z.kroki.back().x(), 1.41, 0.01);
    wszystko_w_pasmie(z);
}

TEST(Drawing, ARationalGraphIsNotJoinedAcrossItsPole) {
    // The rational is (a·x + b) / (c·x + d), so 0, 1, 1, 2 gives 1/(x + 2). Its y stays in the
    // band only where |x + 2| ≥ 0.05.
    const Zapis z = narysuj({Krzywa::wymierna, 0, 1, 1, 2}, 4);   // 1/(x + 2) in red
    int nowe_linie = 0;
    for (const auto& k : z.kroki) nowe_linie += !k.linia;
    EXPECT_EQ(nowe_linie, 3);   // left of the pole, right of it, and the right half
    z.dla_linii([](const Zapis::Krok& a, const Zapis::Krok& b) {
        EXPECT_EQ(a.x() < -2, b.x() < -2) << a.x() << " -> " << b.x();
        EXPECT_EQ(a.x() < 0, b.x() < 0) << "the halves stay apart";
    });
    wszystko_w_pasmie(z);
    // the right half starts at 0.06
    for (const auto& k : z.kroki)
        if (k.x() > 0) {
            EXPECT_FALSE(k.linia);
            EXPECT_NEAR(k.x(), 0.06, 1e-5);
            EXPECT_EQ(k.kolor, czerwony);
            break;
        }
    EXPECT_EQ(z.biezacy, 0) << "the pen is black afterwards";
}

TEST(Drawing, ARationalCurveBreaksWhereItsDenominatorChangesSignInsideTheBand) {
    // Both sides of each line have a denominator of one sign (a sample within a hair of
    // the pole, where the recorded x is too coarse to tell, is not judged).
    const auto nie_przez_biegun = [](const Funkcja& f, const Zapis& z) {
        int zle = 0;
        z.dla_linii([&](const Zapis::Krok& a, const Zapis::Krok& b) {
            // ma and mb are the denominators at the two ends of a line. The hair scales with |c|,
            // so it skips samples within about 1e-4 in x of the pole.
            const double ma = f.c * a.x() + f.d, mb = f.c * b.x() + f.d;
            const double wlos = 1e-4 * std::fabs(f.c);
            if (std::fabs(ma) > wlos && std::fabs(mb) > wlos && (ma < 0) != (mb < 0)) ++zle;
        });
        return zle;
    };
    // The pole at 0.3241 lies between the samples 0.32 (y = 17.14) and 0.33 (y = -14.01).
    const Funkcja f{Krzywa::wymierna, -9.14, 2.39, 7.59, -2.46};
    const Zapis z = narysuj(f);
    EXPECT_EQ(nie_przez_biegun(f, z), 0);
    bool nowa_linia_po_biegunie = false;
    for (const auto& k : z.kroki)
        if (std::fabs(k.x() - 0.33f) < 1e-4f) nowa_linia_po_biegunie = !k.linia;
    EXPECT_TRUE(nowa_linia_po_biegunie);
    // Rationals with two-decimal coefficients, as a user types them.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> setne(-1000, 1000);
    for (int i = 0; i < 200; ++i) {
        const Funkcja g{Krzywa::wymierna, setne(rng) / 100.0, setne(rng) / 100.0, setne(rng) / 100.0,
                        setne(rng) / 100.0};
        // With c zero the denominator is the constant d, so there is no pole and no sign change to
        // judge.
        if (g.c == 0) continue;
        EXPECT_EQ(nie_przez_biegun(g, narysuj(g)), 0) << g.a << " " << g.b << " " << g.c << " " << g.d;
    }
}

TEST(Drawing, ARationalSampleWithAZeroDenominatorDrawsNothingAndTheDrawingGoesOn) {
    // 0 / (x - x10) is 0 everywhere but at the tenth sample of the left half's sweep
    float x10 = static_cast<float>(-22.0 + 0.05);
    // x10 is built by the same float additions from −21.95 that the test expects the sweep to
    // make, so x − x10 is exactly zero at that sample.
    for (int i = 0; i < 10; ++i) x10 += 0.01f;
    const Zapis z = narysuj({Krzywa::wymierna, 0, 0, 1, -static_cast<double>(x10)});
    int placed = 0;
    for (const auto& k : z.kroki) {
        placed += !k.linia;
        EXPECT_NE(k.x(), x10);
    }
    EXPECT_EQ(placed, 3) << "the left half breaks at the pole; the right half starts anew";
    EXPECT_FALSE(z.kroki[11].linia);   // the sample after it; [0] is the placement
    EXPECT_GT(z.kroki.back().x(), 20.9);
}

TEST(Drawing, SineAndCosineRunFromMinus21999To20AndLeaveThePenBlack) {
    for (Krzywa k : {Krzywa::sinus, Krzywa::cosinus}) {
        // Colour 6 is 0x00FF00. The count is (19.999 − (−21.999)) / 0.001 = 41998 steps plus the
        // zero-length line.
        const Zapis z = narysuj({k}, 6);
        EXPECT_NEAR(z.kroki.front().x(), -21.999, 1e-4);
        EXPECT_LE(z.kroki.back().x(), 20);
        EXPECT_GT(z.kroki.back().x(), 19.998);
        EXPECT_EQ(z.linie(), 41999);
        EXPECT_EQ(z.kroki.front().kolor, 0x00FF00);
        EXPECT_EQ(z.biezacy, 0);
    }
}

TEST(Drawing, TheFirstTangentAndCotangentBranches) {
    const Zapis t = narysuj({Krzywa::tangens});
    EXPECT_NEAR(t.kroki.front().x(), -21.999, 1e-4);
    EXPECT_NEAR(t.kroki.back().x(), -20.4708, 1e-4);   // where tan x passes 20
    EXPECT_EQ(t.linie(), 1530);
    const Zapis c = narysuj({Krzywa::cotangens});
    EXPECT_NEAR(c.kroki.front().x(), -21.941, 1e-3);
    EXPECT_NEAR(c.kroki.back().x(), -18.8997, 1e-4);
    EXPECT_EQ(c.linie(), 3044);
}

TEST(Branches, EachKeyDrawsItsBranchBetweenItsAsymptotes) {
    struct Row {
        int numer;
        double first, last;
    };
    // Rows 1–13 lie 0.05 inside consecutive odd multiples of π/2, for example −6.5π ≈ −20.420
    // giving −20.370. Rows 14–25 lie 0.05 inside consecutive multiples of π, for example −2π ≈
    // −6.283 giving −6.233. With that margin, |tan| stays at most cot 0.05 ≈ 19.98, within the
    // band.
    const Row rows[] = {
        {1, -20.370, -17.330}, {2, -17.228, -14.188}, {3, -14.087, -11.046}, {4, -10.945, -7.905},
        {5, -7.804, -4.763},   {6, -4.662, -1.621},   {7, -1.520, 1.520},    {8, 1.621, 4.662},
        {9, 4.763, 7.804},     {10, 7.904, 10.945},   {11, 11.046, 14.086},  {12, 14.188, 17.228},
        {13, 17.329, 20.370},  {14, -6.233, -3.192},  {15, -9.374, -6.334},  {16, -12.516, -9.475},
        {17, -15.658, -12.617}, {18, -18.799, -15.758}, {19, 9.475, 12.516}, {20, 6.334, 9.374},
        {21, 3.192, 6.233},    {22, 0.050, 3.091},    {23, -3.089, -0.050},  {24, 12.617, 15.657},
        {25, 15.758, 18.800},
    };
    for (const Row& r : rows) {
        const Zapis z = galaz(r.numer);
        ASSERT_GE(z.kroki.size(), 3000u) << r.numer;
        EXPECT_NEAR(z.kroki.front().x(), r.first, 0.0005) << "Command" << r.numer;
        EXPECT_NEAR(z.kroki.back().x(), r.last, 0.0005) << "Command" << r.numer;
        int placed = 0;
        for (const auto& k : z.kroki) placed += !k.linia;
        EXPECT_EQ(placed, 1) << "one unbroken branch, Command" << r.numer;
        wszystko_w_pasmie(z);
    }
}

TEST(Branches, ABranchTakesTheChosenColourAndLeavesThePenBlack) {
    // Colour 4 must hold on every step, and the pen is reset to black afterwards.
    const Zapis z = galaz(24, 4);
    for (const auto& k : z.kroki) ASSERT_EQ(k.kolor, czerwony);
    EXPECT_EQ(z.biezacy, 0);
    const Zapis unset = galaz(24, 0);
    EXPECT_EQ(unset.kroki.front().kolor, -1) << "unset leaves the colour in force";
    // Numbers 0 and 26 name no branch, so they draw nothing.
    EXPECT_TRUE(galaz(26).kroki.empty());
    EXPECT_TRUE(galaz(0).kroki.empty());
}

TEST(Branches, TheTangentDrawsAbout41000Segments) {
    // The first tangent branch comes from the curve's own drawing; the rest come from the numbered
    // branches in the constants' range.
    int linie = narysuj({Krzywa::tangens}).linie();
    for (int k = pierwsza_galaz_tangensa; k <= ostatnia_galaz_tangensa; ++k) linie += galaz(k).linie();
    EXPECT_EQ(linie, 41070);
}

}  // namespace
}  // namespace numerion::wykres::test
