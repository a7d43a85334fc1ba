// Curves come out whole and as a 1-pixel pen draws them: each drawn alone after
// "Wyczyść", in every colour, a curve the window draws without a break is one 8-connected
// run of pixels, whatever its slope and however short its lines, with one pixel to a
// column where it is flat and one to a row where it is steep, every pixel near its lines
// and every stretch of them drawn; a curve broken at a pole or between branches has
// exactly the pieces its breaks make; a curve drawn over another leaves the other's
// pixels as they were.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "okno_wykresow.h"
#include "rysunek_okna.h"
#include "support/connected_runs.h"
#include "support/lines_near.h"

namespace numerion::test {
namespace {

namespace r = wykres::rodzaj;

struct Krzywa {
    int rodzaj;
    std::array<const char*, 4> wspolczynniki;   // in the order of the formula's template
    int kawalki;
};

class Ciaglosc : public Wykresy {
protected:
    // The kind's coefficient boxes, left to right as its template shows them.
    std::array<platform::TextBox*, 4> pola(int rodzaj) {
        wykresy& w = okno();
        if (rodzaj == r::kwadratowa) return {&w.T3, &w.T4, &w.T5, nullptr};
        if (rodzaj == r::wymierna) return {&w.T7, &w.T8, &w.T6, &w.T20};
        return {&w.T1, &w.T2, nullptr, nullptr};
    }
    // The curve drawn alone, in colour `nr` (1 to 6): "Wyczyść" empties the picture and
    // the boxes, then the kind, the colour and the coefficients, and "Rysuj".
    void narysuj(const Krzywa& k, int nr) {
        drive.click(okno().wyczysc);
        dorysuj(k, nr);
    }
    // The curve drawn over what the picture shows: each coefficient typed over its box's text.
    void dorysuj(const Krzywa& k, int nr) {
        rodzaj(k.rodzaj);
        kolor(nr - 1);
        const auto boxes = pola(k.rodzaj);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] && k.wspolczynniki[i]) {
                drive.click(*boxes[i]);
                drive.select(*boxes[i], 0, static_cast<int>(boxes[i]->text_state().size()));
                drive.type(*boxes[i], u(k.wspolczynniki[i]));
            }
        rysuj();
    }
    // The lines that "Rysuj" drew, in pixels, from the function its boxes now hold.
    std::vector<platform::test::Segment> linie(int rodzaj_funkcji, int nr) {
        struct Zapis final : wykres::Plotno {
            std::vector<platform::test::Segment> linie;
            int kolor_ = 0;
            double x_ = 0, y_ = 0;
            void kolor(int c) override { kolor_ = c; }
            void ustaw(float X, float Y) override {
                x_ = X / 15.0;
                y_ = Y / 15.0;
            }
            void linia(float X, float Y) override {
                linie.push_back({x_, y_, X / 15.0, Y / 15.0, platform::Picture::pixel_of(kolor_)});
                ustaw(X, Y);
            }
        } zapis;
        wykresy& w = okno();
        const std::u16string T1 = w.T1.text_state(), T2 = w.T2.text_state(), T3 = w.T3.text_state(),
                             T4 = w.T4.text_state(), T5 = w.T5.text_state(), T6 = w.T6.text_state(),
                             T7 = w.T7.text_state(), T8 = w.T8.text_state(), T20 = w.T20.text_state();
        const auto f = wykres::funkcja(rodzaj_funkcji, {T1, T2, T3, T4, T5, T6, T7, T8, T20});
        EXPECT_TRUE(f.has_value());
        if (f) rysuj_jak_okno(*f, nr, zapis);
        return zapis.linie;
    }
    // The 8-connected pieces of what the picture shows over the window's grey; every pixel
    // drawn must be in `kolor`.
    int kawalki(std::uint32_t kolor) {
        const platform::Picture* obraz = okno().surface_state().picture();
        if (!obraz) return 0;
        const auto obce = std::count_if(obraz->pixels.begin(), obraz->pixels.end(),
                                        [&](std::uint32_t p) { return p != tlo && p != kolor; });
        EXPECT_EQ(obce, 0) << "pixels in another colour";
        return platform::test::pieces(*obraz, tlo);
    }
};

// The pixel colour of each colour number of the list.
constexpr std::array<std::uint32_t, 7> piksel_koloru = {0,          0xFF000000, 0xFFFFFFFF, 0xFF0000FF,
                                                        0xFFFF0000, 0xFFFFFF00, 0xFF00FF00};

std::string opis(const Krzywa& k) {
    std::string s = "kind " + std::to_string(k.rodzaj);
    for (const char* w : k.wspolczynniki)
        if (w) s += std::string(" [") + w + "]";
    return s;
}

// Curves the window draws without a break.
const Krzywa ciagle[] = {
    // lines of every slope, those that once came out dotted among them
    {r::liniowa, {"-1", "3.3"}, 1},       {r::liniowa, {"-1", "-10.1"}, 1},    {r::liniowa, {"1", "-10.1"}, 1},
    {r::liniowa, {"-1.25", "3.3"}, 1},    {r::liniowa, {"1.25", "-10.1"}, 1},  {r::liniowa, {"1", "3.3"}, 1},
    {r::liniowa, {"", ""}, 1},            {r::liniowa, {"0.5", "1"}, 1},       {r::liniowa, {"-0.3", "-2.7"}, 1},
    {r::liniowa, {"0.001", "0.3"}, 1},    {r::liniowa, {"-40", "7"}, 1},       {r::liniowa, {"3", ""}, 1},
    {r::liniowa, {"1", "5"}, 1},          {r::liniowa, {"-2.5", "0.07"}, 1},
    // quadratics, flat and steep
    {r::kwadratowa, {"1", "-2", "-3"}, 1}, {r::kwadratowa, {"-3", "2", "19"}, 1}, {r::kwadratowa, {"0.5", "-1", "-6"}, 1},
    {r::kwadratowa, {"0.01", "0.1", "-4"}, 1}, {r::kwadratowa, {"10", "", "-5"}, 1}, {r::kwadratowa, {"-0.05", "1", "3.3"}, 1},
    // rationals whose pole lies outside the frame: both halves meet at x = 0
    {r::wymierna, {"2", "1", "1", "30"}, 1}, {r::wymierna, {"5", "-3", "0.1", "4"}, 1},
    {r::wymierna, {"-1", "2", "0.01", "-1"}, 1}, {r::wymierna, {"1", "", "0.2", "-5"}, 1},
    {r::sinus, {}, 1},                    {r::cosinus, {}, 1},
};

TEST_F(Ciaglosc, EveryCurveDrawnWithoutABreakIsOnePieceInEveryColour) {
    for (const Krzywa& k : ciagle)
        for (int nr = 1; nr <= 6; ++nr) {
            narysuj(k, nr);
            EXPECT_EQ(kawalki(piksel_koloru[static_cast<std::size_t>(nr)]), k.kawalki) << opis(k) << ", colour " << nr;
        }
}

// Curves the window breaks, and their pieces.
const Krzywa przerwane[] = {
    // a pole inside the frame: leaving the band below, coming back above
    {r::wymierna, {"", "1", "1", "5"}, 2},
    {r::wymierna, {"2", "1", "1", "-3"}, 2},
    // a pole at -5.0046, halfway between two samples, both inside the band (-16.95 and 19.05)
    {r::wymierna, {"1", "5.0946", "1", "5.0046"}, 2},
    // the tangent's fourteen branches, the cotangent's thirteen
    {r::tangens, {}, 14},
    {r::cotangens, {}, 13},
};

TEST_F(Ciaglosc, ACurveBrokenByThePenHasThePiecesOfItsBreaks) {
    for (const Krzywa& k : przerwane)
        for (int nr = 1; nr <= 6; ++nr) {
            narysuj(k, nr);
            EXPECT_EQ(kawalki(piksel_koloru[static_cast<std::size_t>(nr)]), k.kawalki) << opis(k) << ", colour " << nr;
        }
}

// The most pixels the picture shows in one column (one row, `wierszami`), and in how many
// columns (rows) more than one.
struct Grubosc {
    int najwiecej = 0, grubych = 0;
};
Grubosc grubosc(const platform::Picture& obraz, bool wierszami) {
    std::vector<int> ile(static_cast<std::size_t>(wierszami ? obraz.height : obraz.width), 0);
    for (int y = 0; y < obraz.height; ++y)
        for (int x = 0; x < obraz.width; ++x)
            if (platform::test::at(obraz, x, y) != tlo) ++ile[static_cast<std::size_t>(wierszami ? y : x)];
    Grubosc g;
    for (const int n : ile) {
        g.najwiecej = std::max(g.najwiecej, n);
        g.grubych += n > 1;
    }
    return g;
}

// As a 1-pixel pen draws it: a line has one pixel in each column where it is flatter than
// 45° and one in each row where it is steeper; the sine and the cosine, never steeper, one
// in each column but for a few at their turns. Every curve, broken or not, lies within a
// pixel of its lines, and leaves no stretch of them more than a pixel from a pixel drawn.
TEST_F(Ciaglosc, EachCurveIsDrawnWithAOnePixelPenWithinAPixelOfItsLines) {
    std::vector<Krzywa> krzywe(std::begin(ciagle), std::end(ciagle));
    krzywe.insert(krzywe.end(), std::begin(przerwane), std::end(przerwane));
    int nr = 0;
    for (const Krzywa& k : krzywe) {
        nr = nr % 6 + 1;
        narysuj(k, nr);
        const platform::Picture* obraz = okno().surface_state().picture();
        ASSERT_NE(obraz, nullptr);
        if (k.rodzaj == r::liniowa) {
            const double a = std::fabs(std::strtod(k.wspolczynniki[0], nullptr));
            if (a <= 1) {
                EXPECT_EQ(grubosc(*obraz, false).najwiecej, 1) << opis(k) << ": pixels in one column";
            }
            if (a >= 1) {
                EXPECT_EQ(grubosc(*obraz, true).najwiecej, 1) << opis(k) << ": pixels in one row";
            }
        }
        if (k.rodzaj == r::sinus || k.rodzaj == r::cosinus) {
            const Grubosc g = grubosc(*obraz, false);
            EXPECT_LE(g.najwiecej, 2) << opis(k) << ": pixels in one column";
            EXPECT_LE(g.grubych, 4) << opis(k) << ": columns of more than one pixel";
        }
        const std::vector<platform::test::Segment> l = linie(k.rodzaj, nr);
        const platform::test::Misses daleko = platform::test::away_from_lines(*obraz, tlo, l);
        EXPECT_EQ(daleko.count, 0) << opis(k) << ": pixels away from the lines:" << daleko.first;
        const platform::test::Misses brak = platform::test::left_out(*obraz, tlo, l);
        EXPECT_EQ(brak.count, 0) << opis(k) << ": points of the lines with no pixel near:" << brak.first;
    }
}

// A curve drawn over another: where it draws, its own pixels, as it draws them alone;
// everywhere else the first curve's, also where the second took a pixel back.
TEST_F(Ciaglosc, ACurveDrawnOverAnotherLeavesTheOthersPixelsAsTheyWere) {
    struct Para {
        Krzywa pierwsza;
        int kolor1;
        Krzywa druga;
        int kolor2;
    };
    // lines and parabolas crossing at a narrow angle, where the second runs along the
    // first's pixels for a while; the sine over the cosine
    const Para pary[] = {
        {{r::liniowa, {"0.5", "1"}, 1}, 1, {r::liniowa, {"0.52", "1"}, 1}, 4},
        {{r::liniowa, {"-1.25", "3.3"}, 1}, 3, {r::liniowa, {"-1.2", "3.3"}, 1}, 2},
        {{r::liniowa, {"1.25", "-10.1"}, 1}, 6, {r::liniowa, {"1.3", "-10.1"}, 1}, 1},
        {{r::kwadratowa, {"0.5", "-1", "-6"}, 1}, 2, {r::kwadratowa, {"0.52", "-1", "-6"}, 1}, 5},
        {{r::sinus, {}, 1}, 6, {r::cosinus, {}, 1}, 5},
    };
    for (const Para& p : pary) {
        narysuj(p.pierwsza, p.kolor1);
        const std::vector<std::uint32_t> sama_pierwsza = piksele();
        narysuj(p.druga, p.kolor2);
        const std::vector<std::uint32_t> sama_druga = piksele();
        narysuj(p.pierwsza, p.kolor1);
        dorysuj(p.druga, p.kolor2);
        const std::vector<std::uint32_t> obie = piksele();
        ASSERT_EQ(obie.size(), sama_pierwsza.size());
        int inne = 0, odsloniete_tlo = 0;
        for (std::size_t i = 0; i < obie.size(); ++i) {
            const std::uint32_t oczekiwany = sama_druga[i] != tlo ? sama_druga[i] : sama_pierwsza[i];
            inne += obie[i] != oczekiwany;
            odsloniete_tlo += obie[i] == tlo && sama_pierwsza[i] != tlo && sama_druga[i] == tlo;
        }
        EXPECT_EQ(inne, 0) << opis(p.pierwsza) << " under " << opis(p.druga) << ": pixels unlike either alone";
        EXPECT_EQ(odsloniete_tlo, 0) << opis(p.pierwsza) << " under " << opis(p.druga)
                                     << ": pixels of the first taken back to the background";
    }
}

}  // namespace
}  // namespace numerion::test
