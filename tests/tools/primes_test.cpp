/*
 * Checks the factorizing tool rozloz_na_czynniki against fixed case tables and against a slow
 * reference search. expect_case compares every text field of one Rozklad for one listing form. The
 * table test runs each row for both Lista::A and Lista::B, and under both decimal separators. Slow
 * replays a rounded-quotient trial search in doubles plus a divisor scan, and every number from 2
 * to 20000 must give exactly its texts.
 */
#include "tools/primes.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/u16.h"
#include "tools/separators.h"

namespace numerion::tools {
namespace {
using test::s;
using test::u;

// One table row: input, factor list, factor count, verdict or error message, listing-A divisors
// and divisor count. An empty dzielniki marks an input that is not examined; a null one marks a
// listing too long to spell out.
struct PrimeCase {
    const char* t;
    const char* czynniki;
    const char* ilczynnikow;
    const char* message;
    const char* dzielniki;   // listing A
    const char* ildzielnikow;
};

std::string repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

void expect_case(const PrimeCase& c, Lista lista) {
    SCOPED_TRACE(std::string(c.t) + (lista == Lista::A ? " A" : " B"));
    const Rozklad r = rozloz_na_czynniki(u(c.t), lista);
    EXPECT_EQ(s(r.czynniki), c.czynniki);
    EXPECT_EQ(s(r.ilczynnikow), c.ilczynnikow);
    EXPECT_EQ(s(*r.blad.text), c.message);
    // For an examined input Text2 repeats the factor count, and listing B is listing A with ", "
    // after the last divisor too, so "1, 2, 4" becomes "1, 2, 4, ". Unexamined inputs leave Text2
    // empty.
    const bool examined = *c.dzielniki != '\0';
    EXPECT_EQ(s(r.Text2), examined ? c.ilczynnikow : "");
    EXPECT_EQ(s(r.dzielniki), examined && lista == Lista::B ? std::string(c.dzielniki) + ", " : c.dzielniki);
    EXPECT_EQ(s(r.ildzielnikow), c.ildzielnikow);
    // rfind at position 0 is a starts-with test: only "BŁĄD" messages are red, while every
    // "WNIOSEK" verdict, the declined 0 and 1 included, keeps the normal colour.
    EXPECT_EQ(r.blad.colour, std::string(c.message).rfind("BŁĄD", 0) == 0 ? Colour::red : Colour::normal);
}

using Primes = test::BothSeparators;

TEST_P(Primes, FactorsVerdictAndDivisors) {
    const char* prime = "WNIOSEK: Liczba pierwsza";
    const char* composite = "WNIOSEK: To nie jest liczba pierwsza";
    const std::string two_to_30 = repeat("2, ", 30);
    // The factor list ends with ", " when the trial steps found the last factor, and has no
    // separator when that factor is the leftover quotient: 3 gives "3, " and 5 gives "5". Leading
    // zeros are dropped before any check, and 2147483647 is the largest number taken.
    const PrimeCase cases[] = {
        {"2", "2, ", "1", prime, "1, 2", "2"},
        {"3", "3, ", "1", prime, "1, 3", "2"},
        {"4", "2, 2, ", "2", composite, "1, 2, 4", "3"},
        {"5", "5", "1", prime, "1, 5", "2"},
        {"6", "2, 3, ", "2", composite, "1, 2, 3, 6", "4"},
        {"9", "3, 3, ", "2", composite, "1, 3, 9", "3"},
        {"12", "2, 2, 3, ", "3", composite, "1, 2, 3, 4, 6, 12", "6"},
        {"15", "3, 5", "2", composite, "1, 3, 5, 15", "4"},
        {"49", "7, 7", "2", composite, "1, 7, 49", "3"},
        {"100", "2, 2, 5, 5", "4", composite, "1, 2, 4, 5, 10, 20, 25, 50, 100", "9"},
        {"125", "5, 5, 5", "3", composite, "1, 5, 25, 125", "4"},
        {"1369", "37, 37", "2", composite, "1, 37, 1369", "3"},
        {"9973", "9973", "1", prime, "1, 9973", "2"},
        {"1024", "2, 2, 2, 2, 2, 2, 2, 2, 2, 2, ", "10", composite,
         "1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024", "11"},
        {"1073741824", two_to_30.c_str(), "30", composite,
         "1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, "
         "131072, 262144, 524288, 1048576, 2097152, 4194304, 8388608, 16777216, 33554432, "
         "67108864, 134217728, 268435456, 536870912, 1073741824",
         "31"},
        {"2147395600", "2, 2, 2, 2, 5, 5, 7, 7, 331, 331", "10", composite, nullptr, "135"},   // 46340 squared
        {"2147483647", "2147483647", "1", prime, "1, 2147483647", "2"},
        {"2147483646", "2, 3, 3, 7, 11, 31, 151, 331", "8", composite, nullptr, "192"},
        {"007", "7", "1", prime, "1, 7", "2"},       // leading zeros go first
        {"0012", "2, 2, 3, ", "3", composite, "1, 2, 3, 4, 6, 12", "6"},
        {"1", "", "0", "WNIOSEK: Wpisz liczbę różną od 1", "", ""},
        {"0001", "", "0", "WNIOSEK: Wpisz liczbę różną od 1", "", ""},
        {"0", "", "0", "WNIOSEK: Wpisz liczbę różną od 0", "", ""},
        {"000", "", "0", "WNIOSEK: Wpisz liczbę różną od 0", "", ""},
        {"", "", "0", "BŁĄD: Nieprawidłowe liczby", "", ""},
        {"12a", "", "0", "BŁĄD: Nieprawidłowe liczby", "", ""},
        {"2147483648", "", "0", "BŁĄD: Zbyt duże liczby", "", ""},
        {"00002147483648", "", "0", "BŁĄD: Zbyt duże liczby", "", ""},
        {"99999999999999999999999999", "", "0", "BŁĄD: Zbyt duże liczby", "", ""},
    };
    for (const auto& c : cases) {
        // Both null rows are even numbers, so listing A starts with "1, 2, " and ends with the
        // number itself.
        if (c.dzielniki == nullptr) {   // long divisor lists: the count and the ends
            const Rozklad r = rozloz_na_czynniki(u(c.t), Lista::A);
            EXPECT_EQ(s(r.czynniki), c.czynniki) << c.t;
            EXPECT_EQ(s(r.ildzielnikow), c.ildzielnikow) << c.t;
            EXPECT_EQ(s(r.dzielniki.substr(0, 6)), "1, 2, ") << c.t;
            EXPECT_TRUE(s(r.dzielniki).ends_with(std::string(", ") + c.t)) << c.t;
            continue;
        }
        expect_case(c, Lista::A);
        expect_case(c, Lista::B);
    }
}

// Index 0 chooses the factor count, 1 the factor list, 2 the divisor count and 3 listing A; any
// other index gives no text.
TEST(PrimeResults, ResultChooser) {
    const Rozklad r = rozloz_na_czynniki(u"12", Lista::A);
    EXPECT_EQ(s(*wynik_rodzaju(0, r)), "3");
    EXPECT_EQ(s(*wynik_rodzaju(1, r)), "2, 2, 3, ");
    EXPECT_EQ(s(*wynik_rodzaju(2, r)), "6");
    EXPECT_EQ(s(*wynik_rodzaju(3, r)), "1, 2, 3, 4, 6, 12");
    EXPECT_FALSE(wynik_rodzaju(-1, r).has_value());
    EXPECT_FALSE(wynik_rodzaju(4, r).has_value());
}

// The plain trial search, step by step: rounded quotients from 1 up to about two thirds of
// the remaining value, and divisibility tests up to the number. The fast search must
// write exactly its texts.
struct Slow {
    // dzielniki_a lists the divisors up to n/2, each followed by ", ", then n itself with no
    // separator after it; dzielniki_b puts ", " after every divisor, n included.
    std::string czynniki, ilczynnikow, verdict, dzielniki_a, dzielniki_b, ildzielnikow;
};

std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

Slow slow(const std::string& t) {
    Slow out;
    int count = 0;
    // P is the product of the factors found so far, m the value still to split, and r the trial
    // divisor.
    double P = 1, m = std::stod(t), r = 0;
    for (;;) {
        r = r + 1;
        // nearbyint rounds ties to even under the default rounding mode, so m = 5 and r = 2 give
        // 2.5 and a = 2. r * a == m is then an exact divisibility test on these whole doubles.
        const double a = std::nearbyint(m / r);
        if (r * a == m) {
            // r = 1 always divides m, so that step leaves m and P unchanged and lists nothing.
            // Resetting r to 1 after a hit makes the next try 2 again, so factors come out
            // smallest first.
            if (r != 1) {
                out.czynniki += whole(r) + ", ";
                ++count;
            }
            m = a;
            P = P * r;
            r = 1;
        }
        // The search ends once m / r rounds to 1. For m = 3, r = 2 gives 1.5, which rounds to 2,
        // so r reaches 3 and "3, " is listed. For m = 5 the search stops at r = 4 with no hit.
        if (a == 1) break;
    }
    // When the product falls short of the number, the last factor is t / P and it is written
    // without a separator. For 15 the search finds 3, then m = 5 stops at r = 4, giving "3, 5".
    if (t != whole(P)) {
        out.czynniki += whole(std::stod(t) / P);
        ++count;
    }
    out.ilczynnikow = std::to_string(count);
    // The number is prime when the list holds the number alone, with or without the trailing
    // separator.
    const bool prime = out.czynniki == t || out.czynniki == t + ", ";
    out.verdict = prime ? "WNIOSEK: Liczba pierwsza" : "WNIOSEK: To nie jest liczba pierwsza";
    const long n = std::stol(t);
    int divisors = 0;
    for (long i = 1; i <= n / 2; ++i)
        if (n % i == 0) {
            ++divisors;
            out.dzielniki_a += std::to_string(i) + ", ";
        }
    ++divisors;
    out.dzielniki_a += t;
    for (long i = 1; i <= n; ++i)
        if (n % i == 0) out.dzielniki_b += std::to_string(i) + ", ";
    out.ildzielnikow = std::to_string(divisors);
    return out;
}

// ASSERT stops at the first number whose texts differ; the streamed n names that number.
TEST(PrimeResults, SameTextsAsTheTrialStepsUpTo20000) {
    for (int n = 2; n <= 20000; ++n) {
        const std::string t = std::to_string(n);
        const Slow expected = slow(t);
        const Rozklad a = rozloz_na_czynniki(u(t), Lista::A);
        const Rozklad b = rozloz_na_czynniki(u(t), Lista::B);
        ASSERT_EQ(s(a.czynniki), expected.czynniki) << n;
        ASSERT_EQ(s(a.ilczynnikow), expected.ilczynnikow) << n;
        ASSERT_EQ(s(*a.blad.text), expected.verdict) << n;
        ASSERT_EQ(s(a.dzielniki), expected.dzielniki_a) << n;
        ASSERT_EQ(s(b.dzielniki), expected.dzielniki_b) << n;
        ASSERT_EQ(s(a.ildzielnikow), expected.ildzielnikow) << n;
        ASSERT_EQ(s(b.ildzielnikow), expected.ildzielnikow) << n;
        ASSERT_EQ(s(b.czynniki), expected.czynniki) << n;
    }
}

NUMERION_BOTH_SEPARATORS(Primes);

}  // namespace
}  // namespace numerion::tools
