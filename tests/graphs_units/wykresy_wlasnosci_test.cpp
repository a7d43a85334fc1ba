// The properties that "Rysuj" writes and the value rows, text in and text out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs_units/wykresy_wlasnosci.h"
#include "support/u16.h"

namespace numerion::wykres::test {
namespace {
using numerion::test::s;
using numerion::test::u;

// An unset optional means the call left that box alone; mapping it to "(kept)" keeps it apart from
// a box written with the empty string "".
std::string opt(const std::optional<std::u16string>& v) { return v ? s(*v) : "(kept)"; }

// Each box text is named by its field, and all of them default to empty, so a designated
// initializer sets only the boxes a case needs. widok passes them on in the order T1 to T8, then
// T20.
struct Pola {
    std::u16string T1{}, T2{}, T3{}, T4{}, T5{}, T6{}, T7{}, T8{}, T20{};
    PolaWzoru widok() const { return {T1, T2, T3, T4, T5, T6, T7, T8, T20}; }
};

// Only the three quadratic boxes are filled; the cases show an empty one is read as 0, as with b
// in {"-1", "", "4"}.
Pola kwadratowa(const char* a, const char* b, const char* c) { return {.T3 = u(a), .T4 = u(b), .T5 = u(c)}; }

// Each case is one quadratic with a, b, c in T3, T4, T5, and the expected text of every box it
// writes. For example, with 1, -2, -3 the discriminant is 4 + 12 = 16, p = -b/2a = 1, q = -Δ/4a =
// -4, and the roots (2 ∓ 4)/2 are -1 and 3.
TEST(Properties, Quadratics) {
    struct Case {
        const char* a;
        const char* b;
        const char* c;
        char16_t separator;
        const char *delta, *p, *q, *w, *kanoniczna, *x1, *x2, *iloczynowa;
    };
    // Worked rows: for 2, 3, -2 the discriminant is 9 + 16 = 25, p = -0.75, q = -25/8 = -3.125,
    // and the roots (-3 ∓ 5)/4 are -2 and 0.5. For 3, 1, 0.5 it is 1 - 6 = -5, so there are no
    // roots: x1 and x2 are written empty and the product form reads "brak". For 0.00002, -4, 3 it
    // is 16 - 0.00024 = 15.99976, shown as 15,9998.
    const Case cases[] = {
        {"1", "-2", "-3", u'.', "16", "1", "-4", "(1 ; -4)", "y=1(x-1)^2-4", "-1", "3", "y=1(x+1)(x-3)"},
        {"1", "2", "5", u'.', "-16", "-1", "4", "(-1 ; 4)", "y=1(x+1)^2+4", "", "", "brak"},
        // a discriminant of 0 shows the double root in both boxes
        {"1", "-4", "4", u'.', "0", "2", "0", "(2 ; 0)", "y=1(x-2)^2-0", "2", "2", "y=1(x-2)^2"},
        // 0.00004 rounds to 0 at four places and is treated as 0
        {"1", "", "-0.00001", u'.', "0", "0", "0", "(0 ; 0)", "y=1(x+0)^2-0", "0", "0", "y=1(x+0)^2"},
        // texts written with a decimal comma are read back with it
        {"2", "3", "-2", u',', "25", "-0,75", "-3,125", "(-0,75 ; -3,125)", "y=2(x+0,75)^2-3,125", "-2", "0,5",
         "y=2(x+2)(x-0,5)"},
        {"-1", "", "4", u'.', "16", "0", "4", "(0 ; 4)", "y=-1(x+0)^2+4", "2", "-2", "y=-1(x-2)(x+2)"},
        {"3", "1", "0.5", u',', "-5", "-0,1667", "0,4167", "(-0,1667 ; 0,4167)", "y=3(x+0,1667)^2+0,4167", "", "",
         "brak"},
        // the roots and q come from the discriminant as computed, not from its four places,
        // and the small root of a nearly linear quadratic does not cancel away
        {"1", "", "-0.00004", u',', "0,0002", "0", "0", "(0 ; 0)", "y=1(x+0)^2-0", "-0,0063", "0,0063",
         "y=1(x+0,0063)(x-0,0063)"},
        {"0.00002", "-4", "3", u',', "15,9998", "100000", "-199997", "(100000 ; -199997)",
         "y=2E-05(x-100000)^2-199997", "0,75", "199999,25", "y=2E-05(x-0,75)(x-199999,25)"},
        // b² - 4ac is b² in doubles, so (-b - √Δ)/(2a) would cancel to 0,0027
        {"0.000000001", "-10000", "30", u',', "100000000", "5000000000000", "-2,5E+16",
         "(5000000000000 ; -2,5E+16)", "y=1E-09(x-5000000000000)^2-2,5E+16", "0,003", "10000000000000",
         "y=1E-09(x-0,003)(x-10000000000000)"},
    };
    for (const Case& c : cases) {
        const Pola pola = kwadratowa(c.a, c.b, c.c);
        // The separator only changes how numbers are written out; the boxes themselves use '.'
        // throughout.
        const Wlasnosci w = wlasnosci(rodzaj::kwadratowa, pola.widok(), c.separator);
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        // A quadratic always has the domain R, so d is written even when there are no roots.
        EXPECT_EQ(opt(w.d), "R");
        EXPECT_EQ(opt(w.delta), c.delta);
        EXPECT_EQ(opt(w.p), c.p);
        EXPECT_EQ(opt(w.q), c.q);
        EXPECT_EQ(opt(w.w), c.w);
        EXPECT_EQ(opt(w.kanoniczna), c.kanoniczna);
        EXPECT_EQ(opt(w.x1), c.x1);
        EXPECT_EQ(opt(w.x2), c.x2);
        EXPECT_EQ(opt(w.iloczynowa), c.iloczynowa);
        // The angle belongs to the linear kind, so a quadratic leaves that box as it was.
        EXPECT_EQ(opt(w.alfa), "(kept)");
        // ASSERT rather than EXPECT, because the next line dereferences funkcja.
        ASSERT_TRUE(w.funkcja);
        EXPECT_EQ(w.funkcja->krzywa, Krzywa::kwadratowa);
    }
}

// The line is y = a·x + b with a in T1 and b in T2. alfa is atan(a) in degrees to one place, and
// x1 = -b/a is unrounded. With 3, 1, atan 3 = 71.565 gives 71.6 and x1 = -1/3. A zero slope, typed
// or empty, writes both boxes empty.
TEST(Properties, Linear) {
    struct Case {
        const char *a, *b, *alfa, *x1;
    };
    const Case cases[] = {
        {"1", "5", "45", "-5"}, {"", "", "", ""}, {"0", "30", "", ""}, {"2", "", "63.4", "0"},
        {"-1", "3", "-45", "3"}, {"3", "1", "71.6", "-0.333333333333333"}, {"1E-300", "1E-300", "0", "-1"},
    };
    for (const Case& c : cases) {
        const Pola pola{.T1 = u(c.a), .T2 = u(c.b)};
        const Wlasnosci w = wlasnosci(rodzaj::liniowa, pola.widok(), u'.');
        EXPECT_EQ(opt(w.alfa), c.alfa) << c.a << " " << c.b;
        EXPECT_EQ(opt(w.x1), c.x1) << c.a << " " << c.b;
        EXPECT_EQ(opt(w.d), "R");
        EXPECT_EQ(opt(w.delta), "(kept)");
        // A curve is made even for a zero slope with both boxes empty.
        EXPECT_TRUE(w.funkcja);
    }
}

// The rational kind writes only the domain, which excludes -T20/T6. With T6 = 1 and T20 = 2 that
// is -2; with 4 and 1 it is -0,25; with T20 empty it is 0.
TEST(Properties, OtherKindsWriteOnlyTheDomain) {
    const Pola pola{.T6 = u"1", .T7 = u"0", .T8 = u"1", .T20 = u"2"};
    EXPECT_EQ(opt(wlasnosci(rodzaj::wymierna, pola.widok(), u'.').d), "R\\{-2}");
    EXPECT_EQ(opt(wlasnosci(rodzaj::wymierna, Pola{.T6 = u"4", .T20 = u"1"}.widok(), u',').d), "R\\{-0,25}");
    EXPECT_EQ(opt(wlasnosci(rodzaj::wymierna, Pola{.T6 = u"4"}.widok(), u',').d), "R\\{0}");
    // Sine and cosine get the domain R with every box empty.
    for (int k : {rodzaj::sinus, rodzaj::cosinus}) EXPECT_EQ(opt(wlasnosci(k, {}, u'.').d), "R");
    // Tangent and cotangent leave the domain box alone, yet still produce a curve.
    for (int k : {rodzaj::tangens, rodzaj::cotangens}) {
        const Wlasnosci w = wlasnosci(k, {}, u'.');
        EXPECT_EQ(opt(w.d), "(kept)");
        ASSERT_TRUE(w.funkcja);
    }
}

// After a failure the boxes the kind writes and did not reach are empty, and nothing is drawn.
TEST(Properties, FailuresEndTheClickWithTheirBoxesEmpty) {
    // d, delta, p and x1 hold each case's expected texts. "" means the kind wrote the box empty,
    // and "(kept)" means that kind never touches it.
    struct Case {
        int kind;
        Pola pola;
        const char *d, *delta, *p, *x1;
    };
    // 400 nines is beyond the double range, so the text cannot be read as a number at all.
    const std::string huge(400, '9');
    // Each row fails at a different step. With a empty, Δ = 9 is written before 2a = 0 stops p.
    // With b = 1E200, b² overflows, so even delta is empty. With a = 1E-300 and b = 1E10, Δ =
    // 1E+20 but p = -b/2a overflows. With an unreadable a, even the domain is left empty.
    const Case cases[] = {
        {rodzaj::kwadratowa, kwadratowa("", "3", "1"), "R", "9", "", ""},           // a = 0 at p
        {rodzaj::kwadratowa, kwadratowa("1", "1E200", "1"), "R", "", "", ""},        // b² overflows
        {rodzaj::kwadratowa, kwadratowa("1E-300", "1E10", "1"), "R", "1E+20", "", ""},   // b / 2a overflows
        {rodzaj::kwadratowa, kwadratowa(huge.c_str(), "1", "1"), "", "", "", ""},   // too large to read
        {rodzaj::wymierna, Pola{.T7 = u"1", .T8 = u"1"}, "", "(kept)", "(kept)", "(kept)"},   // k = 0
        {rodzaj::wymierna, Pola{.T6 = u"1E-300", .T20 = u"1E300"}, "", "(kept)", "(kept)", "(kept)"},
        {rodzaj::liniowa, Pola{.T1 = u"1E-300", .T2 = u"1E300"}, "", "(kept)", "(kept)", ""},   // x1 overflows
        {rodzaj::liniowa, Pola{.T1 = u"1", .T2 = u(huge)}, "", "(kept)", "(kept)", ""},
    };
    for (const Case& c : cases) {
        const Wlasnosci w = wlasnosci(c.kind, c.pola.widok(), u'.');
        SCOPED_TRACE(s(c.pola.T1 + u"|" + c.pola.T3 + u"|" + c.pola.T4 + u"|" + c.pola.T6));
        // No curve comes back after any failure, so the click draws nothing.
        EXPECT_FALSE(w.funkcja);
        EXPECT_EQ(opt(w.d), c.d);
        EXPECT_EQ(opt(w.delta), c.delta);
        EXPECT_EQ(opt(w.p), c.p);
        EXPECT_EQ(opt(w.x1), c.x1);
    }
}

// The upper row is y at x for every kind but the rational one, rounded to three places with
// trailing zeros dropped. For 3x + 1 at 0.1234 that is 1.3702, shown as "1.37". An empty x or a
// lone "-" is read as 0. Where tangent or cotangent is undefined, the text is empty, as at 90 or
// 450 degrees for the tangent and at 0 or -360 for the cotangent.
TEST(ValueRow, UpperRowByKind) {
    struct Case {
        int kind;
        Pola pola;
        const char* x;
        const char* text1;
    };
    const Pola liniowa{.T1 = u"3", .T2 = u"1"};
    const std::string huge(400, '9');
    const Case cases[] = {
        {rodzaj::liniowa, liniowa, "2", "7"},
        {rodzaj::liniowa, liniowa, "", "1"},
        {rodzaj::liniowa, liniowa, "-", "1"},
        {rodzaj::liniowa, liniowa, "0.1234", "1.37"},
        {rodzaj::kwadratowa, kwadratowa("1", "0", "2"), "", "2"},
        {rodzaj::kwadratowa, kwadratowa("1", "-2", "-3"), "1.5", "-3.75"},
        {rodzaj::kwadratowa, kwadratowa("1", "", ""), "1E200", ""},   // overflow
        {rodzaj::sinus, {}, "30", "0.5"},
        {rodzaj::sinus, {}, "180", "0"},
        {rodzaj::sinus, {}, "", "0"},
        {rodzaj::cosinus, {}, "", "1"},
        {rodzaj::cosinus, {}, "60", "0.5"},
        {rodzaj::tangens, {}, "45", "1"},
        {rodzaj::tangens, {}, "", "0"},
        {rodzaj::tangens, {}, "90", ""},
        {rodzaj::tangens, {}, "270", ""},
        {rodzaj::tangens, {}, "-90", ""},
        {rodzaj::tangens, {}, "450.0", ""},
        {rodzaj::tangens, {}, "180", "0"},
        {rodzaj::tangens, {}, "89.9", "572.957"},
        {rodzaj::cotangens, {}, "45", "1"},
        {rodzaj::cotangens, {}, "90", "0"},
        {rodzaj::cotangens, {}, "180", ""},
        {rodzaj::cotangens, {}, "0", ""},
        {rodzaj::cotangens, {}, "", ""},
        {rodzaj::cotangens, {}, "-", ""},
        {rodzaj::cotangens, {}, "-360", ""},
        {rodzaj::cotangens, {}, "1E-320", ""},   // the tangent underflows to 0
        {rodzaj::sinus, {}, huge.c_str(), ""},
    };
    for (const Case& c : cases) {
        // The upper row always gives a text for these kinds, possibly empty, so the ASSERT guards
        // the dereference below.
        const auto t = wartosc_gorna(c.kind, u(c.x), c.pola.widok(), u'.');
        ASSERT_TRUE(t) << c.kind << " at " << c.x;
        EXPECT_EQ(s(*t), c.text1) << c.kind << " at " << c.x;
    }
    // The rational kind gets no upper text at all, not an empty one.
    EXPECT_EQ(wartosc_gorna(rodzaj::wymierna, u"2", Pola{.T6 = u"1"}.widok(), u'.'), std::nullopt)
        << "the rational kind has the other row";
    // sin 45° = 0.70710… rounds to 0.707 and is written with the comma.
    EXPECT_EQ(s(*wartosc_gorna(rodzaj::sinus, u"45", {}, u',')), "0,707");
}

// The lower row is written at full precision: 1/3 shows 15 significant digits, where the upper row
// rounds to three places.
TEST(ValueRow, LowerRowIsTheRationalFunctionUnrounded) {
    const Pola pola{.T6 = u"3", .T7 = u"1"};
    EXPECT_EQ(s(wartosc_dolna(u"2", pola.widok(), u',')), "0,333333333333333");
    EXPECT_EQ(s(wartosc_dolna(u"0", pola.widok(), u',')), "") << "the denominator is 0";
    EXPECT_EQ(s(wartosc_dolna(u"", pola.widok(), u',')), "");
    const Pola przesuniete{.T6 = u"3", .T7 = u"1", .T20 = u"1"};
    // An empty x gives an empty text even where the value at 0 would be defined, while a lone "-"
    // is read as 0 and gives 0.
    EXPECT_EQ(s(wartosc_dolna(u"", przesuniete.widok(), u',')), "");
    EXPECT_EQ(s(wartosc_dolna(u"-", przesuniete.widok(), u',')), "0");
    // The quotient overflows here, and the row is left empty rather than showing an infinity.
    EXPECT_EQ(s(wartosc_dolna(u"1E300", Pola{.T6 = u"1E-300", .T7 = u"1E300"}.widok(), u',')), "");
}

// No text the window could show is anything but a number, a form, "R..." or "brak".
TEST(Properties, NoInfOrNanWhateverTheBoxesHold) {
    // The inputs mix empty and malformed texts, signed zero, values near the double limits and an
    // unreadable one, so that every pair meets the overflow and underflow paths.
    const std::vector<std::u16string> inputs = {u"",      u"0",      u"-0",     u"1E308", u"-1E308", u"1E-320",
                                                u"1e5",   u".",      u"-",      u"1.2.3", u"1-2.3.4", u"3",
                                                u"-2.5", u"1E154", u"-1E-154", std::u16string(400, u'9')};
    auto check = [](const std::u16string& text) {
        const std::string t = s(text);
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    };
    for (const auto& a : inputs)
        for (const auto& b : inputs) {
            // a and b alternate through all nine boxes, so each kind sees both values in the
            // fields it reads.
            const Pola pola{a, b, a, b, a, b, a, b, a};
            // Each kind number the loop covers is tried with the same boxes.
            for (int kind : {0, 1, 2, 5, 6, 7, 8}) {
                const Wlasnosci w = wlasnosci(kind, pola.widok(), u',');
                // Only boxes the call wrote are checked; kept ones hold no text.
                for (const auto* box : {&w.d, &w.alfa, &w.x1, &w.x2, &w.delta, &w.p, &w.q, &w.w, &w.kanoniczna,
                                        &w.iloczynowa})
                    if (*box) check(**box);
                if (auto t = wartosc_gorna(kind, b, pola.widok(), u',')) check(*t);
            }
            // The lower row is checked with x = a, once per pair, apart from the kind loop.
            check(wartosc_dolna(a, pola.widok(), u','));
        }
}

}  // namespace
}  // namespace numerion::wykres::test
