// The conversion behind "=": factors, temperature scales with their offsets, the amount's
// reading, and failures that show nothing instead of a made-up number.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
        {7, 7, 13, "1", "771,617917647072"},     // kg -> scruples: 7000 grains a pound, 20 a scruple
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

// A whole amount is held exactly: the result is the double nearest the exact value, even
// where the scaled amount no longer fits in a double, and beyond 128 bits.
TEST(Conversion, WholeTemperaturesShowTheNearestDouble) {
    enum { K, C, F, Re, Ra };
    const Case cases[] = {
        {13, K, F, "2634285862353330", "4,74171455223553E+15"},
        {13, K, C, "9007199254740993", "9,00719925474072E+15"},
        {13, Ra, C, "-100000000000000000000", "-5,55555555555556E+19"},
        {13, C, K, "-999999999999999999999999999999", "-1E+30"},
        {13, Re, C, "000000000000000000000000000000000000008", "10"},
        {13, F, K, "10000000000000000000000000000000", "5,55555555555556E+30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(przelicz_tekst(c.amount, c.kind, c.from, c.to), c.result) << c.amount << " " << c.from << "->" << c.to;
}

// The exact value of a conversion as the temperature formulas write it, in GMP's
// fractions, and the double nearest it found by comparing exact errors.
const mpq_class u27315 = mpq_class(27315) / 100, u18 = mpq_class(18) / 10, u08 = mpq_class(8) / 10, u32 = 32;
mpq_class w_celsjuszach(int skala, const mpq_class& v) {
    switch (skala) {
    case 0: return v - u27315;
    case 2: return (v - u32) / u18;
    case 3: return v / u08;
    case 4: return v / u18 - u27315;
    default: return v;
    }
}
mpq_class z_celsjusza(int skala, const mpq_class& c) {
    switch (skala) {
    case 0: return c + u27315;
    case 2: return c * u18 + u32;
    case 3: return c * u08;
    case 4: return (c + u27315) * u18;
    default: return c;
    }
}

// GMP's conversion cuts toward zero, so the nearest double is that one or the next one
// away from zero; a tie goes to the even one.
double najblizsza(const mpq_class& x) {
    const double ku_zeru = x.get_d();
    const double dalej = std::nextafter(ku_zeru, sgn(x) < 0 ? -std::numeric_limits<double>::infinity()
                                                             : std::numeric_limits<double>::infinity());
    const mpq_class blad_ku_zeru = abs(mpq_class(ku_zeru) - x), blad_dalej = abs(mpq_class(dalej) - x);
    if (blad_ku_zeru != blad_dalej) return blad_ku_zeru < blad_dalej ? ku_zeru : dalej;
    int e = 0;
    return static_cast<std::int64_t>(std::ldexp(std::frexp(ku_zeru, &e), 53)) % 2 == 0 ? ku_zeru : dalej;
}

// Whole amounts beyond 128 bits whose exact results in the pair z -> na lie nearest to
// t·2^e with t odd of 54 bits, which is halfway between two doubles: ties, and near ties
// that only the last bits of the quotient, or its remainder, decide.
std::vector<std::string> przy_remisach(int z, int na) {
    const mpq_class zero = z_celsjusza(na, w_celsjuszach(z, 0));
    const mpq_class krok = z_celsjusza(na, w_celsjuszach(z, 1)) - zero;
    std::vector<std::string> ilosci;
    for (const unsigned long e : {50, 60, 75})
        for (const long t : {9007199254740993L, -9007199254740995L, 12345678901234567L}) {
            const mpq_class v = (mpq_class(mpz_class(t) << e) - zero) / krok;
            mpz_class najblizej;
            mpz_fdiv_q(najblizej.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
            for (int k = -1; k <= 2; ++k) ilosci.push_back(mpz_class(najblizej + k).get_str());
        }
    return ilosci;
}

using Cala = __int128;
std::string tekst(Cala v) {
    if (v == 0) return "0";
    std::string s;
    const bool minus = v < 0;
    for (; v != 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(minus ? -(v % 10) : v % 10)));
    return minus ? "-" + s : s;
}

TEST(Conversion, WholeTemperaturesAgreeWithTheExactValueEverywhere) {
    std::vector<std::string> ilosci;
    for (Cala start : {Cala{720000000000000}, Cala{2634285862353330} - 500, Cala{9007199254740992} - 1000})
        for (Cala v = start; v < start + 2000; ++v) {
            ilosci.push_back(tekst(v));
            ilosci.push_back(tekst(-v));
        }
    std::mt19937_64 rng(29);
    std::uniform_real_distribution<double> wykladnik(14.85, 30);
    for (int i = 0; i < 4000; ++i) {
        // a random amount of 15 to 30 digits, its last digits random too
        Cala v = static_cast<Cala>(std::pow(10.0, wykladnik(rng)));
        v += static_cast<Cala>(rng() % 1000000007);
        if (v >= Cala{1000000000000000} * 1000000000000000) continue;
        ilosci.push_back(tekst(i % 2 ? v : -v));
    }
    // 31 to 40 digits, each random, past what 128 bits hold with the scales' factors
    for (int i = 0; i < 1600; ++i) {
        std::string cyfry(1, static_cast<char>('1' + rng() % 9));
        for (std::size_t n = 31 + rng() % 10; cyfry.size() < n;) cyfry += static_cast<char>('0' + rng() % 10);
        ilosci.push_back(i % 2 ? cyfry : "-" + cyfry);
    }
    int zle = 0;
    std::ostringstream pierwsze;
    for (int z = 0; z < 5; ++z)
        for (int na = 0; na < 5; ++na) {
            if (z == na) continue;
            std::vector<std::string> pary_ilosci = przy_remisach(z, na);
            pary_ilosci.insert(pary_ilosci.end(), ilosci.begin(), ilosci.end());
            for (const std::string& v : pary_ilosci) {
                const std::optional<double> wynik = przelicz_cala(*jednostka(13, z), *jednostka(13, na), u(v));
                const double dokladny = najblizsza(z_celsjusza(na, w_celsjuszach(z, mpq_class(mpz_class(v)))));
                if (!wynik || *wynik != dokladny) {
                    if (++zle <= 5) pierwsze << " " << v << " " << z << "->" << na;
                }
            }
        }
    EXPECT_EQ(zle, 0) << pierwsze.str();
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
    // written with an exponent and beyond 30 digits: the scales' formulas in doubles, never
    // a wrapped integer
    EXPECT_EQ(przelicz_tekst("1E+300", 13, 1, 0), "1E+300");
    EXPECT_EQ(przelicz_tekst("-1E+40", 13, 4, 1), "-5,55555555555556E+39");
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
    EXPECT_EQ(s(wynik_przeliczenia(u"1", jednostka(13, 0), jednostka(1, 0), u',')), "");
    EXPECT_EQ(s(wynik_przeliczenia(u"1", jednostka(1, 0), jednostka(13, 0), u',')), "");
    EXPECT_EQ(przelicz_cala(*jednostka(13, 0), *jednostka(1, 0), u"1"), std::nullopt);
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
