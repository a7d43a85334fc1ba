/*
 * Tests the statistics logic. DaneStatystyki stores the texts added through dodaj, sortuj_liczby
 * orders them into numbered slots, and oblicz_statystyke computes one measure from those slots
 * with a precision text. The Statistics fixture adds texts as a user would, keeps the listing
 * shown in add order and reads the slots back, and every test runs under both decimal separators.
 * The cases pin down which values a measure sees: only those ordered by the last sort, or the
 * first value added if no sort came yet. A cleared or empty set fails every measure.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "support/u16.h"
#include "tools/separators.h"
#include "tools/statistics_data.h"
#include "tools/statistics_measures.h"

namespace numerion::tools {
namespace {
using test::s;
using test::u;

constexpr const char* invalid = "BŁĄD: Nieprawidłowe liczby";
constexpr const char* large = "BŁĄD: Zbyt duże liczby";

// Measure indices, 0 to 8, in the order that oblicz_statystyke and podpisy_statystyki use. The
// loops from najwyzsza to harmoniczna rely on this order.
enum { najwyzsza, najnizsza, mediana, gorny, dolny, rozstep, arytmetyczna, geometryczna, harmoniczna };

class Statistics : public test::BothSeparators {
protected:
    // Adds the texts in order, as the user would, and keeps the shown list `liczby`.
    void add(std::initializer_list<std::string> values) {
        // A failed ASSERT here only returns from this helper, so the calling test goes on with
        // fewer values.
        for (const auto& v : values) {
            const DodajResult r = dane.dodaj(u(v));
            ASSERT_TRUE(r.added) << v;
            liczby += r.liczby_append;
        }
    }
    // Adds from..to out of order: the descending list is rotated left by a third, so 1..6 is added
    // as 4, 3, 2, 1, 6, 5.
    void add_range(int from, int to) {
        std::vector<int> order;
        for (int i = to; i >= from; --i) order.push_back(i);
        std::rotate(order.begin(), order.begin() + order.size() / 3, order.end());
        for (int v : order) add({std::to_string(v)});
    }
    // Every measure read here must succeed with an empty message; the default precision "5" gives
    // five decimal places.
    std::string shown(int kind, const std::string& przybl = "5") {
        const auto r = oblicz_statystyke(kind, dane, u(przybl));
        EXPECT_TRUE(r.has_value());
        EXPECT_EQ(s(*r->blad.text), "") << kind;
        return s(r->Text2);
    }
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        // ilosc() holds the last index, not the count (one value gives "0" and 101 values give
        // "100"), so the loop runs up to it inclusive.
        for (int i = 0; i <= static_cast<int>(read_number(dane.ilosc()).value); ++i) out.push_back(s(dane.staty(i)));
        return out;
    }
    DaneStatystyki dane;
    // Joins each add's liczby_append, which gives the listing in the order the values were added.
    std::u16string liczby;
};

TEST_P(Statistics, AddSortAndListings) {
    add({"5", "3", "4"});
    const SortResult r = dane.sortuj_liczby(FormaSortu::przycisk);
    EXPECT_EQ(slots(), (std::vector<std::string>{"3", "4", "5"}));
    ASSERT_TRUE(r.kolejne.has_value());
    EXPECT_EQ(s(*r.kolejne), "3, 4, 5, ");
    // The shown listing keeps the add order, while kolejne lists the sorted values.
    EXPECT_EQ(s(liczby), "5, 3, 4, ");
    EXPECT_EQ(s(*r.blad.text), "");
    EXPECT_EQ(s(dane.ostatni_indeks()), "2");
    EXPECT_EQ(s(*dane.sortuj_liczby(FormaSortu::klawiatura).kolejne), "3, 4, 5, ");
}

TEST_P(Statistics, AddEmptiesTheBoxesAndKeepsTheTextTyped) {
    const DodajResult r = dane.dodaj(u"007");
    // An accepted add empties both boxes. The listing drops the leading zeros ("7, "), while the
    // slot keeps the text "007", as the sorted slots below show.
    EXPECT_EQ(s(*r.Text1), "");
    EXPECT_EQ(s(*r.Text2), "");
    EXPECT_EQ(s(r.liczby_append), "7, ");
    EXPECT_EQ(s(dane.ilosc()), "0");
    add({"", "1.5", "40000"});   // the lenient reading takes "." as its point
    EXPECT_EQ(s(liczby), local("0, 1.5, 40000, "));
    dane.sortuj_liczby(FormaSortu::klawiatura);
    // keys: 7, 0, 2 (1.5 rounds to even), 40000: no 16-bit limit
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "1.5", "007", "40000"}));
    EXPECT_EQ(shown(najwyzsza), "40000");
    EXPECT_EQ(shown(najnizsza), "0");
}

TEST_P(Statistics, EqualKeysChangePlacesAtEveryComparison) {
    add({"7", "007"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    // Two equal keys end up reversed: "7", added first, sorts after "007".
    EXPECT_EQ(slots(), (std::vector<std::string>{"007", "7"}));
}

TEST_P(Statistics, OneValueIsListedOnlyByTheKeyboardForm) {
    add({"9"});
    // The button form gives no listing for a single value, while the keyboard form lists it.
    EXPECT_FALSE(dane.sortuj_liczby(FormaSortu::przycisk).kolejne.has_value());
    EXPECT_EQ(s(*dane.sortuj_liczby(FormaSortu::klawiatura).kolejne), "9, ");
}

TEST_P(Statistics, SortOfAnEmptySetEndsSilently) {
    SortResult r = dane.sortuj_liczby(FormaSortu::klawiatura);
    EXPECT_FALSE(r.kolejne.has_value());
    EXPECT_EQ(s(*r.blad.text), "");
    EXPECT_EQ(s(dane.ostatni_indeks()), "0") << "the last index stays";
    add({"1"});
    const KasujResult cleared = dane.kasujc();
    // kasujc empties both boxes, the listing and kolejne, and gives no message.
    EXPECT_EQ(s(cleared.Text1 + cleared.Text2 + cleared.liczby + cleared.kolejne), "");
    EXPECT_EQ(s(*cleared.blad.text), "");
    r = dane.sortuj_liczby(FormaSortu::klawiatura);
    EXPECT_FALSE(r.kolejne.has_value());
    EXPECT_EQ(s(dane.ostatni_indeks()), "0");
}

TEST_P(Statistics, AtMost101Values) {
    for (int i = 0; i < 101; ++i) add({std::to_string(i)});
    EXPECT_EQ(s(dane.ilosc()), "100");
    const DodajResult r = dane.dodaj(u"5");
    // A further add is refused silently: neither Text1 nor the message carries a value.
    EXPECT_FALSE(r.added);
    EXPECT_FALSE(r.Text1.has_value());
    EXPECT_FALSE(r.blad.text.has_value());
}

TEST_P(Statistics, AValueTooLargeToReadIsRefused) {
    add({"1"});
    // 1E400 lies beyond the double range, so it is refused as too large and the set keeps only
    // "1".
    const DodajResult r = dane.dodaj(u"1E400");
    EXPECT_FALSE(r.added);
    EXPECT_FALSE(r.Text1.has_value());
    EXPECT_EQ(s(*r.blad.text), large);
    EXPECT_EQ(r.blad.colour, Colour::red);
    EXPECT_EQ(s(dane.ilosc()), "0");
    EXPECT_EQ(s(*dane.dodaj(u"2").blad.text), "");   // the next add clears the message
}

TEST_P(Statistics, MedianAndQuartilesOfOneToN) {
    struct Case { int n; const char *median, *upper, *lower; };
    // The quartiles are the medians of the halves below and above the median, with the middle
    // value left out for an odd count. For n = 5 the halves 1, 2 and 4, 5 give 1.5 and 4.5. A
    // single value gives itself.
    const Case cases[] = {
        {1, "1", "1", "1"},       {2, "1.5", "2", "1"},     {3, "2", "3", "1"},
        {4, "2.5", "3.5", "1.5"}, {5, "3", "4.5", "1.5"},   {6, "3.5", "5", "2"},
        {7, "4", "6", "2"},       {8, "4.5", "6.5", "2.5"}, {9, "5", "7.5", "2.5"},
        {98, "49.5", "74", "25"}, {99, "50", "75", "25"},   {100, "50.5", "75.5", "25.5"},
        {101, "51", "76.5", "25.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        dane.kasujc();
        add_range(1, c.n);
        dane.sortuj_liczby(FormaSortu::klawiatura);
        EXPECT_EQ(shown(mediana), local(c.median));
        EXPECT_EQ(shown(gorny), local(c.upper));
        EXPECT_EQ(shown(dolny), local(c.lower));
        EXPECT_EQ(shown(najwyzsza), std::to_string(c.n));
        EXPECT_EQ(shown(najnizsza), "1");
        EXPECT_EQ(shown(rozstep), std::to_string(c.n - 1));
    }
}

TEST_P(Statistics, QuartilesCopyStoredTextAndShowZero) {
    add({"1", "2", "05"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    // A quartile that lands on one stored value copies its text "05", while the highest value is
    // printed from the number as "5".
    EXPECT_EQ(shown(gorny), "05");
    EXPECT_EQ(shown(najwyzsza), "5");
    dane.kasujc();
    add({"0", "0", "0"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    EXPECT_EQ(shown(gorny), "0");
    EXPECT_EQ(shown(dolny), "0");
}

TEST_P(Statistics, QuartilesOfTwoValues) {
    add({"8", "3"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    // With two values each half holds one value, so the quartiles are the values themselves.
    EXPECT_EQ(shown(gorny), "8");
    EXPECT_EQ(shown(dolny), "3");
}

TEST_P(Statistics, MeansAndTheirDecimalPlaces) {
    add({"1", "2", "4"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    // Precision "5" gives five places. 7/3 shows as 2.33333, and the harmonic mean 3 / 1.75 =
    // 1.714285… rounds to 1.71429. The cube root of 8 is exactly 2.
    EXPECT_EQ(shown(arytmetyczna), local("2.33333"));
    EXPECT_EQ(shown(geometryczna), "2");
    EXPECT_EQ(shown(harmoniczna), local("1.71429"));
    // Precisions "20" and "-1" both give ten places, "2.5" gives two, and "" gives a whole number.
    EXPECT_EQ(shown(arytmetyczna, "20"), local("2.3333333333"));
    EXPECT_EQ(shown(arytmetyczna, "15.4"), local("2.3333333333"));
    EXPECT_EQ(shown(arytmetyczna, "14.6"), local("2.33333333333333"));
    EXPECT_EQ(shown(arytmetyczna, "2.5"), local("2.33"));
    EXPECT_EQ(shown(arytmetyczna, ""), "2");
    EXPECT_EQ(shown(arytmetyczna, "-1"), local("2.3333333333"));
    EXPECT_EQ(shown(harmoniczna, "0"), "2");
    dane.kasujc();
    add({"2", "2", "2"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    for (int kind : {arytmetyczna, geometryczna, harmoniczna}) EXPECT_EQ(shown(kind), "2");
}

TEST_P(Statistics, OneValue) {
    add({"2.5"});
    dane.sortuj_liczby(FormaSortu::klawiatura);
    for (int kind : {najwyzsza, najnizsza, mediana, gorny, dolny, arytmetyczna, geometryczna, harmoniczna})
        EXPECT_EQ(shown(kind), local("2.5")) << kind;
    // Precision "0" shows 2.5 as "2"; the range of a single value is 0.
    EXPECT_EQ(shown(arytmetyczna, "0"), "2");
    EXPECT_EQ(shown(rozstep), "0");
}

TEST_P(Statistics, BeforeTheFirstSortTheFirstValueCounts) {
    add({"9", "4"});
    // Before any sort the measures read the first value added, so both show 9.
    EXPECT_EQ(shown(najwyzsza), "9");
    EXPECT_EQ(shown(mediana), "9");
}

// An "=" while the set was empty changes nothing: after load or after C, values added next
// give every statistic as they do when no "=" came first.
TEST_P(Statistics, ASortOfTheEmptySetDoesNotSpoilTheValuesAddedAfterIt) {
    for (bool after_clear : {false, true}) {
        SCOPED_TRACE(after_clear ? "after C" : "after load");
        if (after_clear) dane.kasujc();
        // A sort of the empty set comes first here; with no further sort the later adds are read
        // as first value 9, with range 0.
        dane.sortuj_liczby(FormaSortu::klawiatura);
        add({"9", "4"});
        for (int kind = najwyzsza; kind <= harmoniczna; ++kind)
            EXPECT_EQ(shown(kind), kind == rozstep ? "0" : "9") << kind;
    }
}

TEST_P(Statistics, ValuesAddedAfterTheSortWaitForTheNextOne) {
    add({"3", "1"});
    dane.sortuj_liczby(FormaSortu::przycisk);
    add({"10"});
    // 10 was added after the sort, so the highest value stays 3 until the next sort.
    EXPECT_EQ(shown(najwyzsza), "3");
    dane.sortuj_liczby(FormaSortu::przycisk);
    EXPECT_EQ(shown(najwyzsza), "10");
}

TEST_P(Statistics, FailuresEmptyTheResultAndSaySo) {
    struct Case { std::vector<std::string> values; bool sort; int kind; const char* message; };
    const Case cases[] = {
        {{}, false, najwyzsza, invalid},                  // nothing added
        {{}, true, mediana, invalid},                     // "=" on an empty set
        {{"0", "2"}, true, harmoniczna, invalid},         // 1/0
        {{"-1", "1"}, true, harmoniczna, invalid},        // the reciprocals sum to 0
        {{"-2", "8"}, true, geometryczna, invalid},       // no real root
        {{"-1E308", "1E308"}, true, rozstep, large},
        {{"1E308", "1E308"}, true, arytmetyczna, large},
        {{"1E200", "1E200"}, true, geometryczna, large},
    };
    for (const auto& c : cases) {
        // Each case starts from a cleared set.
        dane.kasujc();
        for (const auto& v : c.values) add({v});
        if (c.sort) dane.sortuj_liczby(FormaSortu::przycisk);
        const auto r = oblicz_statystyke(c.kind, dane, u"5");
        ASSERT_TRUE(r.has_value());
        // Even on failure, the caption of the chosen measure is set.
        EXPECT_EQ(s(r->Label1), s(podpisy_statystyki[c.kind]));
        EXPECT_EQ(s(r->Text2), "") << c.kind;
        EXPECT_EQ(s(*r->blad.text), c.message) << c.kind;
        EXPECT_EQ(r->blad.colour, Colour::red);
    }
    // a fresh window, before any add or "=": entry 0 is no value
    DaneStatystyki fresh;
    EXPECT_EQ(s(*oblicz_statystyke(najwyzsza, fresh, u"5")->blad.text), invalid);
}

// Nothing added since the load or the last clear: no measure shows a number, 0 included.
TEST_P(Statistics, EveryMeasureOfAnEmptySetFails) {
    for (int kind = najwyzsza; kind <= harmoniczna; ++kind) {
        for (bool cleared : {false, true}) {
            // A new object each round: either fresh, or filled, sorted and then cleared with
            // kasujc. The measure runs first unsorted, then after a sort of the empty set.
            DaneStatystyki empty;
            if (cleared) {
                empty.dodaj(u"4");
                empty.dodaj(u"7");
                empty.sortuj_liczby(FormaSortu::przycisk);
                empty.kasujc();
            }
            for (bool sorted : {false, true}) {
                if (sorted) empty.sortuj_liczby(FormaSortu::przycisk);
                const auto r = oblicz_statystyke(kind, empty, u"5");
                ASSERT_TRUE(r.has_value());
                SCOPED_TRACE(std::to_string(kind) + (cleared ? " cleared" : " fresh") + (sorted ? " sorted" : ""));
                EXPECT_EQ(s(r->Text2), "");
                EXPECT_EQ(s(*r->blad.text), invalid);
                EXPECT_EQ(r->blad.colour, Colour::red);
            }
        }
    }
}

TEST_P(Statistics, CaptionsAndNoChoice) {
    add({"1"});
    EXPECT_EQ(s(oblicz_statystyke(rozstep, dane, u"5")->Label1), "Rozstęp:");
    EXPECT_EQ(s(oblicz_statystyke(harmoniczna, dane, u"5")->Label1), "Średnia harmoniczna:");
    // Indices outside 0 to 8 give no result at all.
    EXPECT_FALSE(oblicz_statystyke(-1, dane, u"5").has_value());
    EXPECT_FALSE(oblicz_statystyke(9, dane, u"5").has_value());
}

NUMERION_BOTH_SEPARATORS(Statistics);

}  // namespace
}  // namespace numerion::tools
