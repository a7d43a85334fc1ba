/*
 * Checks that rozwiaz_rownanie solves the linear, two-by-two system, quadratic and biquadratic
 * kinds, and reads the decimal-places text, by running a table of cases. Each test runs once per
 * decimal separator, and expected results are written with "." and converted by local before
 * comparison. Each case checks three things: the result text, the error message, which is always
 * present and empty on success, and the message colour, which is red only when a message is
 * expected and otherwise kept.
 */
#include "tools/equations.h"

#include <gtest/gtest.h>

#include "support/u16.h"
#include "tools/separators.h"

namespace numerion::tools {
namespace {
using test::s;
using test::u;

// The one message every unsolvable or unreadable equation case expects; every other case expects
// an empty message.
constexpr const char* bledne = "BŁĄD: Błędne równanie";

// One table row. Coefficients left out of the initializer are null pointers, and the loop reads
// those as empty boxes.
struct EquationCase {
    int kind;
    std::array<const char*, 6> coefficients;   // a to f as typed (only "." and "-" pass the filter)
    // The decimal-places text. "5" gives results such as x=0.33333 for 1/3.
    const char* przybl;
    const char* result;    // "." stands for the separator under test
    const char* message;
};

using Equations = test::BothSeparators;

// Worked row: the system with coefficients 1,1,3,1,-1,1 means x+y=3 and x-y=1, so x=2 and y=1. A
// linear case with f="y" still succeeds because only a to c are read. The last row, brak_rodzaju,
// expects empty text, an empty message and the kept colour.
TEST_P(Equations, EveryKind) {
    const EquationCase cases[] = {
        {liniowe, {"2", "0", "1"}, "5", "x=0.5", ""},
        {liniowe, {"3", "0", "1"}, "5", "x=0.33333", ""},
        {liniowe, {"5-", "-", "1.2.3"}, "5", "x=0.24", ""},   // read leniently
        {liniowe, {"2", "2", "1"}, "5", "", bledne},
        {liniowe, {"", "", ""}, "5", "", bledne},
        {liniowe, {"1E400", "0", "1"}, "5", "", bledne},
        {liniowe, {"1E-300", "0", "1E300"}, "5", "", bledne},
        {liniowe, {"2", "0", "1", "1E400", "x", "y"}, "5", "x=0.5", ""},   // d to f unread
        {uklad, {"1", "1", "3", "1", "-1", "1"}, "5", "x=2 y=1", ""},
        {uklad, {"2", "0", "1", "0", "2", "1"}, "5", "x=0.5 y=0.5", ""},
        {uklad, {"3", "0", "1", "0", "3", "1"}, "5", "x=0.33333 y=0.33333", ""},
        {uklad, {"1", "2", "3", "4", "5", "6"}, "5", "x=-1 y=2", ""},
        {uklad, {"1", "1", "2", "2", "2", "4"}, "5", "", bledne},   // infinitely many
        {uklad, {"1", "1", "2", "2", "2", "5"}, "5", "", bledne},   // none
        {uklad, {"", "", "", "", "", ""}, "5", "", bledne},
        // a determinant within rounding of 0 is 0: no made-up solution
        {uklad, {"0.1", "0.3", "51", "0.7", "2.1", "357"}, "5", "", bledne},
        {uklad, {"0.1", "0.3", "51", "0.7", "2.1", "358"}, "5", "", bledne},
        {uklad, {"1000001", "1000000", "1", "1000000", "999999", "1"}, "5", "", bledne},
        {uklad, {"1000002", "1000000", "2", "1000000", "999998", "2"}, "5", "x=1 y=-1", ""},
        {uklad, {"1E-100", "0", "1E-100", "0", "1E-100", "2E-100"}, "5", "x=1 y=2", ""},   // relative, not absolute
        {kwadratowe, {"1", "-3", "2"}, "5", "D=1, x1=1 ; x2=2", ""},
        {kwadratowe, {"-1", "0", "1"}, "5", "D=4, x1=1 ; x2=-1", ""},
        {kwadratowe, {"1", "2", "1"}, "5", "D=0, x0=-1", ""},
        {kwadratowe, {"1", "0", "1"}, "5", "D=-4, Brak rozwiązań", ""},
        {kwadratowe, {"1", "0.1", "-1"}, "0", "D=4, x1=-1 ; x2=1", ""},
        {kwadratowe, {"1", "0.1", "1"}, "0", "D=-3.99, Brak rozwiązań", ""},
        {kwadratowe, {"1", "2", "0.9999999999"}, "5", "D=0, x1=-1.00001 ; x2=-0.99999", ""},
        {kwadratowe, {"1", "2", "1.0000000001"}, "5", "D=-4.00000033096148E-10, Brak rozwiązań", ""},
        {kwadratowe, {"0", "2", "1"}, "5", "", bledne},
        {kwadratowe, {"0", "0", "1"}, "5", "", bledne},
        {kwadratowe, {"1", "1E200", "1"}, "5", "", bledne},
        // the small root keeps its digits: no cancellation of -b against the root
        {kwadratowe, {"1", "-100000000", "1"}, "12", "D=1E+16, x1=1E-08 ; x2=100000000", ""},
        {kwadratowe, {"1", "100000000", "1"}, "12", "D=1E+16, x1=-100000000 ; x2=-1E-08", ""},
        {kwadratowe, {"-1", "100000000", "1"}, "12", "D=1E+16, x1=100000000 ; x2=-1E-08", ""},
        {dwukwadratowe, {"1", "-5", "4"}, "5", "D=9, x1=1 ; x2=-1 ; x3=2 ; x4=-2", ""},
        {dwukwadratowe, {"1", "3", "2"}, "5", "D=1, x1=brak ; x2=brak ; x3=brak ; x4=brak", ""},
        {dwukwadratowe, {"1", "0", "-1"}, "5", "D=4, x1=brak ; x2=brak ; x3=1 ; x4=-1", ""},
        {dwukwadratowe, {"1", "-1", "0"}, "5", "D=1, x1=0 ; x2=0 ; x3=1 ; x4=-1", ""},
        {dwukwadratowe, {"1", "-2", "1"}, "5", "D=0, x1=1 ; x2=-1", ""},
        {dwukwadratowe, {"1", "2", "1"}, "5", "D=0, x1=brak ; x2=brak", ""},
        {dwukwadratowe, {"1", "0", "1"}, "5", "D=-4, Brak rozwiązań", ""},
        {dwukwadratowe, {"1", "-5", "3"}, "3", "D=13, x1=0.835 ; x2=-0.835 ; x3=2.074 ; x4=-2.074", ""},
        {dwukwadratowe, {"3", "487933730", "1"}, "5",
         "D=2.38079324871713E+17, x1=brak ; x2=brak ; x3=brak ; x4=brak", ""},
        {dwukwadratowe, {"1", "-100000000", "1"}, "5",
         "D=1E+16, x1=0.0001 ; x2=-0.0001 ; x3=10000 ; x4=-10000", ""},
        {dwukwadratowe, {"0", "1", "1"}, "5", "", bledne},
        {dwukwadratowe, {"", "", ""}, "5", "", bledne},
        {brak_rodzaju, {"1", "2", "3"}, "5", "", ""},
    };
    // texts owns the converted strings, so the views in wsx stay valid for the whole call.
    for (const auto& c : cases) {
        std::array<std::u16string, 6> texts;
        std::array<std::u16string_view, 6> wsx;
        for (std::size_t i = 0; i < 6; ++i) {
            texts[i] = u(c.coefficients[i] ? c.coefficients[i] : "");
            wsx[i] = texts[i];
        }
        SCOPED_TRACE(std::to_string(c.kind) + ": " + c.result);
        const Rozwiazanie r = rozwiaz_rownanie(c.kind, wsx, u(c.przybl));
        EXPECT_EQ(s(r.Text2), local(c.result));
        // Even a successful solve must set the message, to the empty text, so the dereference
        // below never runs on an empty optional.
        ASSERT_TRUE(r.blad.text.has_value());
        EXPECT_EQ(s(*r.blad.text), c.message);
        EXPECT_EQ(r.blad.colour, *c.message ? Colour::red : Colour::keep);
    }
}

// Each przybl text is checked for the places it yields. The equation 3x=0x+1 gives x=1/3, so the
// result shows exactly that many 3s. The cases show "", "abc" and "0" giving 0 places and "x=0",
// "2.9" giving 2, and "7x" giving 7. Values above 15, negatives and "1E400" fall back to 10.
TEST_P(Equations, DecimalPlaces) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 0}, {"0", 0}, {"2.9", 2}, {"15", 15}, {"15.5", 10},
        {"16", 10}, {"-1", 10}, {"-0.5", 10}, {"1E400", 10}, {"7x", 7},
    };
    const std::array<std::u16string_view, 6> wsx{u"3", u"0", u"1"};
    for (const auto& [text, places] : cases) {
        const Rozwiazanie r = rozwiaz_rownanie(liniowe, wsx, u(text));
        EXPECT_EQ(r.miejsca_po_przecinku, places) << text;
        EXPECT_EQ(s(r.Text2), places == 0 ? "x=0" : local("x=0." + std::string(static_cast<std::size_t>(places), '3')))
            << text;
    }
}

// Registers both parameterised tests for each separator.
NUMERION_BOTH_SEPARATORS(Equations);

}  // namespace
}  // namespace numerion::tools
