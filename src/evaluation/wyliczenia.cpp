#include "evaluation/wyliczenia.h"

#include <cstdint>
#include <vector>

#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {

// How the operand in front of a code was written.
enum class Bare : std::uint8_t {
    number,      // a number, or the value of an applied code
    empty,       // nothing: a bare root sign takes degree 2
    signs,       // only "-" signs, an even number of them
    minus,       // only "-" signs, an odd number: reverses the next function's value
    invalid,     // anything else: no number at all
};

// The evaluator's working tables, kept for the whole run so that evaluations do not
// allocate once they have grown to the longest expression seen. Entry k holds the k-th
// code, its pass, and the operand in front of it; the last entry is the end marker
// (pass none) holding the last operand. Applied codes are unlinked, so every removal
// costs the same however long the expression.
struct Tables {
    std::vector<char16_t> kody;
    std::vector<Pass> poziomy;
    std::vector<double> wartosci;
    std::vector<Bare> bare;
    std::vector<std::uint32_t> next, prev;
    std::u16string work, expanded;
    std::vector<std::uint32_t> open;
    std::uint64_t kroki = 0;

    void reserve(std::size_t entries) {
        if (kody.size() >= entries) return;
        kody.resize(entries);
        poziomy.resize(entries);
        wartosci.resize(entries);
        bare.resize(entries);
        next.resize(entries);
        prev.resize(entries);
    }
};

Tables& tables() {
    static Tables t;
    return t;
}

constexpr std::uint32_t none = UINT32_MAX;

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The rest of an operand behind its signs must be one number as the coded text writes it:
// digits with at most one ".", then perhaps "D", a "-" and digits.
bool is_coded_number(std::u16string_view s) {
    std::size_t i = 0, digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && s[i] == u'D') {
        ++i;
        if (i < s.size() && s[i] == u'-') ++i;
        const std::size_t exponent = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        if (i == exponent) return false;
    }
    return i == s.size();
}

struct Operand {
    Bare bare = Bare::empty;
    double value = 0.0;
    bool overflow = false;
};

// An operand in one pass where it is short and plain: at most 15 digits, so the digits
// and the power of ten are exact and their quotient is the correctly rounded value, as the
// full reading would give. Exponents and longer numbers go to the full reading.
Operand read_coded_operand(std::u16string_view s) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (s.empty()) return {};
    std::size_t i = 0;
    bool negative = false;
    for (; i < s.size() && s[i] == u'-'; ++i) negative = !negative;
    if (i == s.size()) return {negative ? Bare::minus : Bare::signs};
    std::uint64_t digits = 0;
    int count = 0, fraction = 0;
    bool point = false;
    for (; i < s.size() && count <= 15; ++i) {
        const char16_t c = s[i];
        if (is_digit(c)) {
            digits = digits * 10 + (c - u'0');
            ++count;
            fraction += point;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (i == s.size() && count > 0 && count <= 15) {
        const double v = static_cast<double>(digits) / powers[fraction];
        return {Bare::number, negative ? -v : v};
    }
    std::size_t signs = 0;
    while (s[signs] == u'-') ++signs;
    if (!is_coded_number(s.substr(signs))) return {Bare::invalid};
    const NumberReading r = read_operand(s);
    return {Bare::number, r.value, r.overflow};
}

// Codes written in front of their argument; RND takes none.
bool needs_argument(char16_t kod) { return kod != u'J'; }
// Codes written behind their argument.
bool is_postfix(char16_t kod) { return kod == u'!' || kod == u'%' || kod == u'\u2030'; }

// "()" and "(())" alone are an empty calculation, as the empty text is; an empty group
// anywhere else is a missing operand.
bool only_brackets(std::u16string_view text) {
    return !text.empty() && text.find_first_not_of(u"()[]") == std::u16string_view::npos;
}

// Removes the applied code at g together with its right operand: g takes over the code
// that followed.
void usun_dzialanie(Tables& t, std::uint32_t g) {
    const std::uint32_t j = t.next[g];
    t.kody[g] = t.kody[j];
    t.poziomy[g] = t.poziomy[j];
    t.bare[g] = Bare::number;
    t.next[g] = t.next[j];
    if (t.next[j] != none) t.prev[t.next[j]] = g;
}

// Functions and roots: right to left, each on the value directly behind it.
Failure apply_prefix(Tables& t, std::uint32_t end, const EvalContext& context) {
    for (std::uint32_t g = t.prev[end]; g != none; g = t.prev[g]) {
        ++t.kroki;
        if (t.poziomy[g] != Pass::prefix) continue;
        const char16_t kod = t.kody[g];
        // RND takes nothing behind it: a value there would be lost
        const Bare behind = t.bare[t.next[g]];
        if (needs_argument(kod) ? behind != Bare::number : behind != Bare::empty) return Failure::other;
        double x = t.wartosci[g];
        bool reverse = t.bare[g] == Bare::minus;
        if (kod == kod_pierwiastka && t.bare[g] != Bare::number) x = 2;   // no degree written
        EvalResult r = wykonaj_dzialanie(x, t.wartosci[t.next[g]], kod, context);
        if (!r.ok()) return r.failure;
        t.wartosci[g] = reverse ? -r.value : r.value;
        usun_dzialanie(t, g);
    }
    return Failure::none;
}

Failure apply_left_to_right(Tables& t, Pass pass, const EvalContext& context) {
    std::uint32_t g = 0;
    while (t.poziomy[g] != Pass::none) {
        ++t.kroki;
        if (t.poziomy[g] != pass) {
            g = t.next[g];
            continue;
        }
        const char16_t kod = t.kody[g];
        // a subtraction that opens its text subtracts from 0
        const bool from_zero = kod == kod_odejmowania && g == 0 && t.bare[g] == Bare::empty;
        if (t.bare[g] != Bare::number && !from_zero) return Failure::other;
        // a postfix code takes nothing behind it: a value there (a root applied first)
        // would be lost
        const Bare behind = t.bare[t.next[g]];
        if (is_postfix(kod) ? behind != Bare::empty : behind != Bare::number) return Failure::other;
        EvalResult r = wykonaj_dzialanie(t.wartosci[g], t.wartosci[t.next[g]], kod, context);
        if (!r.ok()) return r.failure;
        t.wartosci[g] = r.value;
        usun_dzialanie(t, g);   // g now holds the next code: examine it again
    }
    return Failure::none;
}

}  // namespace

EvalResult wylicz_bez_nawiasow(std::u16string_view text, const EvalContext& context) {
    Tables& t = tables();
    t.reserve(text.size() + 2);

    // The flat scan: cut the text at its codes; the end of the text is the end marker.
    std::uint32_t k = 0;
    std::size_t start = 0;
    for (std::size_t p = 0;; ++p) {
        ++t.kroki;
        const bool end = p == text.size();
        const char16_t c = end ? u' ' : text[p];
        const Pass pass = end ? Pass::none : pass_of(c);
        if (!end && pass == Pass::none) continue;
        const std::u16string_view operand = text.substr(start, p - start);
        t.kroki += operand.size();
        const Operand o = read_coded_operand(operand);
        if (o.bare == Bare::invalid) return EvalResult::fail(Failure::other);
        if (o.overflow) return EvalResult::fail(Failure::overflow);
        t.kody[k] = c;
        t.poziomy[k] = pass;
        t.wartosci[k] = o.value;
        t.bare[k] = o.bare;
        t.prev[k] = k == 0 ? none : k - 1;
        t.next[k] = end ? none : k + 1;
        start = p + 1;
        if (end) break;
        ++k;
    }

    Failure f = apply_prefix(t, k, context);
    for (Pass pass : {Pass::power, Pass::product, Pass::sum}) {
        if (f != Failure::none) break;
        f = apply_left_to_right(t, pass, context);
    }
    if (f != Failure::none) return EvalResult::fail(f);
    // a text of signs alone has no value; the empty text is 0
    if (t.bare[0] != Bare::number && !text.empty()) return EvalResult::fail(Failure::other);
    return {t.wartosci[0]};
}


Failure rozwin_nawiasy(std::u16string& expression, const EvalContext& context) {
    Tables& t = tables();
    std::u16string& out = t.expanded;
    out.clear();
    t.open.clear();
    const bool brackets_alone = only_brackets(expression);
    // Groups are taken in the order of their closers, which is innermost first, leftmost
    // first; each value is written back as one number that joins its neighbours' text.
    for (char16_t c : expression) {
        ++t.kroki;
        if (c == u'(' || c == u'[') {
            t.open.push_back(static_cast<std::uint32_t>(out.size()));
            out.push_back(c);
            continue;
        }
        if (c != u')' && c != u']') {
            out.push_back(c);
            continue;
        }
        if (t.open.empty()) return Failure::other;
        const std::size_t opener = t.open.back();
        t.open.pop_back();
        if (opener + 1 == out.size()) {
            if (!brackets_alone) return Failure::other;
            out.resize(opener);
            continue;
        }
        const EvalResult v = wylicz_bez_nawiasow(std::u16string_view(out).substr(opener + 1), context);
        if (!v.ok()) return v.failure;
        const double value = c == u']' && v.value < 1 ? -v.value : v.value;
        out.resize(opener);
        char16_t written[write_back_capacity];
        out.append(written, write_back_text(value, written));
    }
    if (!t.open.empty()) return Failure::other;
    expression.swap(out);
    return Failure::none;
}

std::uint64_t kroki_wyliczen() { return tables().kroki; }

EvalResult wylicz(std::u16string_view coded, const EvalContext& context) {
    Tables& t = tables();
    t.work.assign(coded);
    if (coded.find_first_of(u"()[]") != std::u16string_view::npos) {
        const Failure f = rozwin_nawiasy(t.work, context);
        if (f != Failure::none) return EvalResult::fail(f);
    }
    return wylicz_bez_nawiasow(t.work, context);
}

}  // namespace numerion::wyliczenia
