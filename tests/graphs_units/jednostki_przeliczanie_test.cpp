// The conversion behind "=": factors, temperature scales with their offsets, the amount's
// reading, and failures that show nothing instead of a made-up number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "graphs_units/jednostki_przeliczanie.h"
#include "support/u16.h"
#include "text/liczby.h"

namespace numerion::przelicznik {
namespace {
using test::s;
using test::u;

std::string przelicz_tekst(const char* ilosc, int kind, int from, int to) {
    return s(wynik_przeliczenia(u(ilosc), jednostka(kind, from), jednostka(kind, to), u','));
}

struct Case {
    int kind, from, to;
    const char* amount;
    const char* result;
};

TEST(Conversion, OneCasePerKind) {
    const Case cases[] = {
        {0, 0, 13, "1", "760"},                  // atm -> mmHg
        {1, 1, 2, "3", "180"},                   // hours -> minutes
        {2, 1, 0, "1", "0,393700787401575"},     // cm -> inch, not rounded
        {3, 0, 6, "1", "6241509074460,76"},      // J -> MeV
        {4, 1, 4, "2", "120"},                   // kopa -> pieces
        {5, 2, 1, "1", "1024"},                  // kB -> bytes
        {6, 3, 5, "1", "11,25"},                 // rhumb -> degrees
        {7, 7, 13, "1", "771,617848386935"},     // kg -> scruples
        {8, 1, 3, "1", "1000"},                  // kW -> W
        {9, 14, 13, "1", "1000"},                // m^3 -> l
        {10, 5, 1, "1", "100"},                  // ha -> a
        {11, 3, 9, "1", "1000000"},              // kilo -> milli
        {12, 9, 4, "1", "1,852"},                // knot -> km/h
        {13, 1, 0, "100", "373,15"},             // °C -> K
    };
    for (const Case& c : cases)
        EXPECT_EQ(przelicz_tekst(c.amount, c.kind, c.from, c.to), c.result)
            << s(rodzaje_jednostek()[static_cast<std::size_t>(c.kind)].nazwa);
}

TEST(Conversion, TemperaturesBothWaysWithTheirOffsets) {
    enum { K, C, F, Re, Ra };
    const Case cases[] = {
        {13, C, K, "100", "373,15"},  {13, K, C, "373", "99,85"},
        {13, C, F, "0", "32"},        {13, F, C, "32", "0"},
        {13, F, C, "-40", "-40"},     {13, C, F, "-40", "-40"},
        {13, Re, C, "80", "100"},     {13, C, Re, "100", "80"},
        {13, K, C, "264", "-9,15"},   {13, C, K, "-9", "264,15"},
        {13, C, Ra, "0", "491,67"},   {13, Ra, C, "492", "0,183333333333333"},
        {13, Ra, K, "9", "5"},        {13, K, Ra, "5", "9"},
        {13, F, Ra, "0", "459,67"},   {13, Ra, F, "0", "-459,67"},
        {13, Re, F, "80", "212"},     {13, F, Re, "212", "80"},
        {13, K, Re, "373", "79,88"},  {13, Re, K, "0", "273,15"},
        {13, Ra, Re, "492", "0,146666666666667"},
        {13, F, K, "32", "273,15"},   {13, K, F, "0", "-459,67"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(przelicz_tekst(c.amount, c.kind, c.from, c.to), c.result) << c.amount << " " << c.from << "->" << c.to;
}

TEST(Conversion, TheSameScaleOnBothSidesKeepsTheAmount) {
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(przelicz_tekst("-17", 13, j, j), "-17");
        EXPECT_EQ(przelicz_tekst("0.1", 13, j, j), "0,1");
    }
}

TEST(Conversion, AmountsThatAreNotWholeConvertInDoubles) {
    EXPECT_EQ(przelicz_tekst("1.5", 13, 1, 0), "274,65");
    EXPECT_EQ(przelicz_tekst("0.5", 13, 2, 1), "-17,5");
    EXPECT_EQ(przelicz_tekst("2.5E3", 1, 4, 2), "41,6666666666667");
    // too large to stay exact: the scales' formulas in doubles, never a wrapped integer
    EXPECT_EQ(przelicz_tekst("1E+300", 13, 1, 0), "1E+300");
    EXPECT_EQ(przelicz_tekst("-1E+20", 13, 4, 1), "-5,55555555555556E+19");
    EXPECT_EQ(przelicz_tekst("9007199254740993", 13, 0, 1), "9,00719925474072E+15");
}

TEST(Conversion, TheAmountIsReadLeniently) {
    const std::pair<const char*, const char*> amounts[] = {
        {"", "0"}, {"-", "0"}, {"-0", "0"}, {"12-5", "720"}, {"--3", "0"}, {"-2", "-120"}, {"7x", "420"}};
    for (const auto& [amount, result] : amounts) EXPECT_EQ(przelicz_tekst(amount, 1, 1, 2), result) << amount;
}

TEST(Conversion, WithoutBothUnitsOrBeyondTheRangeItShowsNothing) {
    EXPECT_EQ(s(wynik_przeliczenia(u"5", nullptr, jednostka(1, 1), u',')), "");
    EXPECT_EQ(s(wynik_przeliczenia(u"5", jednostka(1, 1), nullptr, u',')), "");
    EXPECT_EQ(przelicz_tekst("1E+300", 11, 0, 14), "");                       // tera -> atto overflows
    EXPECT_EQ(przelicz_tekst(std::string(400, '9').c_str(), 1, 0, 1), "");   // the amount itself
    EXPECT_EQ(przelicz_tekst("1E+308", 13, 1, 2), "");                        // 1.8·c overflows
    // a scale and a factor do not mix
    EXPECT_EQ(przelicz(*jednostka(13, 0), *jednostka(1, 0), 1.0), std::nullopt);
}

TEST(Conversion, NoPairAndNoAmountEverShowsInfinityOrNotANumber) {
    const std::string amounts[] = {"", "-", "0", "-0", "1", "-1", "0.001", "1E+308", "-1E+308", "1E-320",
                                   "4.9E-324", std::string(309, '9'), "123456789012345678901234567890"};
    int shown = 0;
    for (std::size_t k = 0; k < rodzaje_jednostek().size(); ++k) {
        const auto jednostki = rodzaje_jednostek()[k].jednostki;
        for (const Jednostka& z : jednostki)
            for (const Jednostka& na : jednostki)
                for (const std::string& amount : amounts) {
                    std::string text = s(wynik_przeliczenia(u(amount), &z, &na, u','));
                    if (text.empty()) continue;
                    ++shown;
                    std::string lower = text;
                    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                    ASSERT_EQ(lower.find("inf"), std::string::npos) << amount << " " << s(z.nazwa) << " " << s(na.nazwa);
                    ASSERT_EQ(lower.find("nan"), std::string::npos) << amount << " " << s(z.nazwa) << " " << s(na.nazwa);
                    std::replace(text.begin(), text.end(), ',', '.');
                    ASSERT_TRUE(is_one_number(u(text))) << text;
                }
    }
    EXPECT_GT(shown, 20000);   // most conversions do show a number
}

}  // namespace
}  // namespace numerion::przelicznik
