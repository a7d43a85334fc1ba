/*
 * Checks the built-in formula tables: the twenty geometry figures with their numbers and
 * quantities, the figure list shown to the user, and the trigonometric and quadratic-function
 * formulas. Each body is checked twice. Once it is compared as exact text, and once it is
 * evaluated with test::wylicz_wzor against the quantity computed directly in C++, so both a
 * changed letter and a wrong formula show up. Row letters are checked against litery_tresci, which
 * derives them from the body.
 */
#include "formulas/katalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "formulas/wybor.h"
#include "formulas/wyrazenie.h"
#include "support/u16.h"

namespace numerion::formulas {
namespace {

using test::s;
using test::u;

// Gathers every formula of the three tables, geometry first in figure order, so one loop can check
// them all.
std::vector<const Wzor*> wszystkie() {
    std::vector<const Wzor*> w;
    for (const Figura& f : figury())
        for (const Wzor& x : f.wielkosci) w.push_back(&x);
    for (const Wzor& x : wzory_trygonometryczne()) w.push_back(&x);
    for (const Wzor& x : wzory_funkcji_kwadratowej()) w.push_back(&x);
    return w;
}

// The table sizes and the counts of formulas by number of letters pin the tables, so an added or
// removed entry shows up here.
TEST(Katalog, TablesHaveTheirSizes) {
    EXPECT_EQ(figury().size(), 20u);
    EXPECT_EQ(lista_figur().size(), 23u);
    EXPECT_EQ(wzory_trygonometryczne().size(), 10u);
    EXPECT_EQ(wzory_funkcji_kwadratowej().size(), 7u);
    // wg_wierszy counts formulas by their number of letters; indexes 0 to 4 are enough because the
    // next test bounds that number to 1..4. The four counts, 32+44+8+1, add up to the 85 formulas.
    int razem = 0, wg_wierszy[5] = {};
    for (const Figura& f : figury())
        for (const Wzor& w : f.wielkosci) {
            ++razem;
            ++wg_wierszy[w.litery.size()];
        }
    EXPECT_EQ(razem, 85);
    EXPECT_EQ(wg_wierszy[1], 32);
    EXPECT_EQ(wg_wierszy[2], 44);
    EXPECT_EQ(wg_wierszy[3], 8);
    EXPECT_EQ(wg_wierszy[4], 1);
}

// The rows of a formula are its body's letters in the order of their first appearance, so
// the row captioned with a letter is the value box the evaluation reads for it.
TEST(Katalog, EveryBodysLettersAreItsRowsInOrder) {
    for (const Wzor* w : wszystkie()) {
        SCOPED_TRACE(s(w->nazwa) + ": " + s(w->tresc));
        EXPECT_EQ(s(litery_tresci(w->tresc)), s(w->litery));
        EXPECT_GE(w->litery.size(), 1u);
        EXPECT_LE(w->litery.size(), 4u);
        // Each body uses only digits, operators, parentheses, the point, the uppercase function
        // letters, and the lowercase letters that this file's tests give values for.
        for (char16_t c : w->tresc)
            EXPECT_NE(std::u16string_view(u"0123456789+-*/^().VÖPIECOSNLGabcdfhlprvwxz").find(c),
                      std::u16string_view::npos);
    }
}

TEST(Katalog, FigureListAndQuantitiesAreTheListedOnes) {
    const char* ilosci[] = {
        "pole powierzchni|obwód",
        "pole powierzchni|obwód|wysokość",
        "pole powierzchni|obwód|pzekątna",
        "pole powierzchni|obwód|przekątna",
        "pole powierzchni|obwód",
        "pole powierzchni 1|pole powierzchni 2|obwód",
        "pole powierzchni|obwód",
        "pole powierzchni|obwód 1|obwód 2|promień|średnica",
        "obwód 1|obwód 2|promień|średnica",
        "pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|objętość|przekątna",
        "pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|objętość|przekątna|"
        "wysokość",
        "objętość|pole podstawy|wysokość",
        "objętość|pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|wysokość",
        "objętość|pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|wysokość",
        "objętość|pole podstawy|wysokość",
        "objętość|pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|wysokość",
        "objętość|pole całkowite|pole boczne|pole podstawy|suma długości krawędzi|wysokość|"
        "przekątna",
        "objętość|pole całkowite|pole boczne|pole podstawy|wysokość",
        "objętość|pole całkowite|pole boczne|pole podstawy|wysokość",
        "objętość|pole całkowite|średnica|promień"};
    // The numbers skip 10 and 11 because list rows 10 and 11 are a blank line and the solids
    // header, and row 0 is the plane header. A figure's number is its row in lista_figur, as
    // checked below.
    const int numery[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 20; ++i) {
        const Figura& f = figury()[i];
        EXPECT_EQ(f.numer, numery[i]);
        EXPECT_EQ(figura(f.numer), &f);
        // Row f.numer of the list is the figure's own name.
        EXPECT_EQ(s(lista_figur()[f.numer]), s(f.nazwa));
        std::string razem;
        for (const Wzor& w : f.wielkosci) razem += (razem.empty() ? "" : "|") + s(w.nazwa);
        EXPECT_EQ(razem, ilosci[i]) << s(f.nazwa);
    }
    EXPECT_EQ(s(lista_figur()[0]), "F. PŁASKIE:");
    EXPECT_EQ(s(lista_figur()[10]), "");
    EXPECT_EQ(s(lista_figur()[11]), "F. PRZESTRZENNE:");
    EXPECT_EQ(s(lista_figur()[19]), "graniastosłup praw. czworokątny");
    // Header and blank rows, and numbers outside 1..22, give no figure.
    for (int n : {-1, 0, 10, 11, 23}) EXPECT_EQ(figura(n), nullptr);
    // Quantity indexes count from 0. Figure 3 has three quantities, so index 3 is past its end,
    // and -1 is refused as well; index 1 of figure 7 is its perimeter.
    EXPECT_EQ(wzor_geometrii(3, 3), nullptr);
    EXPECT_EQ(wzor_geometrii(3, -1), nullptr);
    EXPECT_EQ(s(wzor_geometrii(7, 1)->tresc), "a+b+c+d");
}

// The bodies exactly as they are appended, figure by figure in quantity order: a value check
// alone would let an equivalent rewrite or a changed letter slip through.
TEST(Katalog, GeometryBodiesAreTheListedTexts) {
    // One string per figure in figury() order, with its bodies joined by '|'.
    const char* tresci[] = {
        "1/2*a*h|a+b+c",
        "(a^2*V3)/4|3*a|(a*V3)/2",
        "a^2|a*4|a*V2",
        "a*b|2*a+2*b|V(a^2+b^2)",
        "a*h|2*a+2*b",
        "a*h|1/2*w*z|a*4",
        "1/2*(a+b)*h|a+b+c+d",
        "PI*r^2|2*PI*r|PI*d|1/2*d|r*2",
        "2*PI*r|PI*d|1/2*d|r*2",
        "a^2*6|a^2*4|a^2|a*12|a^3|V((a*V2)^2+a^2)",
        "2*a*b+2*a*c+2*b*c|2*a*b+2*a*c|b*c|4*a+4*b+4*c|a*b*c|V(a^2+b^2+c^2)|v/p",
        "1/3*p*h|3*v/h|3*v/p",
        "1/3*(a^2*V3)/4*h|(a^2*V3)/4+3/2*a*f|3/2*a*f|(a^2*V3)/4|3*a+3*b|3*v/p",
        "1/3*a^2*h|a^2+2*a*f|2*a*f|a^2|4*a+4*b|3*v/p",
        "p*h|v/h|v/p",
        "(a^2*V3)/4*h|2*(a^2*V3)/4+3*a*f|3*a*f|(a^2*V3)/4|6*a+3*b|v/p",
        "a^2*h|2*a^2+4*a*f|4*a*f|a^2|8*a+4*b|v/p|V(a^2+b^2+c^2)",
        "1/3*PI*r^2*h|PI*r*l+PI*r^2|PI*r*l|PI*r^2|3*v/p",
        "PI*r^2*h|2*PI*r*h+2*(PI*r^2)|2*PI*r*h|PI*r^2|v/p",
        "4/3*PI*r^3|4*PI*r^2|2*r|1/2*d",
    };
    // Stops here if the table grew or shrank, so the loop below never reads past either array.
    ASSERT_EQ(figury().size(), std::size(tresci));
    for (std::size_t i = 0; i < std::size(tresci); ++i) {
        const Figura& f = figury()[i];
        std::string razem;
        for (const Wzor& w : f.wielkosci) razem += (razem.empty() ? "" : "|") + s(w.tresc);
        EXPECT_EQ(razem, tresci[i]) << s(f.nazwa);
    }
}

// Every letter has a different value, so a body that reads the wrong letter gives a different
// number.
struct Wymiary {
    double a = 3, b = 4, c = 5, d = 6, f = 7, h = 8, l = 9, p = 10, r = 2, v = 11, w = 12, z = 13;
};

// Maps each lowercase letter to its dimension, in the form test::wylicz_wzor takes.
std::map<char16_t, double> jako_wartosci(const Wymiary& m) {
    return {{u'a', m.a}, {u'b', m.b}, {u'c', m.c}, {u'd', m.d}, {u'f', m.f}, {u'h', m.h},
            {u'l', m.l}, {u'p', m.p}, {u'r', m.r}, {u'v', m.v}, {u'w', m.w}, {u'z', m.z}};
}

// Each geometry body against the quantity as geometry gives it. For the regular pyramids f
// is the height of a side face; for the prisms it is the side edge; b is a side edge.
TEST(Katalog, GeometryBodiesGiveTheQuantities) {
    constexpr double pi = std::numbers::pi;
    const double r3 = std::sqrt(3.0);
    using M = const Wymiary&;
    // The expected value for each quantity index. Seven slots cover the largest number of
    // quantities any figure here has (figures 13 and 19).
    struct Przypadek {
        int figura;
        std::function<double(M)> oczekiwane[7];
    };
    const Przypadek przypadki[] = {
        {1, {[](M m) { return m.a * m.h / 2; }, [](M m) { return m.a + m.b + m.c; }}},
        {2, {[&](M m) { return r3 / 4 * m.a * m.a; }, [](M m) { return 3 * m.a; },
             [&](M m) { return m.a * r3 / 2; }}},
        {3, {[](M m) { return m.a * m.a; }, [](M m) { return 4 * m.a; },
             [](M m) { return m.a * std::sqrt(2.0); }}},
        {4, {[](M m) { return m.a * m.b; }, [](M m) { return 2 * (m.a + m.b); },
             [](M m) { return std::hypot(m.a, m.b); }}},
        {5, {[](M m) { return m.a * m.h; }, [](M m) { return 2 * (m.a + m.b); }}},
        {6, {[](M m) { return m.a * m.h; }, [](M m) { return m.w * m.z / 2; },
             [](M m) { return 4 * m.a; }}},
        {7, {[](M m) { return (m.a + m.b) * m.h / 2; },
             [](M m) { return m.a + m.b + m.c + m.d; }}},
        {8, {[&](M m) { return pi * m.r * m.r; }, [&](M m) { return 2 * pi * m.r; },
             [&](M m) { return pi * m.d; }, [](M m) { return m.d / 2; },
             [](M m) { return 2 * m.r; }}},
        {9, {[&](M m) { return 2 * pi * m.r; }, [&](M m) { return pi * m.d; },
             [](M m) { return m.d / 2; }, [](M m) { return 2 * m.r; }}},
        {12, {[](M m) { return 6 * m.a * m.a; }, [](M m) { return 4 * m.a * m.a; },
              [](M m) { return m.a * m.a; }, [](M m) { return 12 * m.a; },
              [](M m) { return m.a * m.a * m.a; }, [&](M m) { return m.a * r3; }}},
        {13, {[](M m) { return 2 * (m.a * m.b + m.a * m.c + m.b * m.c); },
              [](M m) { return 2 * m.a * (m.b + m.c); }, [](M m) { return m.b * m.c; },
              [](M m) { return 4 * (m.a + m.b + m.c); },
              [](M m) { return m.a * m.b * m.c; },
              [](M m) { return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c); },
              [](M m) { return m.v / m.p; }}},
        {14, {[](M m) { return m.p * m.h / 3; }, [](M m) { return 3 * m.v / m.h; },
              [](M m) { return 3 * m.v / m.p; }}},
        {15, {[&](M m) { return r3 / 4 * m.a * m.a * m.h / 3; },
              [&](M m) { return r3 / 4 * m.a * m.a + 3 * (m.a * m.f / 2); },
              [](M m) { return 3 * (m.a * m.f / 2); }, [&](M m) { return r3 / 4 * m.a * m.a; },
              [](M m) { return 3 * m.a + 3 * m.b; }, [](M m) { return 3 * m.v / m.p; }}},
        {16, {[](M m) { return m.a * m.a * m.h / 3; },
              [](M m) { return m.a * m.a + 4 * (m.a * m.f / 2); },
              [](M m) { return 4 * (m.a * m.f / 2); }, [](M m) { return m.a * m.a; },
              [](M m) { return 4 * m.a + 4 * m.b; }, [](M m) { return 3 * m.v / m.p; }}},
        {17, {[](M m) { return m.p * m.h; }, [](M m) { return m.v / m.h; },
              [](M m) { return m.v / m.p; }}},
        {18, {[&](M m) { return r3 / 4 * m.a * m.a * m.h; },
              [&](M m) { return 2 * (r3 / 4 * m.a * m.a) + 3 * m.a * m.f; },
              [](M m) { return 3 * m.a * m.f; }, [&](M m) { return r3 / 4 * m.a * m.a; },
              [](M m) { return 2 * 3 * m.a + 3 * m.b; }, [](M m) { return m.v / m.p; }}},
        {19, {[](M m) { return m.a * m.a * m.h; },
              [](M m) { return 2 * m.a * m.a + 4 * m.a * m.f; },
              [](M m) { return 4 * m.a * m.f; }, [](M m) { return m.a * m.a; },
              [](M m) { return 2 * 4 * m.a + 4 * m.b; }, [](M m) { return m.v / m.p; },
              // a square base of side a and height c
              [](M m) { return std::sqrt(2 * m.a * m.a + m.c * m.c); }}},
        {20, {[&](M m) { return pi * m.r * m.r * m.h / 3; },
              [&](M m) { return pi * m.r * m.l + pi * m.r * m.r; },
              [&](M m) { return pi * m.r * m.l; }, [&](M m) { return pi * m.r * m.r; },
              [](M m) { return 3 * m.v / m.p; }}},
        {21, {[&](M m) { return pi * m.r * m.r * m.h; },
              [&](M m) { return 2 * pi * m.r * m.h + 2 * pi * m.r * m.r; },
              [&](M m) { return 2 * pi * m.r * m.h; }, [&](M m) { return pi * m.r * m.r; },
              [](M m) { return m.v / m.p; }}},
        {22, {[&](M m) { return 4.0 / 3 * pi * m.r * m.r * m.r; },
              [&](M m) { return 4 * pi * m.r * m.r; }, [](M m) { return 2 * m.r; },
              [](M m) { return m.d / 2; }}},
    };
    int sprawdzone = 0;
    // Looks each figure up by number and evaluates every one of its quantities in table order.
    for (const Przypadek& p : przypadki) {
        const Figura* f = figura(p.figura);
        ASSERT_NE(f, nullptr);
        for (std::size_t k = 0; k < f->wielkosci.size(); ++k) {
            const Wzor& w = f->wielkosci[k];
            SCOPED_TRACE(s(f->nazwa) + " / " + s(w.nazwa) + ": " + s(w.tresc));
            // An empty slot means the table gives no expectation for a quantity the figure has;
            // this fails the test instead of throwing std::bad_function_call.
            ASSERT_TRUE(p.oczekiwane[k]);
            // Fresh dimensions for each quantity, so the change made for figure 19 never carries
            // over to the next one.
            Wymiary m;
            // The square prism's diagonal holds for a square base only.
            if (w.litery == u"abc" && p.figura == 19) m.b = m.a;
            EXPECT_NEAR(test::wylicz_wzor(w.tresc, jako_wartosci(m)), p.oczekiwane[k](m), 1e-9);
            ++sprawdzone;
        }
    }
    // Equals the 85 formulas counted above, so a figure missing from the cases, or a quantity
    // skipped, shows up here.
    EXPECT_EQ(sprawdzone, 85);
    // V acts as the square root: figure 3, index 2 is a*V2, and a=5 gives 5 × 1.41421356237 =
    // 7.0710678119.
    EXPECT_NEAR(test::wylicz_wzor(wzor_geometrii(3, 2)->tresc, {{u'a', 5}}), 7.0710678119, 1e-10);
}

TEST(Katalog, TrigonometricAndQuadraticBodiesGiveTheirFunctions) {
    struct Przypadek {
        double x;
        double oczekiwane;
    };
    // One entry per trigonometric formula in table order, giving the argument x and the expected
    // value. The first two take x in degrees, since 1/cos 60° and 1/sin 30° are both 2.
    const Przypadek trygonometria[] = {
        {60, 2},                                    // 1/cos 60°
        {30, 2},                                    // 1/sin 30°
        {0.5, 1 / std::cosh(0.5)},
        {0.5, 1 / std::sinh(0.5)},
        {1, 0.881373587019543},                     // asinh 1
        {2, std::acosh(2.0)},
        {0.5, std::atanh(0.5)},
        {2, std::atanh(0.5)},                       // acoth 2
        {0.5, std::acosh(2.0)},                     // asech 0.5
        {-0.5, std::asinh(-2.0)},                   // acsch -0.5
    };
    // Ten is the table size checked in TablesHaveTheirSizes.
    for (std::size_t i = 0; i < 10; ++i) {
        const Wzor& w = wzory_trygonometryczne()[i];
        SCOPED_TRACE(s(w.nazwa));
        EXPECT_NEAR(test::wylicz_wzor(w.tresc, {{u'x', trygonometria[i].x}}),
                    trygonometria[i].oczekiwane, 1e-12);
    }
    // x^2 - 3x + 2 = (x - 1)(x - 2): delta 1, roots 1 and 2, vertex (1.5, -0.25).
    const std::map<char16_t, double> abcd = {{u'a', 1}, {u'b', -3}, {u'c', 2}, {u'd', 1}};
    // Expected values in table order for a=1, b=-3, c=2, d=1. For example, 1.5 is -b/(2a) = 3/2
    // and -0.25 is -delta/(4a) = -1/4.
    const double kwadratowe[] = {1, 1, 2, 1.5, -0.25, 3, 2};
    for (std::size_t i = 0; i < 7; ++i) {
        const Wzor& w = wzory_funkcji_kwadratowej()[i];
        SCOPED_TRACE(s(w.nazwa));
        EXPECT_NEAR(test::wylicz_wzor(w.tresc, abcd), kwadratowe[i], 1e-12);
    }
}

TEST(Katalog, RowCaptions) {
    // A row caption is the letter followed by '='.
    EXPECT_EQ(s(podpis_wiersza(u'a')), "a=");
    EXPECT_EQ(s(podpis_wiersza(u'x')), "x=");
}

}  // namespace
}  // namespace numerion::formulas
