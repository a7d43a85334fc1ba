#include "tools/number_systems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "support/u16.h"
#include "tools/separators.h"

namespace numerion::tools {
namespace {
using test::s;
using test::u;

constexpr const char* invalid = "BŁĄD: Nieprawidłowe liczby";
constexpr const char* large = "BŁĄD: Zbyt duże liczby";

struct ConversionCase {
    Kierunek kierunek;
    std::string number;   // "." stands for the separator under test
    std::string base;
    std::string result;   // "" with a message
    const char* message;  // "" on success
};

using NumberSystems = test::BothSeparators;

void check(const ConversionCase& c, const std::string& number, const std::string& base) {
    SCOPED_TRACE(number.substr(0, 40) + " base " + base);
    const KonwersjaResult r = konwertuj_system(c.kierunek, u(number), u(base));
    ASSERT_TRUE(r.Text2.has_value());
    EXPECT_EQ(s(*r.Text2), c.result);
    ASSERT_TRUE(r.blad.text.has_value());
    EXPECT_EQ(s(*r.blad.text), c.message);
    EXPECT_EQ(r.blad.colour, *c.message ? Colour::red : Colour::keep);
}

TEST_P(NumberSystems, FromDecimal) {
    const auto Z = Kierunek::z_dziesietnego;
    const ConversionCase cases[] = {
        {Z, "255", "16", "FF", ""},
        {Z, "10", "2", "1010", ""},
        {Z, "10", "3", "101", ""},
        {Z, "8", "8", "10", ""},
        {Z, "4294967295", "16", "FFFFFFFF", ""},
        {Z, "0", "7", "0", ""},
        {Z, "007", "2", "111", ""},
        {Z, "35", "36", "Z", ""},
        {Z, "71", "36", "1Z", ""},
        {Z, "36", "37", "[", ""},
        {Z, "42", "43", "a", ""},
        {Z, "72", "73", "\x7f", ""},
        {Z, "73", "74", "€", ""},
        {Z, "200", "201", "˙", ""},      // the CP1250 character of the code 255
        {Z, "200", "1000", "˙", ""},
        {Z, "1005", "1000", "15", ""},
        {Z, "4294967296", "4294967295", "11", ""},
        {Z, "999999999999999", "16", "38D7EA4C67FFF", ""},   // exact, no 15-digit loss
        {Z, "18446744073709551616", "16", "10000000000000000", ""},
        {Z, "1E+5", "10", "100000", ""},
        {Z, "12.0", "2", "1100", ""},
        {Z, "-0", "2", "0", ""},
        {Z, "", "16", "", invalid},
        {Z, "7", "", "", invalid},
        {Z, "7", "0", "", invalid},
        {Z, "0", "0", "", invalid},
        {Z, "7", "-1", "", invalid},
        {Z, "-7", "2", "", invalid},       // would never end
        {Z, "1.5", "2", "", invalid},
        {Z, "7", "2.5", "", invalid},
        {Z, "7", "0.5", "", invalid},
        {Z, "12abc", "10", "", invalid},
        {Z, "250", "251", "", invalid},    // a digit above 200
        {Z, "7", "4294967296", "", large},
        {Z, "1E+100001", "2", "", large},
    };
    for (const auto& c : cases) check(c, local(c.number), local(c.base));
}

// A base of 1 has no digits to write a number in: a conversion to it would never end, so
// it is refused before any arithmetic. Each runs beside the test, which waits for its
// answer at most a minute: a conversion that does not end fails the test instead of
// holding it. (A thread still converting then is left to the end of the run.)
TEST(NumberSystemsBase, ABaseOfOneIsRefused) {
    struct Przypadek {
        Kierunek kierunek;
        const char16_t* liczba;
        const char16_t* podstawa;
    };
    const Przypadek przypadki[] = {
        {Kierunek::z_dziesietnego, u"7", u"1"},
        {Kierunek::z_dziesietnego, u"0", u"1"},
        {Kierunek::z_dziesietnego, u"123456789012345678901234567890", u"1"},
        {Kierunek::z_dziesietnego, u"7", u"1.0"},
        {Kierunek::na_dziesietny, u"0", u"1"},
        {Kierunek::na_dziesietny, u"", u"1"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(s(p.liczba) + " base " + s(p.podstawa));
        auto odpowiedz = std::make_shared<std::promise<KonwersjaResult>>();
        std::future<KonwersjaResult> wynik = odpowiedz->get_future();
        std::thread([odpowiedz, p] { odpowiedz->set_value(konwertuj_system(p.kierunek, p.liczba, p.podstawa, u'.')); })
            .detach();
        ASSERT_EQ(wynik.wait_for(std::chrono::minutes(1)), std::future_status::ready) << "still converting";
        const KonwersjaResult r = wynik.get();
        ASSERT_TRUE(r.Text2.has_value());
        EXPECT_EQ(s(*r.Text2), "");
        ASSERT_TRUE(r.blad.text.has_value());
        EXPECT_EQ(s(*r.blad.text), invalid);
    }
}

TEST_P(NumberSystems, ToDecimal) {
    const auto N = Kierunek::na_dziesietny;
    const ConversionCase cases[] = {
        {N, "FF", "16", "255", ""},
        {N, "1F", "16", "31", ""},
        {N, "Z", "36", "35", ""},
        {N, "101", "2", "5", ""},
        {N, "777", "8", "511", ""},
        {N, "0010", "2", "2", ""},
        {N, "", "16", "0", ""},
        {N, "[", "37", "36", ""},
        {N, "€", "74", "73", ""},
        {N, "˙", "201", "200", ""},
        {N, "FFFFFFFFFFFFFFFFFFFFFFFF", "16", "79228162514264337593543950335", ""},
        {N, "ff", "16", "", invalid},      // letters are not folded: f is 47
        {N, "19", "8", "", invalid},       // 9 is no digit of the base 8
        {N, "12", "2", "", invalid},       // nor 2 of the base 2: a digit equal to the base
        {N, "1.5", "10", "", invalid},
        {N, "1 0", "10", "", invalid},
        {N, "-1", "10", "", invalid},
        {N, ":", "100", "", invalid},      // between "9" and "A": no digit
        {N, "Ж", "250", "", invalid},      // no CP1250 character
        {N, "1", "1", "", invalid},
        {N, "1", "", "", invalid},
        {N, "1", "2.5", "", invalid},
        {N, "1", "99999999999", "", large},
    };
    for (const auto& c : cases) check(c, c.number, local(c.base));
}

TEST_P(NumberSystems, WholeNumbersOfAnyLengthGoBothWays) {
    const std::string decimal(300, '7');
    const KonwersjaResult binary = konwertuj_system(Kierunek::z_dziesietnego, u(decimal), u"2");
    ASSERT_TRUE(binary.Text2.has_value());
    EXPECT_EQ(binary.Text2->size(), 997u);
    EXPECT_EQ(s(binary.Text2->substr(0, 40)), "1001010010101000100101010001010101011000");
    for (const char* base : {"2", "3", "8", "16", "36", "37", "100", "201"}) {
        SCOPED_TRACE(base);
        const KonwersjaResult there = konwertuj_system(Kierunek::z_dziesietnego, u(decimal), u(base));
        ASSERT_EQ(s(*there.blad.text), "");
        const KonwersjaResult back = konwertuj_system(Kierunek::na_dziesietny, *there.Text2, u(base));
        ASSERT_EQ(s(*back.blad.text), "");
        EXPECT_EQ(s(*back.Text2), decimal);
    }
}

// Decimal-to-base checks the number before the base; base-to-decimal the base before the
// digits. Bases from 4294967296 on are too large.
TEST_P(NumberSystems, WhichCheckComesFirst) {
    const auto Z = Kierunek::z_dziesietnego;
    const auto N = Kierunek::na_dziesietny;
    const std::string too_many(max_number_length + 1, '1');
    const ConversionCase cases[] = {
        {Z, "4294967295", "4294967295", "10", ""},
        {Z, "7", "4294967296", "", large},
        {Z, "7", "18446744073709551616", "", large},
        {Z, "7", "1E+100001", "", large},
        {Z, "1.5", "4294967296", "", invalid},
        {Z, "-7", "4294967296", "", invalid},
        {Z, "", "4294967296", "", invalid},
        {Z, "1E+100000", "0", "", large},
        {Z, "1E+100000", "x", "", large},
        {Z, too_many, "1", "", large},
        {N, "1", "4294967295", "1", ""},
        {N, "Ж", "4294967296", "", large},
        {N, "ff", "4294967296", "", large},
        {N, too_many, "4294967296", "", large},
        {N, too_many, "1", "", invalid},
        {N, too_many, "x", "", invalid},
        {N, "Ж", "1", "", invalid},
    };
    for (const auto& c : cases) check(c, local(c.number), local(c.base));
}

// A decimal number of up to 100,000 digits, on either side, and a digit string of up to
// 100,000 characters are converted; one digit more is too large.
TEST_P(NumberSystems, LongestNumbers) {
    const auto Z = Kierunek::z_dziesietnego;
    const auto N = Kierunek::na_dziesietny;
    const std::size_t most = max_number_length;
    const std::string nines(most, '9');
    const std::string one_and_zeros = "1" + std::string(most - 1, '0');
    const std::string highest_in_100 = [&] {   // "š" is the digit 99
        std::string t;
        for (std::size_t i = 0; i < most / 2; ++i) t += "š";
        return t;
    }();
    const ConversionCase cases[] = {
        {Z, nines, "10", nines, ""},
        {Z, "1E+99999", "10", one_and_zeros, ""},
        {Z, "1E+100000", "10", "", large},
        {Z, nines + "0", "10", "", large},
        {Z, "0000" + nines, "10", nines, ""},   // leading zeros are no digits of the number
        {N, one_and_zeros, "10", one_and_zeros, ""},
        {N, nines + "0", "10", "", large},
        {N, highest_in_100, "100", nines, ""},                       // 100^50000 - 1
        {N, "1" + std::string(most / 2, '0'), "100", "", large},     // 10^100000
        {N, "1" + std::string(most / 2 - 1, '0'), "100", "1" + std::string(most - 2, '0'), ""},
        {N, std::string(most, '1'), "4294967295", "", large},
    };
    for (const auto& c : cases) check(c, c.number, c.base);
}

TEST_P(NumberSystems, NoDirectionChosenKeepsTheResult) {
    const KonwersjaResult r = konwertuj_system(Kierunek::brak, u"255", u"16");
    EXPECT_FALSE(r.Text2.has_value());
    EXPECT_EQ(s(*r.blad.text), "BŁĄD: Wybierz rodzaj konwersji");
    EXPECT_EQ(r.blad.colour, Colour::red);
}

TEST(DigitTable, OneCharacterPerDigitBothWays) {
    for (std::uint32_t v = 0; v <= 200; ++v) {
        const std::optional<char16_t> c = digit_character(v);
        ASSERT_TRUE(c.has_value()) << v;
        EXPECT_EQ(digit_value(*c), v) << v;
    }
    EXPECT_FALSE(digit_character(201).has_value());
    EXPECT_EQ(digit_character(10), u'A');
    EXPECT_EQ(digit_character(41), u'`');
    EXPECT_EQ(digit_character(68), u'{');
}

NUMERION_BOTH_SEPARATORS(NumberSystems);

}  // namespace
}  // namespace numerion::tools
