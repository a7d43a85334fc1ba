// The small calculator's calculation without its window: its grammar, its minus and plus
// rules, its places and the failures it shows as "BŁĄD".
#include "evaluation/obliczenie_malego.h"

#include <gtest/gtest.h>
#include <string>

#include "support/u16.h"

namespace numerion::wyliczenia {
namespace {
using test::s;
using test::u;

// One row of a table: the typed expression and the exact text the small calculation shows for it,
// "BŁĄD" where it fails.
struct Case {
    const char* expression;
    const char* shown;
};

// Each expression goes through oblicz_maly with ',' as the decimal mark, and tekst_wyniku_malego
// turns the result into the shown text. The places are passed as text, because reading them is
// itself under test; "10" is used unless a case says otherwise.
void expect_shown(std::initializer_list<Case> cases, const char* przybl = "10") {
    for (const Case& c : cases)
        EXPECT_EQ(s(tekst_wyniku_malego(oblicz_maly(u(c.expression), u(przybl), u','))), c.shown)
            << c.expression << " with " << przybl << " places";
}

// A leading or doubled "+" is dropped, and a "-" at the start or after an operator is a sign.
// "-5^2" gives -25 here, so the sign binds looser than the power. An operator lacking an operand
// fails instead of reading it as 0.
TEST(SmallCalculation, SignsAndMissingOperands) {
    expect_shown({
        {"+5", "5"}, {"5-+3", "2"}, {"2*+3", "6"}, {"2^+3", "8"}, {"5MOD+3", "2"}, {"(+2)", "2"},
        {"5MOD-3", "2"}, {"-5^2", "-25"}, {"(-5)^2", "25"}, {"2*-(1-4)", "6"}, {"2^-(0-1)", "2"},
        {"5---3", "2"}, {"2*-Ö4", "-4"}, {"5--Ö4", "7"}, {"-Ö9", "-3"}, {"-0", "0"},
        {"2**3", "BŁĄD"}, {"2^^3", "BŁĄD"}, {"2*/3", "BŁĄD"}, {"*5", "BŁĄD"}, {"2+", "BŁĄD"},
        {"2^", "BŁĄD"}, {"2*-", "BŁĄD"}, {"5MOD", "BŁĄD"}, {"MOD5", "BŁĄD"}, {"5!+", "BŁĄD"},
        {"%5", "BŁĄD"}, {"‰", "BŁĄD"}, {"!", "BŁĄD"}, {"3Ö", "BŁĄD"}, {"Ö", "BŁĄD"}, {"+", "BŁĄD"},
        {"-", "BŁĄD"}, {"(+)", "BŁĄD"}, {"2*()", "BŁĄD"}, {"()+2", "BŁĄD"}, {"2*-)", "BŁĄD"},
    });
}

// Empty text and empty brackets give 0. A number, bracket, constant or "!" followed directly by an
// operand multiplies: "3!(2)" = 6*2 = 12, and "2^(2)Ö16" = 2^4 = 16.
TEST(SmallCalculation, BracketsRootsAndImpliedProducts) {
    expect_shown({
        {"", "0"}, {"()", "0"}, {"(())", "0"}, {"2(3+4)", "14"}, {"(2)3", "6"}, {"(2)(3)", "6"},
        {"2P", "6,2831853072"}, {"P2", "6,2831853072"}, {"PP", "9,8696044011"}, {"PIE", "8,5397342227"},
        {"3!4", "24"}, {"3!(2)", "12"}, {"50%2", "1"}, {"2‰3", "0,006"}, {"7MOD3", "1"},
        {"(3)Ö27", "3"}, {"Ö16", "4"}, {"ÖÖ16", "2"}, {"(2)Ö(2)Ö16", "2"}, {"2^(2)Ö16", "16"},
        {"2(3)Ö27", "6"}, {"(2,5)Ö32", "4"}, {"(1/10^5)*2", "2E-05"}, {"(10^20)", "1E+20"},
        {"((((((((((1))))))))))", "1"}, {"3!+4", "10"}, {"3!-1", "5"}, {"0!", "1"},
        {"2^2.5", "5,6568542495"}, {"2^3^2", "64"},
        {"(2", "BŁĄD"}, {"2)", "BŁĄD"}, {")2(", "BŁĄD"}, {"(()", "BŁĄD"}, {"2(", "BŁĄD"},
        // behind a postfix code the root's value would be lost
        {"3!Ö64", "BŁĄD"}, {"50%Ö4", "BŁĄD"},
    });
    // At 14 places (1/3)*3 still shows 1, since rounding to the shown places hides the error in
    // the last bits.
    expect_shown({{"(1/3)*3", "1"}}, "14");
}

// "E" is exponent form only with a sign and two digits behind it; otherwise it is the constant e
// multiplied in. So "2E-1" = 2*e-1 = 4,4365636569 and "12E34" = 12*e*34 = 1109,0589860113.
// "1E+052" is still read as exponent form.
TEST(SmallCalculation, NumbersAndExponentForm) {
    expect_shown({
        {"1,5+1", "2,5"}, {".5", "0,5"}, {"5.", "5"}, {"1,5E-05*2", "3E-05"}, {"2E-05", "2E-05"},
        {"5E+27", "5E+27"}, {"1E+052", "1E+52"}, {"2E-1", "4,4365636569"}, {"2E+3", "8,4365636569"},
        {"2E3", "16,3096909708"}, {"12E34", "1109,0589860113"}, {"(1E+15)Ö8", "1"},
        {"1.2.3", "BŁĄD"}, {".", "BŁĄD"}, {",", "BŁĄD"}, {"1,2.3", "BŁĄD"}, {"1E+05.5", "BŁĄD"},
        {"1E+400", "BŁĄD"}, {(std::string("1") + std::string(400, '0')).c_str(), "BŁĄD"},
    });
}

// Bare letters, part-names, square brackets, a newline and the U+2212 minus sign all fall outside
// the grammar.
TEST(SmallCalculation, TextOutsideTheGrammarFails) {
    expect_shown({
        {"A", "BŁĄD"}, {"H", "BŁĄD"}, {"J", "BŁĄD"}, {"K", "BŁĄD"}, {"M", "BŁĄD"}, {"O", "BŁĄD"},
        {"D", "BŁĄD"}, {"Z", "BŁĄD"}, {"MO", "BŁĄD"}, {"7MO3", "BŁĄD"}, {"PO", "BŁĄD"},
        {"SIN30", "BŁĄD"}, {"EXP1", "BŁĄD"}, {"V4", "BŁĄD"}, {"a", "BŁĄD"}, {"2x", "BŁĄD"},
        {"2*ł", "BŁĄD"}, {"[2]", "BŁĄD"}, {"2#3", "BŁĄD"}, {"2\n+3", "BŁĄD"}, {"2−3", "BŁĄD"},
    });
}

// Spaces, tabs, no-break and narrow no-break spaces are removed first, so "1 000" is 1000 and "P
// I" is the constant. Text from the first "=" on is dropped, so "=" alone is empty and gives 0,
// while "2+=3" keeps "2+" and fails.
TEST(SmallCalculation, BlanksGoAndOnlyTheTextBeforeTheFirstEqualsCounts) {
    expect_shown({
        {"2 +3", "5"}, {"1 E+20", "1E+20"}, {"P I", "3,1415926536"}, {"7 M O D 3", "1"},
        {"2\t*\u00A03\u202F", "6"}, {"1 000", "1000"}, {"2+3=abc", "5"}, {"=", "0"}, {"2+=3", "BŁĄD"},
    });
}

// Each arithmetic failure shows only "BŁĄD": division or MOD by zero, overflow, 171!, a non-whole
// or negative factorial, a zeroth root, and a root of a negative.
TEST(SmallCalculation, FailuresOfTheArithmeticShowNoNumber) {
    expect_shown({
        {"5/0", "BŁĄD"}, {"7MOD0", "BŁĄD"}, {"10^400", "BŁĄD"}, {"171!", "BŁĄD"}, {"2.5!", "BŁĄD"},
        {"(0)Ö4", "BŁĄD"}, {"(-8)^0.5", "BŁĄD"}, {"(2)Ö-4", "BŁĄD"}, {"(-1)!", "BŁĄD"},
    });
}

// Places text that reads as a number from 1 to 14 is rounded with ties to even: "2.5" gives 2
// places and "3.5" gives 4. A leading blank or trailing letters are tolerated (" 2", "4x").
// Anything else falls back to 10, including "0.6", which lies below 1 even though it would round
// to 1.
TEST(SmallCalculation, PlacesFromOneToFourteenElseTen) {
    // the range is checked on the reading, before it is rounded
    const std::pair<const char*, const char*> places[] = {
        {"1", "3,1"}, {"14", "3,14159265358979"}, {"3", "3,142"}, {"0", "3,1415926536"},
        {"15", "3,1415926536"}, {"abc", "3,1415926536"}, {"", "3,1415926536"}, {"-3", "3,1415926536"},
        {"1E400", "3,1415926536"}, {"3.5", "3,1416"}, {"3,5", "3,1416"}, {"2.5", "3,14"}, {"14.4", "3,1415926536"},
        {"0.6", "3,1415926536"}, {"1.5", "3,14"},
        {" 2", "3,14"}, {"4x", "3,1416"},
    };
    // Each places text is tried on the constant P alone, so the shown digits count the places
    // directly.
    for (const auto& [przybl, shown] : places) expect_shown({{"P", shown}}, przybl);
}

// 5000 additions and brackets nested 20000 deep are each computed in full.
TEST(SmallCalculation, LongExpressionsAreEvaluatedWhole) {
    std::u16string sum = u"1";
    for (int k = 0; k < 5000; ++k) sum += u"+1";
    EXPECT_EQ(s(oblicz_maly(sum, u"10", u',').text), "5001");
    std::u16string pis = u"P";
    for (int k = 1; k < 30; ++k) pis += u"+P";   // its coded text is far beyond 400 characters
    EXPECT_EQ(s(oblicz_maly(pis, u"10", u',').text), "94,2477796077");
    const std::u16string deep = std::u16string(20000, u'(') + u"2" + std::u16string(20000, u')');
    EXPECT_EQ(s(oblicz_maly(deep, u"10", u',').text), "2");
}

// The separator argument sets only the output mark. zakoduj_maly keeps the typed ",", writes the
// exponent "E" as "D", writes P as a 15-digit number with ".", and inserts "*" before it.
TEST(SmallCalculation, ConstantsAndSeparatorOfTheResult) {
    EXPECT_EQ(s(oblicz_maly(u"P-1", u"10", u'.').text), "2.1415926536");
    const KodMalego kod = zakoduj_maly(u"2,5E-05P");
    ASSERT_TRUE(kod.ok);
    EXPECT_EQ(s(kod.text), "2,5D-05*3.14159265358979");   // "," stays until the substitution
    // A leading minus before a bracket is coded with an explicit left operand of 0.
    EXPECT_EQ(s(zakoduj_maly(u"-(5)").text), "0~(5)");
}

}  // namespace
}  // namespace numerion::wyliczenia
