/*
 * Computes one of nine statistics over entries 0..n of the data set, in the ascending order the
 * last "=" left them. n is the strict reading of ostatni_indeks, so values added since that sort
 * do not count. Every failure is thrown as a Failure and caught in oblicz_statystyke, which turns
 * it into an error message and empties Text2. Most results are numbers, but some quartiles return
 * an entry's stored text, shown as typed, and the three means are rounded to the places that
 * miejsca_sredniej reads.
 */
#include "tools/statistics_measures.h"

#include <algorithm>
#include <cmath>

#include "text/strict.h"

namespace numerion::tools {
namespace {

// The order matches podpisy_statystyki, so an index casts straight to a Kind. The means come last,
// so kind >= arytmetyczna selects them.
enum Kind { najwyzsza, najnizsza, mediana, kwartyl_gorny, kwartyl_dolny, rozstep,
            arytmetyczna, geometryczna, harmoniczna };

struct Failure {
    std::u16string_view message;
};

// A statistic is a number, or for some quartiles an entry's stored text.
struct Value {
    double number = 0;
    const std::u16string* stored = nullptr;
};

// Entries 0..n of the data set, read as numbers (x) or as stored text (t).
struct Entries {
    const DaneStatystyki& dane;
    // The last index, not the count: there are n + 1 entries.
    const int n;

    double x(int i) const { return read_number(dane.staty(i)).value; }
    Value t(int i) const { return {0, &dane.staty(i)}; }
    Value mean(int a, int b) const { return {(x(a) + x(b)) / 2}; }
};

double finite(double v) {
    if (std::isnan(v)) throw Failure{nieprawidlowe_liczby};
    if (std::isinf(v)) throw Failure{zbyt_duze_liczby};
    return v;
}

Value median(const Entries& e) {
    const int n = e.n;
    // An even n means an odd count: n = 4 takes entry 2, while n = 3 averages entries 1 and 2.
    return n % 2 == 0 ? Value{e.x(n / 2)} : e.mean((n - 1) / 2, (n + 1) / 2);
}

// The median of the upper or lower half; with an odd count the middle entry belongs to
// neither half.
Value quartile(const Entries& e, bool upper) {
    const int n = e.n;
    if (n == 0) return {e.x(0)};
    if (n == 1) return {upper ? std::max(e.x(0), e.x(1)) : std::min(e.x(0), e.x(1))};
    // With an odd count, h is the middle index and each half holds h entries. With h = 3 (seven
    // values) the halves are 0..2 and 4..6, and their middles 1 and 5 are returned as stored text;
    // with h = 2 the pairs 0,1 and 3,4 are averaged.
    if (n % 2 == 0) {
        const int h = n / 2;
        if (h % 2 == 1) return upper ? e.t(h + (h + 1) / 2) : e.t(h - (h + 1) / 2);
        return upper ? e.mean(h + h / 2, h + h / 2 + 1) : e.mean(h / 2 - 1, h / 2);
    }
    // An even count of n + 1 splits into two halves of (n + 1) / 2 entries. n = 5 gives halves
    // 0..2 and 3..5 with middles k = 1 and 3k + 1 = 4; n = 3 gives k = 0 and averages 0,1 and 2,3.
    const int k = n / 4;
    if (n % 4 == 1) return upper ? Value{e.x(3 * k + 1)} : Value{e.x(k)};
    return upper ? e.mean(3 * k + 2, 3 * k + 3) : e.mean(k, k + 1);
}

double mean(const Entries& e, Kind kind) {
    const int count = e.n + 1;
    switch (kind) {
    case arytmetyczna: {
        double sum = 0;
        // Each partial sum is checked, so an overflow stops at the step where it happens.
        for (int i = 0; i <= e.n; ++i) sum = finite(sum + e.x(i));
        return finite(sum / count);
    }
    case geometryczna: {
        double product = 1;
        for (int i = 0; i <= e.n; ++i) product = finite(product * e.x(i));
        return finite(std::pow(product, 1.0 / count));   // no real root: not a number
    }
    default: {
        double sum = 0;
        for (int i = 0; i <= e.n; ++i) {
            const double v = e.x(i);
            if (v == 0) throw Failure{nieprawidlowe_liczby};
            sum = finite(sum + finite(1 / v));
        }
        // Reciprocals can cancel: the values 2 and -2 give a sum of 0.
        if (sum == 0) throw Failure{nieprawidlowe_liczby};
        return finite(count / sum);
    }
    }
}

Value compute(const Entries& e, Kind kind) {
    switch (kind) {
    // The entries are sorted ascending, so the two ends are the extremes.
    case najwyzsza: return {e.x(e.n)};
    case najnizsza: return {e.x(0)};
    case mediana: return median(e);
    case kwartyl_gorny: return quartile(e, true);
    case kwartyl_dolny: return quartile(e, false);
    case rozstep: return {e.x(e.n) - e.x(0)};
    default: return {mean(e, kind)};
    }
}

}  // namespace

int miejsca_sredniej(std::u16string_view przybl) {
    const NumberReading r = read_number(przybl);
    if (r.overflow || r.value > 15 || r.value < 0) return 10;
    return static_cast<int>(std::nearbyint(r.value));
}

std::optional<Statystyka> oblicz_statystyke(int index, const DaneStatystyki& dane,
                                            std::u16string_view przybl, char16_t separator) {
    if (index < 0 || index > harmoniczna) return std::nullopt;
    const Kind kind = static_cast<Kind>(index);
    Statystyka s;
    s.Label1 = podpisy_statystyki[index];
    try {
        // An empty data set has no statistics.
        const std::optional<double> last = read_strict(dane.ostatni_indeks(), separator);
        // An ostatni_indeks that does not read strictly fails here too.
        if (dane.empty() || !last) throw Failure{nieprawidlowe_liczby};
        const Entries entries{dane, static_cast<int>(*last)};
        const Value v = compute(entries, kind);
        if (v.stored) {
            s.Text2 = *v.stored;
        } else if (kind >= arytmetyczna) {
            s.Text2 = result_text(v.number, miejsca_sredniej(przybl), separator);
        } else {
            // The other statistics are checked here; the means were already checked inside mean.
            s.Text2 = number_text(finite(v.number), separator);
        }
        s.blad = Message::cleared();
    } catch (const Failure& f) {
        s.Text2.clear();
        s.blad = Message::error(f.message);
    }
    return s;
}

}  // namespace numerion::tools
