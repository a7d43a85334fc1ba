#pragma once
// The road of one calculation, without the window: the coded expression gets its
// variables' values, is evaluated once, and the result becomes the text to show.
#include <span>
#include <string>
#include <string_view>

#include "evaluation/wyliczenia.h"

namespace numerion::wyliczenia {

// A row of the variable panel as the calculation sees it: its caption ("x=") and the text
// of its value box.
struct PanelRow {
    std::u16string_view caption;
    std::u16string_view value;
};

struct Substitution {
    std::u16string text;
    bool ok = false;
};

// Every letter takes the value of the first of `rows` (the rows given out) captioned with
// it; "," reads as ".". A letter without such a row, or whose value is not one number,
// fails the calculation.
Substitution podstaw(std::u16string_view coded, std::span<const PanelRow> rows);

struct Wynik {
    std::u16string text;   // what the result box shows; empty on a failure
    double value = 0.0;
    Failure failure = Failure::none;

    bool ok() const { return failure == Failure::none; }
};

// Evaluates the text before its first "=" and writes the value rounded to `places`.
Wynik oblicz_wynik(std::u16string_view substituted, int places, char16_t separator, const EvalContext& context);

// The whole road from the expression the user typed.
Wynik oblicz(std::u16string_view expression, std::span<const PanelRow> rows, int places, char16_t separator,
             const EvalContext& context);

// An angle key: the value, read as an angle in the selected unit, in the key's unit.
// A value too large for the unit is an overflow.
EvalResult przelicz_kat(double value, AngleUnit selected, AngleUnit target);

}  // namespace numerion::wyliczenia
