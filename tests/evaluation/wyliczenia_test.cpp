#include "evaluation/wyliczenia.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "evaluation/losowe.h"
#include "support/u16.h"
#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {
using test::s;
using test::u;

constexpr AngleUnit deg = AngleUnit::degrees, rad = AngleUnit::radians, grad = AngleUnit::grads;

EvalResult eval(const char* coded, AngleUnit unit = deg) {
    EvalContext context;
    context.unit = unit;
    return wylicz(u(coded), context);
}

struct ValueCase {
    const char* coded;
    double value;
    AngleUnit unit = deg;
    double tolerance = 0;   // 0: exactly
};

void expect_values(std::initializer_list<ValueCase> cases) {
    for (const auto& c : cases) {
        EvalResult r = eval(c.coded, c.unit);
        ASSERT_TRUE(r.ok()) << c.coded << " failed with " << int(r.failure);
        if (c.tolerance == 0)
            EXPECT_EQ(r.value, c.value) << c.coded;
        else
            EXPECT_NEAR(r.value, c.value, c.tolerance) << c.coded;
    }
}

struct FailureCase {
    const char* coded;
    Failure failure;
    AngleUnit unit = deg;
};

void expect_failures(std::initializer_list<FailureCase> cases) {
    for (const auto& c : cases) {
        EvalResult r = eval(c.coded, c.unit);
        EXPECT_EQ(r.failure, c.failure) << c.coded << " gave " << r.value;
        if (!r.ok()) {
            EXPECT_EQ(r.value, 0) << c.coded;
        }
    }
}

// Texts that fail as no number.
void expect_invalid(std::initializer_list<const char*> coded) {
    for (const char* c : coded) expect_failures({{c, Failure::other}});
}

TEST(Codes, SingleCodesInEveryUnit) {
    expect_values({
        {"S30", 0.5, deg, 1e-15},
        {"S30", -0.988031624092862, rad, 1e-12},
        {"S30", 0.453990499739547, grad, 1e-12},
        {"S100", 1, grad},
        {"2S30", 0.5, deg, 1e-15},   // a function ignores what stands in front of it
        {"3!+4", 10},
        {"10/5%", 200},
        {"10/5\u2030", 0.002, deg, 1e-18},
        {"7.5M2", 0}, {"6.5M4", 2}, {"-7M3", -1},
        // the inverse functions in every unit: arcus sine, cosine, tangent and cotangent
        {"A0.5", 30, deg, 1e-13},
        {"A0.5", 0.523598775598299, rad, 1e-14},
        {"A0.5", 33.3333333333333, grad, 1e-12},
        {"R0.5", 60, deg, 1e-13},
        {"R0.5", 1.0471975511966, rad, 1e-13},
        {"R0.5", 66.6666666666667, grad, 1e-12},
        {"Q2", 63.434948822922, deg, 1e-12},
        {"Q2", 1.10714871779409, rad, 1e-13},
        {"Q2", 70.4832764699133, grad, 1e-12},
        {"H1", 45, deg, 1e-13},
        {"H1", 0.785398163397447, rad, 1e-14},
        {"H2", 26.565051177078, deg, 1e-12},
        {"H2", 0.463647609000806, rad, 1e-14},
        {"H2", 29.5167235300867, grad, 1e-12},
        {"Q1", 45, deg, 1e-13},
        {"N1", 1.1752011936438, deg, 1e-12}, {"N1", 1.1752011936438, rad, 1e-12},
        {"G1", 1.54308063481524, grad, 1e-12},
        {"Y-2.5", 2.5},
        {"Z5", 0}, {"O5", 0}, {"L5", 0},
        {"K-3", -1}, {"I0", 0}, {"I7", 1},
        {"U100", 2, deg, 1e-15},
        {"\u00DC-2.7", -2}, {"X-2.5", -0.5},
        {"E1", 2.718281828459045, deg, 1e-15},
        {"\u21132.718281828459045", 1, deg, 1e-15},   // the natural logarithm
        {"V16", 4},
        {"3\u00D627", 3, deg, 1e-14},   // the degree stands in front of the root sign
    });
}

TEST(Codes, FailuresAndTheirKinds) {
    expect_failures({
        {"5/0", Failure::other}, {"0/0", Failure::other},
        {"-8^0.5", Failure::other},
        {"7M0", Failure::other},
        {"A2", Failure::arcus_sinus},
        {"A-2", Failure::other}, {"R2", Failure::other},
        {"\u01060", Failure::other},
        {"U0", Failure::other}, {"U-1", Failure::other}, {"\u21130", Failure::other},
        {"0\u00D627", Failure::other},
        {"3\u00D6-8", Failure::other},
        {"V-4", Failure::other},
        {"1D308*10", Failure::overflow},
        {"1D400", Failure::overflow},
        {"E710", Failure::overflow},
        {"N710", Failure::overflow},
        {"171!", Failure::overflow},
        {"1D200/1D-200", Failure::overflow},
    });
}

TEST(Codes, ArcusSineMessageGoesToTheSink) {
    std::u16string label;
    EvalContext context;
    context.message = [&](std::u16string_view m) { label = m; };
    EXPECT_EQ(wylicz(u"A2", context).failure, Failure::arcus_sinus);
    EXPECT_EQ(s(label), "BŁĄD: Błędna wartość arctus sinusa");
    label.clear();
    EXPECT_EQ(wylicz(u"A-2", context).failure, Failure::other);
    EXPECT_TRUE(label.empty());
    EXPECT_EQ(s(failure_message(Failure::overflow)), "BŁĄD: Zbyt duże liczby");
    EXPECT_EQ(s(failure_message(Failure::other)), "BŁĄD: Nieprawidłowe liczby");
}

TEST(Codes, ExactInverseSineAndCosineAtTheEnds) {
    expect_values({
        {"A1", 90}, {"A-1", -90}, {"R1", 0}, {"R-1", 180},
        {"A1", 100, grad}, {"R-1", 200, grad}, {"R1", 0, grad},
        {"A1", PI / 2, rad}, {"R-1", PI, rad}, {"R1", 0, rad},
    });
}

TEST(Codes, ExactValuesAtWholeRightAngles) {
    expect_values({
        {"S180", 0}, {"S270", -1}, {"S-90", -1}, {"S3600", 0}, {"W90", 0}, {"W180", -1},
        {"T180", 0}, {"T0", 0}, {"\u014390", 0}, {"\u0143270", 0},
        {"S200", 0, grad}, {"W100", 0, grad}, {"W400", 1, grad},
    });
    expect_failures({
        {"T90", Failure::other}, {"T-270", Failure::other}, {"\u01430", Failure::other},
        {"\u0143180", Failure::other}, {"T100", Failure::other, grad},
        {"\u01430", Failure::other, rad},
    });
}

// Degrees and grads are reduced by whole turns before converting, so a huge argument keeps
// its angle; radians are taken as they are.
TEST(Codes, TrigonometryReducesWholeTurnsExactly) {
    expect_values({
        {"S(30+360*10^12)", 0.5, deg, 1e-15},
        {"S1D20", -0.984807753012208, deg, 1e-15},   // 10^20 is 280 degrees past whole turns
        {"T(45+360*10^10)", 1, deg, 1e-15},
        {"W(60+360*10^12)", 0.5, deg, 1e-15},
        {"\u0143(45+360*10^12)", 1, deg, 1e-15},
        {"S(0~30~360*10^12)", -0.5, deg, 1e-15},      // a negative argument keeps its sign
        {"S(50+400*10^12)", std::sqrt(0.5), grad, 1e-15},
        {"S(360*10^12+90)", 1, deg},                  // the right-angle test on the reduced angle
        {"W(400*10^12+200)", -1, grad},
        {"S1D20", std::sin(1e20), rad, 1e-15},        // radians are not reduced
    });
    expect_failures({{"T(360*10^12+90)", Failure::other}, {"\u0143(360*10^12+180)", Failure::other}});
}

TEST(Codes, PowerWholeAndRealExponents) {
    expect_values({
        {"2^2.5", 5.65685424949238, deg, 1e-14},
        {"2^-0.5", 0.707106781186548, deg, 1e-15},
        {"2^-2", 0.25}, {"4^0.5", 2}, {"2^0", 1}, {"0^0", 1},
        {"-2^3", -8}, {"-2^2", 4}, {"2^10", 1024},
        {"1^999999999999", 1}, {"-1^999999999999", -1},
        {"1^1D300", 1},                  // beyond 2^53: no integer conversion
        {"0.5^1D300", 0},
        {"2^-1074", 4.9406564584124654e-324},
        {"10^-5", 1e-5, deg, 1e-20},
    });
    expect_failures({
        {"0^-1", Failure::other},
        {"0^-0.5", Failure::other},
        {"-2^0.5", Failure::other},
        {"2^1024", Failure::overflow},
        {"2^1D300", Failure::overflow},
        {"0.5^-2000", Failure::overflow},
    });
}

TEST(Codes, FactorialAndRemainder) {
    expect_values({{"0!", 1}, {"1!", 1}, {"5!", 120}, {"170!", 7.257415615307994e306, deg, 1e293},
                   {"-2147483648M-1", 0}, {"2147483647M2", 1}, {"-7.5M2", 0}});
    expect_failures({{"-3!", Failure::other}, {"2.5!", Failure::other},
                     {"2147483648M3", Failure::overflow}, {"3M-2147483649", Failure::overflow},
                     {"5M0.4", Failure::other}});
}

TEST(Codes, LargeHyperbolicArgumentsGiveTheirLimits) {
    expect_values({{"F1000", 1}, {"F-1000", -1}, {"\u01061000", 1}, {"\u0106-1000", -1},
                   {"F1", 0.761594155955765, deg, 1e-15}});
}

TEST(Evaluator, PrecedenceAndBrackets) {
    expect_values({
        {"2+3*4", 14}, {"2*3+4", 10}, {"2^3^2", 64},
        {"2*(3+4)", 14}, {"(1~3)*2", -4}, {"2~(0~1)", 3},
        {"[2~5]", 3}, {"[0.5]", -0.5}, {"(1+[2)]", 3},
        {"()", 0}, {"2(3)", 23}, {"", 0}, {"5", 5},
        {"((((1+2))))*3", 9},
        {"10~2~3", 5}, {"100/10/5", 2},
        {"2*3!", 12},
        {"5~3", 2},
    });
}

// Every code has the operands it needs; only a subtraction at the start of a text or group
// takes its missing left operand as 0, and a bare root sign is a square root.
TEST(Evaluator, MissingOperandsFail) {
    expect_values({
        {"~5", -5}, {"(~3)", -3}, {"~S30", -0.5, deg, 1e-15}, {"~2^2", -4}, {"~3!", -6},
        {"\u00D616", 4}, {"~\u00D616", -4}, {"3!+4", 10}, {"3!!", 720}, {"50%*2", 1},
        {"(())", 0}, {"()()", 0},   // brackets alone are an empty calculation
    });
    expect_invalid({
        "2**3", "2^^3", "2*/3", "*5", "2+", "2^", "2*-", "5M", "M5", "5!+", "%5", "\u20305", "!",
        "S", "2*S", "S*2", "3\u00D6", "\u00D6", "V", "2*V", "~", "(~)", "-", "--", "5~", "2~~3",
        "-~3", "2*-!", "2*()", "S()", "()+1", "(1)()",
    });
}

// "!", "%", "‰" and RND take nothing behind them: a value standing there, such as a root
// applied first, would be lost, so the text fails instead of dropping it.
TEST(Evaluator, AValueACodeTakesNoneOfFails) {
    expect_values({{"3!+4", 10}, {"3!*4", 24}, {"J~3", 0, deg, 3.1}, {"50%~1", -0.5}});
    expect_invalid({"3!4", "3!\u00D664", "50%\u00D64", "5\u2030\u00D64", "J5", "J\u00D64", "3!V4"});
}

// An operand is nothing, a run of signs, or one number as the coded text writes it: no
// text around a number reads as 0 or is passed over.
TEST(Evaluator, OperandsAreNumbersOrNothing) {
    expect_values({
        {"1D-05", 1e-5, deg, 1e-20}, {"1.5D3", 1500}, {".5", 0.5}, {"5.", 5}, {"--3", 3},
        {"007", 7},
    });
    expect_invalid({
        "5-3", "2 +3", " ", "a+1", "1.2.3", ".", "1,5", "2\u0142", "D5", "1D", "1D+5", "1D-", "5\t",
        "-.",
    });
}

// Short operands are read in one pass; the value must be the correctly rounded one that the
// full reading gives, at every length and place of the point.
TEST(Evaluator, ShortOperandsReadAsTheFullReadingDoes) {
    const std::string digits = "9007199254740993123";
    for (std::size_t length = 1; length <= 18; ++length) {
        for (std::size_t point = 0; point <= length; ++point) {
            for (const char* sign : {"", "-", "--"}) {
                std::string text = sign + digits.substr(0, length);
                if (point < length) text.insert(std::strlen(sign) + point, ".");
                const EvalResult r = eval(text.c_str());
                ASSERT_TRUE(r.ok()) << text;
                EXPECT_EQ(r.value, read_operand(u(text)).value) << text;
            }
        }
    }
}

TEST(Evaluator, PrefixCodesBindTightestRightToLeft) {
    expect_values({
        {"S(2)\u00D64", std::sin(M_PI / 180 * 2), deg, 1e-15},
        {"2^(2)\u00D616", 16, deg, 1e-12},
        {"(2)\u00D6(2)\u00D616", 2, deg, 1e-12},
        {"2^V4", 4},
        {"2^S30", std::sqrt(2.0), deg, 1e-14},
        {"10^U2", 2, deg, 1e-14},
        {"SS30", std::sin(M_PI / 180 * 0.5), deg, 1e-15},
        {"S30^2", 0.25, deg, 1e-15},
        {"V3^2", 3, deg, 1e-14},
        {"\u00D616", 4},          // a bare root sign is a square root
        {"3*\u00D616", 12},
        {"2*(3)\u00D627", 6, deg, 1e-14},
    });
}

TEST(Evaluator, BracketValuesGoBackAsOneNumber) {
    expect_values({
        {"(10^20)", 1e20}, {"2*(10^20)", 2e20}, {"(10^20)*2", 2e20}, {"(0~10^20)", -1e20},
        {"(10^-5)", 1e-5, deg, 1e-20},
        {"(1/3)*3", 0.999999999999999, deg, 1e-15},
        {"\u00DC(S30*2)", 1},
        {"R(W60*2)", 0},
        {"\u00DC((3)\u00D61000)", 10},
        {"((3)\u00D664)!", 24},
        {"2^(0~1)", 0.5},
        {"(2^50)", 1125899906842620},   // cut to 15 significant digits
    });
    // what the user sees of (1/3)*3 at 14 places
    EXPECT_EQ(s(result_text(eval("(1/3)*3").value, 14, u',')), "1");
}

TEST(Evaluator, UnpairedBracketsFail) {
    expect_failures({{"((1+2)", Failure::other}, {"1+2)", Failure::other}, {"(", Failure::other},
                     {")(", Failure::other}, {"[1", Failure::other}, {"(5/0)+1", Failure::other}});
}

TEST(Evaluator, SignRunsKeepTheirMeaning) {
    expect_values({
        {"2*-(1~4)", 6},     // a negative value written back behind a sign
        {"2^-(0~1)", 2},
        {"2*--3", 6},        // 2*-a with a = -3
        {"5~--3", 2},        // 5--a with a = -3
        {"2*-S30", -1, deg, 1e-15},   // a lone sign reverses the function's value
        {"--S30", 0.5, deg, 1e-15},
        {"-V16", -4},
        {"-\u00D616", -4},
    });
}

TEST(Evaluator, AFailureLeavesNothingForTheNextEvaluation) {
    EXPECT_FALSE(eval("U0+1").ok());
    expect_values({{"2*3", 6}});
    EXPECT_FALSE(eval("1+2+3+4+5+6+7+8+(5/0)").ok());
    expect_values({{"1", 1}, {"2^3", 8}});
}

TEST(Evaluator, LongExpressionsAreEvaluatedWhole) {
    std::u16string sum;
    for (int i = 0; i < 1000; ++i) sum += u"1+";
    sum += u"1";
    EXPECT_EQ(wylicz(sum, {}).value, 1001);
    std::u16string nested = std::u16string(300, u'(') + u"2" + std::u16string(300, u')') + u"*3";
    EXPECT_EQ(wylicz(nested, {}).value, 6);
}

TEST(RandomSequence, FixedStartNeverReseeded) {
    RandomSequence a, b;
    const double first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, a.next());
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    EvalResult r1 = eval("J"), r2 = eval("J");
    ASSERT_TRUE(r1.ok());
    EXPECT_NE(r1.value, r2.value);
    EXPECT_GE(r1.value, 0);
    EXPECT_LT(r1.value, 1);
}

TEST(Evaluator, OriginalTextIsNotChanged) {
    const std::u16string coded = u"2*(3+4)";
    std::u16string copy = coded;
    wylicz(copy, {});
    EXPECT_EQ(copy, coded);
}

}  // namespace
}  // namespace numerion::wyliczenia
