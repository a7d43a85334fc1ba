// Curves come out whole: each drawn alone after "Wyczyść", in every colour, a curve the
// window draws without a break is one 8-connected run of pixels, whatever its slope and
// however short its lines; a curve broken at a pole or between branches has exactly the
// pieces its breaks make.
#include <algorithm>
#include <array>
#include <string>

#include "okno_wykresow.h"
#include "support/connected_runs.h"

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
        rodzaj(k.rodzaj);
        kolor(nr - 1);
        const auto boxes = pola(k.rodzaj);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] && k.wspolczynniki[i]) wpisz(*boxes[i], k.wspolczynniki[i]);
        rysuj();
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

TEST_F(Ciaglosc, EveryCurveDrawnWithoutABreakIsOnePieceInEveryColour) {
    const Krzywa krzywe[] = {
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
    for (const Krzywa& k : krzywe)
        for (int nr = 1; nr <= 6; ++nr) {
            narysuj(k, nr);
            EXPECT_EQ(kawalki(piksel_koloru[static_cast<std::size_t>(nr)]), k.kawalki) << opis(k) << ", colour " << nr;
        }
}

TEST_F(Ciaglosc, ACurveBrokenByThePenHasThePiecesOfItsBreaks) {
    const Krzywa krzywe[] = {
        // a pole inside the frame: leaving the band below, coming back above
        {r::wymierna, {"", "1", "1", "5"}, 2},
        {r::wymierna, {"2", "1", "1", "-3"}, 2},
        // a pole at -5.0046, halfway between two samples, both inside the band (-16.95 and 19.05)
        {r::wymierna, {"1", "5.0946", "1", "5.0046"}, 2},
        // the tangent's fourteen branches, the cotangent's thirteen
        {r::tangens, {}, 14},
        {r::cotangens, {}, 13},
    };
    for (const Krzywa& k : krzywe)
        for (int nr = 1; nr <= 6; ++nr) {
            narysuj(k, nr);
            EXPECT_EQ(kawalki(piksel_koloru[static_cast<std::size_t>(nr)]), k.kawalki) << opis(k) << ", colour " << nr;
        }
}

}  // namespace
}  // namespace numerion::test
