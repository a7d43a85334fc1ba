// Every built-in formula goes through the real calculation: tokenized, given values for
// its letters, evaluated without failure.
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "evaluation/obliczenie.h"
#include "formulas/katalog.h"
#include "support/u16.h"

namespace numerion::formulas {
namespace {
using namespace numerion::wyliczenia;

using Values = std::map<char16_t, std::u16string>;

// Every letter gets a number here. x is the only fraction, 0.5, and the trigonometric test below
// swaps it for 2 for the two bodies that need x beyond 1.
const Values sample = {{u'a', u"3"}, {u'b', u"4"}, {u'c', u"5"}, {u'd', u"6"}, {u'f', u"2"},
                       {u'h', u"7"}, {u'l', u"8"}, {u'p', u"9"}, {u'r', u"2"}, {u'v', u"10"},
                       {u'w', u"11"}, {u'z', u"12"}, {u'k', u"1"}, {u'u', u"3"}, {u'x', u"0.5"}};

// Builds one panel row per letter of the formula, in the order of w.litery. Each row takes the
// caption from podpis_wiersza and its value from the map, or "2" when the letter is absent.
Wynik evaluate(const Wzor& w, const Values& values) {
    std::vector<std::u16string> captions;
    std::vector<PanelRow> rows;
    for (char16_t letter : w.litery) captions.push_back(podpis_wiersza(letter));
    // The second loop indexes w.litery by the caption index, so both loops walk the same letters
    // in the same order.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto v = values.find(w.litery[i]);
        rows.push_back({captions[i], v == values.end() ? std::u16string_view(u"2") : std::u16string_view(v->second)});
    }
    return oblicz(w.tresc, rows, 10, u',', {});
}

TEST(BuiltInFormulas, EveryGeometryBodyEvaluates) {
    int count = 0;
    for (const Figura& f : figury()) {
        for (const Wzor& w : f.wielkosci) {
            Wynik r = evaluate(w, sample);
            EXPECT_TRUE(r.ok()) << test::s(f.nazwa) << " / " << test::s(w.nazwa) << ": " << test::s(w.tresc);
            ++count;
        }
    }
    // Total number of quantity bodies over all figures. Adding or removing one in the catalog
    // changes this count.
    EXPECT_EQ(count, 85);
}

TEST(BuiltInFormulas, EveryTrigonometricBodyEvaluatesInsideItsDomain) {
    for (const Wzor& w : wzory_trygonometryczne()) {
        // A fresh copy per formula keeps the x override from leaking into the next formula.
        Values values = sample;
        // the inverse hyperbolic cosine and cotangent live beyond 1
        if (w.nazwa == u"arcus cosinus hiperboliczny" || w.nazwa == u"arcus cotangens hiperboliczny")
            values.insert_or_assign(u'x', std::u16string(u"2"));
        Wynik r = evaluate(w, values);
        EXPECT_TRUE(r.ok()) << test::s(w.nazwa) << ": " << test::s(w.tresc);
    }
}

TEST(BuiltInFormulas, EveryQuadraticBodyEvaluates) {
    // a=1, b=-3, c=2 give delta 9-8=1, matching d=1. The roots are then real: (3-1)/2=1 and
    // (3+1)/2=2.
    const Values values = {{u'a', u"1"}, {u'b', u"-3"}, {u'c', u"2"}, {u'd', u"1"}};
    for (const Wzor& w : wzory_funkcji_kwadratowej()) {
        Wynik r = evaluate(w, values);
        EXPECT_TRUE(r.ok()) << test::s(w.nazwa) << ": " << test::s(w.tresc);
    }
}

TEST(BuiltInFormulas, MendedBodiesGiveTheRightNumbers) {
    const Figura* kwadrat = nullptr;
    for (const Figura& f : figury())
        if (f.nazwa == u"kwadrat") kwadrat = &f;
    ASSERT_NE(kwadrat, nullptr);
    const Wzor* przekatna = nullptr;
    for (const Wzor& w : kwadrat->wielkosci)
        if (w.tresc.find(u'V') != std::u16string_view::npos) przekatna = &w;
    ASSERT_NE(przekatna, nullptr);
    // 5·√2 = 7.07106781186…, expected with ten decimals and a comma.
    EXPECT_EQ(test::s(evaluate(*przekatna, {{u'a', u"5"}}).text), "7,0710678119");

    for (const Wzor& w : wzory_trygonometryczne()) {
        if (w.nazwa == u"arcus sinus hiperboliczny") {
            // arsinh(1) = ln(1+√2) ≈ 0.8813735870.
            EXPECT_EQ(test::s(evaluate(w, {{u'x', u"1"}}).text), "0,881373587");
        }
    }
}

}  // namespace
}  // namespace numerion::formulas
