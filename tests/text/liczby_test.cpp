/*
 * Checks the number text routines: lenient reading with the length used and an overflow flag,
 * display text of fifteen significant digits with a chosen decimal mark, two ways of rounding to
 * places, the write-back text that operand reading takes in again, and decimal places read from a
 * box.
 */
#include "text/liczby.h"

#include <cmath>
#include <gtest/gtest.h>

#include "support/u16.h"

namespace numerion {
namespace {
using test::s;
using test::u;

struct ReadCase {
    const char* text;
    double value;
    std::size_t length;
};

TEST(LenientReading, TakesTheLongestLeadingNumber) {
    // Length counts the characters used, leading spaces included, so "  3 " uses three. A space
    // between digits is skipped, so "1 2" is 12. D works like E, but an exponent letter with no
    // digits after it, as in "1E+", is left unread. "1D-400" underflows to 0 without overflow.
    const ReadCase cases[] = {
        {"12.5/", 12.5, 4},   {"", 0, 0},         {"S", 0, 0},        {"-S", 0, 0},
        {"(4", 0, 0},         {"2V3+", 2, 1},     {"1D20", 1e20, 4},  {"1E-05", 1e-5, 5},
        {"1 2", 12, 3},       {"1E", 1, 1},       {"1E+", 1, 1},      {".5", 0.5, 2},
        {"1.5.3", 1.5, 3},    {"-2.5", -2.5, 4},  {"+7", 7, 2},       {"  3 ", 3, 3},
        {"1D-400", 0, 6},     {"0.1", 0.1, 3},    {"007", 7, 3},      {"5E+27x", 5e27, 5},
    };
    for (const auto& c : cases) {
        NumberReading r = read_number(u(c.text));
        EXPECT_FALSE(r.overflow) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.length, c.length) << c.text;
    }
}

TEST(LenientReading, ReportsOverflowInsteadOfInfinity) {
    // Too large for a double, whether through the exponent or a long run of digits, so the flag is
    // set instead of giving infinity.
    for (const char* text : {"1D400", "1E309", "99999999999999999999E300", "1D999999999999999999999"}) {
        NumberReading r = read_number(u(text));
        EXPECT_TRUE(r.overflow) << text;
    }
    EXPECT_FALSE(read_number(u"1.7976931348623157E308").overflow);
}

TEST(LenientReading, LongDigitRunsStillRoundCorrectly) {
    // 1 followed by a thousand zeros, scaled back: far more digits than any buffer keeps.
    std::u16string text = u"1" + std::u16string(1000, u'0') + u"D-1000";
    EXPECT_EQ(read_number(text).value, 1.0);
    // Halfway between two doubles, decided only by a digit far down the text.
    std::u16string halfway = u"9007199254740993." + std::u16string(900, u'0') + u"1";
    EXPECT_EQ(read_number(halfway).value, 9007199254740994.0);
    // Without the far digit the text lies exactly halfway and rounds to the even neighbour, 2 to
    // the 53rd.
    EXPECT_EQ(read_number(u"9007199254740993").value, 9007199254740992.0);
}

TEST(LenientReading, OperandsTakeARunOfSigns) {
    // Each leading minus flips the sign, so two give 3 and three give -3; a sign with nothing
    // after it reads 0.
    EXPECT_EQ(read_operand(u"--3").value, 3);
    EXPECT_EQ(read_operand(u"---3").value, -3);
    EXPECT_EQ(read_operand(u"-").value, 0);
    EXPECT_EQ(read_number(u"--3").value, 0);   // boxes take one sign only
}

TEST(LenientReading, OneNumber) {
    EXPECT_TRUE(is_one_number(u"1.5E-05"));
    EXPECT_TRUE(is_one_number(u" -3 "));
    EXPECT_FALSE(is_one_number(u""));
    EXPECT_FALSE(is_one_number(u"3a"));
    EXPECT_FALSE(is_one_number(u"1D400"));
}

struct TextCase {
    double value;
    const char* comma;
};

TEST(NumberText, FifteenDigitsAndExponentForm) {
    // Exponent form starts at 1E+15 and below 1E-04: fifteen nines stay plain. The exponent always
    // has a sign and at least two digits. Minus zero shows as 0, and 0.1+0.2 shows 0,3 because
    // fifteen digits hide the error.
    const TextCase cases[] = {
        {14, "14"},
        {1.0 / 3, "0,333333333333333"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {1e-4, "0,0001"},
        {1125899906842624.0, "1,12589990684262E+15"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1e100, "1E+100"},
        {-2.5, "-2,5"},
        {-0.0, "0"},
        {1.5e-5, "1,5E-05"},
        {123456.789, "123456,789"},
        {0.1 + 0.2, "0,3"},
        {1.7976931348623157e308, "1,79769313486232E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(s(number_text(c.value, u',')), c.comma) << c.value;
    EXPECT_EQ(s(number_text(-2.5, u'.')), "-2.5");
    EXPECT_EQ(s(number_text(1.5e-5, u'.')), "1.5E-05");
}

struct RoundCase {
    double value;
    int places;
    const char* comma;
};

TEST(ResultText, RoundsHalfToEvenOnTheDecimalText) {
    // The value is first written to fifteen digits and that text is rounded, so 2.675 reads 2,675
    // and goes up to 2,68, while 0.125 and 2.5 go to the even digit. A result that rounds to zero
    // loses its minus sign, and 1E-05 keeps its exponent form at 10 places but is 0 at 3.
    const RoundCase cases[] = {
        {2.0 / 3, 2, "0,67"}, {2.0 / 3, 0, "1"},   {2.5, 0, "2"},       {3.5, 0, "4"},
        {0.125, 2, "0,12"},   {0.375, 2, "0,38"},  {2.675, 2, "2,68"},  {-0.0001, 2, "0"},
        {-0.5, 0, "0"},       {1e20, 10, "1E+20"}, {1e-5, 10, "1E-05"}, {1e-5, 3, "0"},
        {0.999999999999999, 14, "1"},              {0.999999999999999, 15, "0,999999999999999"},
        {9.5, 0, "10"},       {99.95, 1, "100"},   {-1.5, 0, "-2"},     {14, 10, "14"},
        {1.7976931348623157e308, 10, "1,79769313486232E+308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(result_text(c.value, c.places, u',')), c.comma) << c.value << " at " << c.places;
}

TEST(RoundedText, RoundsTheExactValue) {
    // 2.675 is stored a little below itself, so rounding the exact value goes down.
    EXPECT_EQ(s(rounded_text(2.675, 2, u',')), "2,67");
    EXPECT_EQ(s(rounded_text(0.125, 2, u',')), "0,12");
    EXPECT_EQ(s(rounded_text(57.29577951308232, 3, u',')), "57,296");
    EXPECT_EQ(s(rounded_text(1e308, 0, u',')), "1E+308");
}

TEST(WriteBack, OneNumberForTheOperandReading) {
    const std::pair<double, const char*> cases[] = {
        {1e20, "1D20"},          {1e-5, "1D-05"},       {1125899906842624.0, "1.12589990684262D15"},
        {-1, "-1"},              {1.0 / 3, "0.333333333333333"}, {0, "0"}, {-0.0, "0"},
        {-3e-7, "-3D-07"},       {1e100, "1D100"},
    };
    for (const auto& [value, text] : cases) {
        char16_t out[write_back_capacity];
        std::size_t n = write_back_text(value, out);
        std::u16string written(out, n);
        EXPECT_EQ(s(written), text);
        // read back, it is the value cut to 15 digits
        EXPECT_EQ(read_operand(written).value, read_number(number_text(value, u'.')).value) << text;
    }
}

TEST(DecimalPlaces, FromABox) {
    // Empty text and letters read as 0. A value past the limits, even 15.4 against 15, or an
    // overflow gives the fallback of 10. A fraction in range is rounded half to even, and a comma
    // also works as the decimal mark.
    const std::tuple<const char*, int> main_window[] = {
        {"10", 10}, {"", 0}, {"0", 0}, {"15", 15}, {"16", 10}, {"99", 10}, {"2.5", 2},
        {"3.5", 4}, {"-1", 10}, {"15.4", 10}, {"1D400", 10}, {"abc", 0}, {"2,5", 2},
    };
    for (const auto& [text, places] : main_window) EXPECT_EQ(places_from_text(u(text), 0, 15, 10), places) << text;
    // With 1 as the lower limit, the 0 read from an empty box is out of range and gives the
    // fallback.
    EXPECT_EQ(places_from_text(u"", 1, 14, 10), 10);
    EXPECT_EQ(places_from_text(u"3,5", 1, 14, 10), 4);
}

}  // namespace
}  // namespace numerion
