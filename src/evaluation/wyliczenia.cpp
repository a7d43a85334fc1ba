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

Bare classify(std::u16string_view operand) {
    if (operand.empty()) return Bare::empty;
    bool odd = false;
    for (char16_t c : operand) {
        if (c != u'-') return Bare::number;
        odd = !odd;
    }
    return odd ? Bare::minus : Bare::signs;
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
        if (t.poziomy[g] != Pass::prefix) continue;
        const char16_t kod = t.kody[g];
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
        if (t.poziomy[g] != pass) {
            g = t.next[g];
            continue;
        }
        EvalResult r = wykonaj_dzialanie(t.wartosci[g], t.wartosci[t.next[g]], t.kody[g], context);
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

    // The flat scan: cut the text at its codes; the first blank ends it.
    std::uint32_t k = 0;
    std::size_t start = 0;
    for (std::size_t p = 0;; ++p) {
        const char16_t c = p < text.size() ? text[p] : u' ';
        const bool end = c == u' ';
        const Pass pass = end ? Pass::none : pass_of(c);
        if (!end && pass == Pass::none) continue;
        const std::u16string_view operand = text.substr(start, p - start);
        const NumberReading reading = read_operand(operand);
        if (reading.overflow) return EvalResult::fail(Failure::overflow);
        t.kody[k] = c;
        t.poziomy[k] = pass;
        t.wartosci[k] = reading.value;
        t.bare[k] = classify(operand);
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
    return {t.wartosci[0]};
}

Failure rozwin_nawiasy(std::u16string& expression, const EvalContext& context) {
    Tables& t = tables();
    std::u16string& out = t.expanded;
    out.clear();
    t.open.clear();
    // Groups are taken in the order of their closers, which is innermost first, leftmost
    // first; each value is written back as one number that joins its neighbours' text.
    for (char16_t c : expression) {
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
