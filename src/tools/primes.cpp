/*
 * Reads a decimal text as a number from 2 to 2147483647, factorises it by trial division and lists
 * its divisors, filling the four registers of Rozklad. wynik_rodzaju then picks the register that
 * Text2 shows. Inputs that fail, 0 and 1 among them, return early through stopped, which sets the
 * factor count to "0" and leaves the other registers empty.
 */
#include "tools/primes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace numerion::tools {
namespace {

constexpr std::u16string_view separator = u", ";

void append_number(std::u16string& out, std::uint32_t v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

std::u16string number(std::uint32_t v) {
    std::u16string s;
    append_number(s, v);
    return s;
}

// The factor list's own format: ascending with repetition, each followed by ", ", except
// that a largest prime of 5 or more closes the list without one.
void factorise(std::uint32_t m, std::u16string& out, std::uint32_t& count) {
    std::uint32_t last = 0;
    // take writes the previous prime, not the new one, so the largest prime is still pending when
    // the loops end and the closing lines choose its separator. Example: 20 gives "2, 2, 5" with
    // no trailing separator, and 12 gives "2, 2, 3, " with one.
    auto take = [&](std::uint32_t p) {
        if (last != 0) {
            append_number(out, last);
            out += separator;
        }
        last = p;
        ++count;
    };
    while (m % 2 == 0) { take(2); m /= 2; }
    // Odd trial divisors run only up to the square root, squared in 64 bits; whatever above 1 is
    // left after the loop has no smaller factor and is prime.
    for (std::uint32_t d = 3; static_cast<std::uint64_t>(d) * d <= m; d += 2)
        while (m % d == 0) { take(d); m /= d; }
    if (m > 1) take(m);
    append_number(out, last);
    if (last <= 3) out += separator;
}

void list_divisors(std::uint32_t n, Lista lista, std::u16string& out, std::uint32_t& count) {
    std::vector<std::uint32_t> high;   // the partners above the square root, descending
    for (std::uint32_t i = 1; static_cast<std::uint64_t>(i) * i <= n; ++i) {
        if (n % i != 0) continue;
        append_number(out, i);
        out += separator;
        ++count;
        // A square-root divisor is its own partner and is written once, so 36 lists 6 a single
        // time. For 12 the loop writes 1, 2, 3 and keeps 12, 6, 4, which the next loop writes
        // reversed.
        if (i != n / i) high.push_back(n / i);
    }
    for (auto it = high.rbegin(); it != high.rend(); ++it) {
        append_number(out, *it);
        out += separator;
        ++count;
    }
    // The divisor 1 is always written, so there is a trailing separator to drop.
    if (lista == Lista::A) out.resize(out.size() - separator.size());
}

Rozklad stopped(Message m) {
    Rozklad r;
    r.ilczynnikow.assign(1, u'0');
    r.blad = std::move(m);
    return r;
}

}  // namespace

Rozklad rozloz_na_czynniki(std::u16string_view Text1, Lista lista, int rodzaj) {
    // Leading zeros go first: 007 is 7, and 000 is 0.
    std::u16string_view t = Text1;
    while (t.size() > 1 && t.front() == u'0') t.remove_prefix(1);

    // Checked after the zeros are stripped, so 0001 is answered as 1.
    if (t == u"1") return stopped(Message::verdict(rozna_od_1));
    if (t == u"0") return stopped(Message::verdict(rozna_od_0));
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return stopped(Message::error(nieprawidlowe_liczby));
    std::uint64_t value = 0;
    for (char16_t c : t) {
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        // Checked digit by digit, so a long input stops as soon as it passes 2147483647 and the
        // 64-bit value cannot wrap.
        if (value > 2147483647) return stopped(Message::error(zbyt_duze_liczby));
    }
    const auto n = static_cast<std::uint32_t>(value);

    Rozklad r;
    std::uint32_t factors = 0, divisors = 0;
    factorise(n, r.czynniki, factors);
    r.ilczynnikow = number(factors);
    // A count of one factor means the number is its own only prime factor.
    r.blad = Message::verdict(factors == 1 ? liczba_pierwsza : nie_pierwsza);
    list_divisors(n, lista, r.dzielniki, divisors);
    r.ildzielnikow = number(divisors);
    // Any kind outside 0..3, the default -1 among them, shows the factor count.
    r.Text2 = wynik_rodzaju(rodzaj, r).value_or(r.ilczynnikow);
    return r;
}

std::optional<std::u16string> wynik_rodzaju(int index, const Rozklad& rejestry) {
    switch (index) {
    case 0: return rejestry.ilczynnikow;
    case 1: return rejestry.czynniki;
    case 2: return rejestry.ildzielnikow;
    case 3: return rejestry.dzielniki;
    default: return std::nullopt;
    }
}

}  // namespace numerion::tools
