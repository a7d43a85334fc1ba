#include "evaluation/obliczenie.h"

#include <cmath>

#include "evaluation/zakoduj.h"
#include "text/liczby.h"

namespace numerion::wyliczenia {
namespace {

// A value text as it goes into the coded expression: one number, "." as the point and
// "D" for an exponent, so the operand reading takes it whole.
std::u16string coded_value(std::u16string_view value) {
    std::u16string out;
    for (char16_t c : value) {
        if (c == u' ' || c == u'\t') continue;
        out += c == u',' ? u'.' : c == u'E' ? u'D' : c;
    }
    return out;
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
            if (!row) return s;
            std::u16string value = coded_value(row->value);
            if (!is_one_number(value)) return s;
            s.text += value;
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
