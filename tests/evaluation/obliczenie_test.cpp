/*
 * These tests check zakoduj, which turns a typed expression into coded text, and oblicz, which
 * evaluates it. In the coded text, names become one-character codes, constants become 15-digit
 * numbers, subtraction becomes "~", the exponent becomes "D", and implied products get a written
 * "*". oblicz also binds variables from panel rows, rounds to the requested places with the chosen
 * decimal mark, and reports a Failure whose label comes from failure_message. The angle tests pass
 * an evaluated value on to przelicz_kat to convert it between units.
 */
#include "evaluation/obliczenie.h"

#include <gtest/gtest.h>
#include <vector>

#include "evaluation/zakoduj.h"
#include "support/u16.h"
#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {
using test::s;
using test::u;

// A binary minus becomes "~", while a minus that is a sign stays "-": "5--3" becomes "5~3" with a
// sign on 3. Exponent form needs a sign and two digits: "1E+20" becomes "1D20" with the "+"
// dropped, but "2E+3" becomes 2*e+3. Empty brackets get no "*" ("()()"), and names match longest
// first, as in "SINH0.5".
TEST(Tokenizer, ExpressionsBecomeCodedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"2-3", "2~3"}, {"-5", "~5"}, {"(-3)", "(~3)"}, {"2*-3", "2*-3"}, {"2^-1", "2^-1"},
        {"5--3", "5~-3"}, {"5!-3", "5!~3"}, {"50%-10", "50%~10"}, {"50‰-1", "50‰~1"},
        {"SIN-30", "S-30"}, {"CTG-1", "Ń-1"}, {"ACTG-1", "H-1"}, {"LOG-2", "U-2"},
        {"SINH-1", "N-1"}, {"FRAC-2", "X-2"}, {"SGN-2", "I-2"}, {"EXP-1", "E-1"},
        {"LOGN-1", "ℓ-1"}, {"RND-3", "J~3"}, {"PI-1", "3.14159265358979~1"},
        {"5MOD-3", "5M-3"}, {"(2)Ö-8", "(2)Ö-8"}, {"V-4", "V-4"},
        {"ASIN(0.5)", "A(0.5)"}, {"ACOS", "R"}, {"ATAN", "Q"}, {"ACTG", "H"},
        {"TANH(1)", "F(1)"}, {"COSH", "G"}, {"CTGH", "Ć"}, {"SINCOS", "SW"}, {"5MOD3", "5M3"},
        {"PI*r^2", "3.14159265358979*r^2"}, {"P", "3.14159265358979"},
        {"E^(x)", "2.71828182845905^(x)"}, {"E^(-x)", "2.71828182845905^(~x)"},
        {"EXP(1)", "E(1)"}, {"FIXP", "Ü3.14159265358979"}, {"(2)Ö8", "(2)Ö8"}, {"V3", "V3"},
        {"1,5", "1,5"}, {"a+b", "a+b"}, {"LOGN(5)", "ℓ(5)"}, {"", ""},
        // numbers in exponent form stay one number
        {"1,5E-05", "1,5D-05"}, {"5E+27", "5D27"}, {"(1E+15)Ö", "(1D15)Ö"}, {"2E-05", "2D-05"},
        {"12E34", "12*2.71828182845905*34"}, {"2E3", "2*2.71828182845905*3"},
        {"2E+3", "2*2.71828182845905+3"}, {"2E-1", "2*2.71828182845905~1"},
        // implied multiplication
        {"2(3+4)", "2*(3+4)"}, {"2P", "2*3.14159265358979"}, {"2SIN30", "2*S30"}, {"(2)3", "(2)*3"},
        {"7MOD3", "7M3"}, {"2(3)Ö27", "2*(3)Ö27"}, {"ab", "a*b"}, {"2a", "2*a"}, {"a2", "a*2"},
        {"PIE", "3.14159265358979*2.71828182845905"}, {"2V3", "2*V3"}, {"(1)(2)", "(1)*(2)"},
        {"3!4", "3!*4"}, {"2RND", "2*J"}, {"x(1)", "x*(1)"}, {"RND5", "J*5"}, {"RNDa", "J*a"},
        {"()()", "()()"}, {"(())()", "(())()"},
        // longest names first
        {"SINH0.5", "N0.5"}, {"EXPPI", "E3.14159265358979"}, {"LOGNE", "ℓ2.71828182845905"},
        // a "+" where a "-" would be a sign changes nothing
        {"+5", "5"}, {"5-+3", "5~3"}, {"2*+3", "2*3"}, {"2^+3", "2^3"}, {"SIN+30", "S30"},
        {"EXP+1", "E1"}, {"(+2)", "(2)"}, {"+-5", "~5"}, {"2*+-3", "2*-3"}, {"3!+4", "3!+4"},
        // blanks are dropped before anything else; only the text before "=" counts
        {"2 + 3", "2+3"}, {"2 3", "23"}, {"S I N 30", "S30"}, {"1 E+20", "1D20"},
        {"2\t+\u00A03\u202F", "2+3"}, {"2+3=ł", "2+3"}, {"=1", ""},
    };
    // Every case must code successfully and match the expected text character for character.
    for (const auto& [text, coded] : cases) {
        const Coded c = zakoduj(u(text));
        EXPECT_TRUE(c.ok) << text;
        EXPECT_EQ(s(c.text), coded) << text;
    }
}

// Text that does not split into the grammar's elements is no expression at all.
TEST(Tokenizer, TextOutsideTheGrammarFails) {
    // Codes such as "A", "H" or "~" are not accepted as typed input, and neither are part-names or
    // unknown characters.
    const char* const cases[] = {
        "SIN30*ł", "ł", "A", "H", "J", "K", "M", "O", "D", "Z", "B", "Q", "2A", "SI", "MO", "2+SI",
        "ASINH0.5", "EXPI", "PII", "[1]", "1]", "{1}", "1.2.3", ".", ",", "1,5.2", "1..2",
        "1E+05.5", "2#3", "2\u00D73", "\u2113(5)", "~5", "2;3", "\n", "\u0142", "S\u0130N",
        "+", "(+)", "2*(+)", "SIN+", "5-+",
    };
    for (const char* text : cases) EXPECT_FALSE(zakoduj(u(text)).ok) << text;
}

// A panel row: a caption such as "a=" names the variable, and the value is its text.
struct Row {
    const char* caption;
    const char* value;
};

// The defaults are degrees, no rows, 10 places and an empty label, which is what failure_message
// gives on success.
struct ShownCase {
    const char* expression;
    const char* shown;                 // "" when it fails
    const char* message = "";          // the label's text on a failure
    AngleUnit unit = AngleUnit::degrees;
    std::vector<Row> rows = {};
    int places = 10;
};

// texts is filled completely before the rows are built from it, so no later push_back moves the
// strings the rows were made from.
void expect_shown(const std::vector<ShownCase>& cases) {
    for (const auto& c : cases) {
        std::vector<std::u16string> texts;
        for (const Row& r : c.rows) {
            texts.push_back(u(r.caption));
            texts.push_back(u(r.value));
        }
        std::vector<PanelRow> rows;
        for (std::size_t i = 0; i < texts.size(); i += 2) rows.push_back({texts[i], texts[i + 1]});
        EvalContext context;
        context.unit = c.unit;
        Wynik w = oblicz(u(c.expression), rows, c.places, u',', context);
        EXPECT_EQ(s(w.text), c.shown) << c.expression;
        EXPECT_EQ(s(failure_message(w.failure)), c.message) << c.expression;
    }
}

constexpr const char* invalid = "BŁĄD: Nieprawidłowe liczby";
constexpr const char* too_large = "BŁĄD: Zbyt duże liczby";

// The power groups left to right: "2^3^2" = 8^2 = 64. A leading minus subtracts from 0 after the
// power, so "-8^0.5" = 0-2,8284271247 succeeds while "(-8)^0.5" fails. 170! shows in exponent form
// with 13 significant digits.
TEST(Calculation, PrecedenceBracketsAndFunctions) {
    expect_shown({
        {"2+3*4", "14"}, {"2*(3+4)", "14"}, {"-5", "-5"}, {"2^3^2", "64"}, {"10-2-3", "5"},
        {"SIN30", "0,5"}, {"SIN30", "-0,9880316241", "", AngleUnit::radians},
        {"COS100", "0", "", AngleUnit::grads}, {"SIN100", "1", "", AngleUnit::grads},
        {"TAN45", "1"}, {"ATAN1", "0,7853981634", "", AngleUnit::radians}, {"ASIN1", "90"},
        {"ACOS-1", "200", "", AngleUnit::grads}, {"SINH1", "1,1752011936"}, {"TANH1000", "1"},
        {"LOG1000", "3"}, {"LOGN(E)", "1"}, {"EXP-1", "0,3678794412"}, {"ABS-2,5", "2,5"},
        {"FIX-2.7", "-2"}, {"FRAC2.25", "0,25"}, {"SGN-4", "-1"},
        {"PI", "3,1415926536"}, {"E", "2,7182818285"}, {"2P", "6,2831853072"}, {"PI-1", "2,1415926536"},
        {"(3)Ö27", "3"}, {"(2)Ö16", "4"}, {"V16", "4"}, {"2^2.5", "5,6568542495"}, {"2^-0.5", "0,7071067812"},
        {"3!+4", "10"}, {"0!", "1"}, {"7MOD3", "1"}, {"5MOD-3", "2"}, {"50%", "0,5"}, {"10/5‰", "0,002"},
        {"2(3+4)", "14"}, {"(2)3", "6"}, {"2SIN30", "1"}, {"2(3)Ö27", "6"},
        {"SIN(2)Ö4", "0,0348994967"}, {"2^(2)Ö16", "16"}, {"(2)Ö(2)Ö16", "2"}, {"2^V4", "4"},
        {"2^SIN30", "1,4142135624"}, {"10^LOG2", "2"}, {"SIN30^2", "0,25"}, {"V3^2", "3"},
        {"FIX(SIN30*2)", "1"}, {"ACOS(COS60*2)", "0"}, {"FIX((3)Ö1000)", "10"}, {"((3)Ö64)!", "24"},
        {"2*-(1-4)", "6"}, {"2^-(0-1)", "2"}, {"2*-SIN30", "-1"},
        {"(10^20)", "1E+20"}, {"(10^-5)", "1E-05"}, {"1,5E-05*2", "3E-05"}, {"5E+27", "5E+27"},
        {"1^999999999999", "1"}, {"170!", "7,257415615308E+306"}, {"(-2147483648)MOD-1", "0"}, {"-8^0.5", "-2,8284271247"},
        {"2 + 3", "5"}, {"2+3=9", "5"}, {"", "0"}, {"()", "0"}, {"(())", "0"},
        {"+5", "5"}, {"5-+3", "2"}, {"2*+3", "6"}, {"2^+3", "8"}, {"SIN+30", "0,5"}, {"EXP+1", "2,7182818285"},
        {"-5", "-5"}, {"(-3)", "-3"}, {"-SIN30", "-0,5"}, {"S I N30", "0,5"}, {"1 E+20", "1E+20"},
        {"2 +3", "5"}, {"2\u00A0000\u202F*\t2", "4000"}, {"2+3=ł", "5"},
        {"SIN(30+360*10^12)", "0,5"}, {"SIN(1E+20)", "-0,984807753"}, {"TAN(45+360*10^10)", "1"},
    });
    // Exact halves round to the even digit: 2.5 at 0 places gives "2", and 0.125 at 2 places gives
    // "0,12".
    expect_shown({{"(1/3)*3", "1", "", AngleUnit::degrees, {}, 14}, {"2/3", "0,67", "", AngleUnit::degrees, {}, 2},
                  {"2.5", "2", "", AngleUnit::degrees, {}, 0}, {"0.125", "0,12", "", AngleUnit::degrees, {}, 2}});
}

// ASIN above 1 has its own label, but ASIN-2 gets the general one. Unbracketed, "-2147483648MOD-1"
// is 0 minus (2147483648 MOD -1), and 2147483648 is too large for MOD, as "2147483648MOD3" shows.
TEST(Calculation, FailuresShowNoNumber) {
    expect_shown({
        {"5/0", "", invalid}, {"((1+2)", "", invalid}, {"1+2)", "", invalid}, {"(-8)^0.5", "", invalid},
        {"ASIN2", "", "BŁĄD: Błędna wartość arctus sinusa"}, {"ASIN-2", "", invalid},
        {"10^400", "", too_large}, {"171!", "", too_large}, {"2^1024", "", too_large}, {"1E+400", "", too_large}, {"-2147483648MOD-1", "", too_large},
        {"TAN90", "", invalid}, {"CTG0", "", invalid}, {"2.5!", "", invalid}, {"(0)Ö4", "", invalid},
        {"LOG0", "", invalid}, {"2147483648MOD3", "", too_large},
    });
}

// Nothing reads as an operand 0: a missing operand or a stray character fails the whole
// calculation.
TEST(Calculation, MissingOperandsAndStrayTextFail) {
    // Each text must fail with the general label; "3!Ö64" fails because "!" takes no value behind
    // it.
    for (const char* text : {"2**3", "2^^3", "2*/3", "*5", "2+", "2^", "2*-", "5MOD", "MOD5", "5!+", "%5",
                             "SIN", "2*SIN", "3Ö", "Ö", "V", "2V", "2*()", "SIN()", "+", "(+)", "-", "(-)",
                             "5-+", "SIN30*ł", "1.2.3", "ASINH0.5", "2+SI", "2 . 3 . 4", "3!Ö64", "50%Ö4",
                             "RNDÖ4"}) {
        expect_shown({{text, "", invalid}});
    }
    EvalContext context;
    // With 15 places and '.', "RND5" is a random value in [0,1) times 5, so it stays in [0,5).
    const Wynik rnd = oblicz(u"RND5", {}, 15, u'.', context);   // RND is a value: RND*5
    ASSERT_TRUE(rnd.ok());
    EXPECT_GE(rnd.value, 0);
    EXPECT_LT(rnd.value, 5);
}

// A variable takes the value of the first row whose caption is its name followed by "=". An empty,
// malformed or absent value fails. With a=-3, "5--a" = 5-(-(-3)) = 2.
TEST(Calculation, VariablesAreBoundByTheirRowsCaption) {
    expect_shown({
        {"a*a", "9", "", AngleUnit::degrees, {{"a=", "3"}}},
        {"b-a", "3", "", AngleUnit::degrees, {{"a=", "2"}, {"b=", "5"}}},
        {"a-b", "-3", "", AngleUnit::degrees, {{"a=", "2"}, {"b=", "5"}}},
        {"2*a", "-6", "", AngleUnit::degrees, {{"a=", "-3"}}},
        {"5--a", "2", "", AngleUnit::degrees, {{"a=", "-3"}}},
        {"2*-a", "6", "", AngleUnit::degrees, {{"a=", "-3"}}},
        {"2a", "10", "", AngleUnit::degrees, {{"a=", "5"}}},
        {"a*2", "1", "", AngleUnit::degrees, {{"a=", "0,5"}}},
        {"x^2", "4", "", AngleUnit::degrees, {{"x=", "2"}, {"x=", "7"}}},   // the first row counts
        {"i+1", "", invalid, AngleUnit::degrees, {{"i=", ""}}},
        {"i+1", "", invalid, AngleUnit::degrees, {{"i=", "1..2"}}},
        {"i+1", "", invalid, AngleUnit::degrees, {{"i=", "--1"}}},
        {"z+1", "", invalid, AngleUnit::degrees, {{"a=", "1"}}},
        {"z+1", "", invalid},
    });
}

// A value that is one number goes in as that one number, whatever its form.
TEST(Calculation, AValueIsSubstitutedAsOneNumber) {
    constexpr auto deg = AngleUnit::degrees;
    // Blanks inside a value are removed, and "1D5", "+12." and ".5" each read as one number.
    // "1E400" reads but overflows.
    expect_shown({
        {"a*2", "2E+20", "", deg, {{"a=", "1E+20"}}},
        {"2*a", "10", "", deg, {{"a=", "+5"}}},
        {"a*2", "2000", "", deg, {{"a=", "1 000"}}},
        {"a+1", "1001", "", deg, {{"a=", "1\u00A0000\t"}}},
        {"a*4", "-0,006", "", deg, {{"a=", "-1,5E-3"}}},
        {"a*1", "100000", "", deg, {{"a=", "1D5"}}},
        {"2^a", "0,5", "", deg, {{"a=", "-1"}}},
        {"a", "12", "", deg, {{"a=", "+12."}}},
        {"a-1", "-0,5", "", deg, {{"a=", ".5"}}},
        {"a*2", "", too_large, deg, {{"a=", "1E400"}}},
    });
    // Values that are not a single number fail: trailing signs or letters, lowercase "e", a hex
    // prefix, or a second point.
    for (const char* value : {"1.2.3", "5-", "1E", "1E+", "+", "-", ".", "1,5.2", "--1", "+-1", "1e5", "0x10", "1E5.5", "2a"})
        expect_shown({{"a*2", "", invalid, deg, {{"a=", value}}}});
}

TEST(Calculation, DecimalPlacesAndBothSeparators) {
    EvalContext context;
    Wynik w = oblicz(u"2/3", {}, 3, u'.', context);
    EXPECT_EQ(s(w.text), "0.667");
    w = oblicz(u"1,5+1", {}, 10, u'.', context);   // a recalled "1,5" is one number
    EXPECT_EQ(s(w.text), "2.5");
    w = oblicz(u"1.5E-05", {}, 10, u'.', context);
    EXPECT_EQ(s(w.text), "1.5E-05");
}

// The unit used for evaluating, the key's target unit, and the result shown at 3 places.
struct AngleCase {
    AngleUnit selected;
    const char* expression;
    AngleUnit key;
    const char* shown;
};

// SIN30 in degrees is 0,5; converted as 0,5 degrees to radians it is 0,5*π/180 ≈ 0,00873, shown as
// "0,009". 22.5 degrees is 22.5*400/360 = 25 grads.
TEST(AngleKeys, ConvertTheEvaluatedValue) {
    constexpr AngleUnit deg = AngleUnit::degrees, rad = AngleUnit::radians, grad = AngleUnit::grads;
    const AngleCase cases[] = {
        {deg, "ATAN1", rad, "0,785"}, {deg, "SIN30", rad, "0,009"}, {deg, "22.5", grad, "25"},
        {deg, "90", grad, "100"},     {deg, "-2^2", grad, "-4,444"}, {deg, "45", deg, "45"},
        {rad, "1", deg, "57,296"},    {rad, "PI", deg, "180"},       {rad, "1", grad, "63,662"},
        {rad, "1", rad, "1"},         {grad, "100", deg, "90"},      {grad, "100", rad, "1,571"},
    };
    for (const auto& c : cases) {
        EvalContext context;
        context.unit = c.selected;
        Wynik w = oblicz(u(c.expression), {}, 3, u',', context);
        ASSERT_TRUE(w.ok()) << c.expression;
        EvalResult x = przelicz_kat(w.value, c.selected, c.key);
        ASSERT_TRUE(x.ok());
        EXPECT_EQ(s(rounded_text(x.value, 3, u',')), c.shown) << c.expression;
    }
    // 1e308 radians times 180/π, and 1.7e308 degrees times 400/360 ≈ 1.89e308, both exceed the
    // largest double.
    EXPECT_EQ(przelicz_kat(1e308, rad, deg).failure, Failure::overflow);
    EXPECT_EQ(przelicz_kat(1.7e308, deg, grad).failure, Failure::overflow);
}

}  // namespace
}  // namespace numerion::wyliczenia
