#include "evaluation/obliczenie.h"

#include <cmath>

#include "evaluation/zakoduj.h"
#include "text/blanks.h"
#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Appends a value text, blanks aside, as the one number it is, in the form an operand
// reading takes whole: "-" as its only sign, "." as the point, and an exponent as "D"
// without "+" ("1E+20" goes in as "1D20", "+5" as "5"). False when the text is not one
// number: an optional sign, digits with at most one "." or ",", and an optional exponent
// "E" or "D" with an optional sign and at least one digit.
bool append_coded_value(std::u16string_view value, std::u16string& out) {
    const std::u16string text = remove_blanks(value);
    std::size_t i = 0;
    const auto sign = [&] {
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) return text[i++] == u'-';
        return false;
    };
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && is_digit(text[i])) out += text[i++];
        return i - from;
    };
    if (sign()) out += u'-';
    std::size_t count = digits();
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        out += u'.';
        count += digits();
    }
    if (count == 0) return false;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'D')) {
        ++i;
        out += u'D';
        if (sign()) out += u'-';
        if (digits() == 0) return false;
    }
    return i == text.size();
}

const PanelRow* row_of(char16_t letter, std::span<const PanelRow> rows) {
    for (const PanelRow& row : rows)
        if (row.caption.size() == 2 && row.caption[0] == letter && row.caption[1] == u'=') return &row;
    return nullptr;
}

}  // namespace

Substitution podstaw(std::u16string_view coded, std::span<const PanelRow> rows) {
    Substitution s;
    s.text.reserve(coded.size());
    for (char16_t c : coded) {
        if (c == u',') {
            s.text += u'.';
        } else if (c >= u'a' && c <= u'z') {
            const PanelRow* row = row_of(c, rows);
            if (!row || !append_coded_value(row->value, s.text)) return s;
        } else {
            s.text += c;
        }
    }
    s.ok = true;
    return s;
}

Wynik oblicz_wynik(std::u16string_view substituted, int places, char16_t separator, const EvalContext& context) {
    const std::u16string_view evaluated = substituted.substr(0, substituted.find(u'='));
    const EvalResult r = wylicz(evaluated, context);
    Wynik w;
    w.failure = r.failure;
    if (!r.ok()) return w;
    w.value = r.value;
    w.text = result_text(r.value, places, separator);
    return w;
}

Wynik oblicz(std::u16string_view expression, std::span<const PanelRow> rows, int places, char16_t separator,
             const EvalContext& context) {
    const Coded coded = zakoduj(expression);
    const Substitution s = podstaw(coded.text, rows);
    if (!coded.ok || !s.ok) {
        Wynik w;
        w.failure = Failure::other;
        return w;
    }
    return oblicz_wynik(s.text, places, separator, context);
}

EvalResult przelicz_kat(double v, AngleUnit selected, AngleUnit target) {
    double x = v;
    if (target == AngleUnit::degrees) {
        if (selected == AngleUnit::radians) { const double f = 180 / PI; x = f * v; }
        if (selected == AngleUnit::grads) x = v * 0.9;
    } else if (target == AngleUnit::radians) {
        if (selected == AngleUnit::grads) { const double f = PI / 200; x = f * v; }
        if (selected == AngleUnit::degrees) { const double f = PI / 180; x = f * v; }
    } else {
        if (selected == AngleUnit::degrees) x = v / 0.9;
        if (selected == AngleUnit::radians) { const double f = 200 / PI; x = f * v; }
    }
    if (!std::isfinite(x)) return EvalResult::fail(Failure::overflow);
    return {x};
}

}  // namespace numerion::wyliczenia
