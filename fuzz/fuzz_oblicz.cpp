// The whole calculation of the main window from fuzzed input: the expression and the panel
// rows go through the tokenizer, the substitution, one evaluation and the result text, and
// a result goes on through an angle key. Input: one control byte (angle unit, decimal
// places, separator, the angle key), then UTF-8 lines: the expression, then panel rows,
// each the row's letter followed by its value text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/obliczenie.h"
#include "evaluation/zakoduj.h"
#include "text/blanks.h"
#include "text/liczby.h"
#include "text/utf8.h"

using namespace numerion;
using namespace numerion::wyliczenia;

namespace {

constexpr AngleUnit units[] = {AngleUnit::degrees, AngleUnit::radians, AngleUnit::grads};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool shows_no_number(std::u16string_view text) {
    return text.find_first_of(u"inaf") != std::u16string_view::npos;   // inf, nan
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned control = data[0];
    const AngleUnit unit = units[control % 3];
    const int places = static_cast<int>(control / 3 % 16);
    const char16_t separator = control / 48 % 2 ? u',' : u'.';
    const AngleUnit key = units[control / 96 % 3];

    const std::u16string input = from_utf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    std::vector<std::u16string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find(u'\n', start);
        lines.push_back(std::u16string_view(input).substr(start, end - start));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    const std::u16string_view expression = lines[0];
    std::vector<std::u16string> captions;
    std::vector<PanelRow> rows;
    for (std::size_t i = 1; i < lines.size() && i <= 26; ++i)
        if (!lines[i].empty()) captions.push_back(std::u16string{lines[i][0], u'='});
    for (std::size_t i = 1, k = 0; i < lines.size() && k < captions.size(); ++i)
        if (!lines[i].empty()) rows.push_back({captions[k++], lines[i].substr(1)});

    int messages = 0;
    EvalContext context;
    context.unit = unit;
    context.message = [&](std::u16string_view) { ++messages; };
    const Wynik w = oblicz(expression, rows, places, separator, context);

    // A result is a finite number shown as the result text; a failure shows nothing.
    if (w.ok()) {
        check(std::isfinite(w.value));
        check(!w.text.empty() && w.text == result_text(w.value, places, separator));
        check(!shows_no_number(w.text));
    } else {
        check(w.text.empty() && w.value == 0);
    }
    check(messages == 0 || w.failure == Failure::arcus_sinus);

    // The coded text holds no blank and nothing of the text after "="; text outside the
    // grammar is a failure of its own kind.
    const Coded coded = zakoduj(expression);
    if (coded.ok) {
        for (char16_t c : coded.text) check(!is_expression_blank(c) && c != u'=');
    } else {
        check(w.failure == Failure::other);
    }

    // An angle key converts only a result, and fails only by overflow.
    if (w.ok()) {
        const EvalResult x = przelicz_kat(w.value, unit, key);
        if (x.ok()) {
            check(std::isfinite(x.value));
            const std::u16string shown = rounded_text(x.value, places, separator);
            check(!shown.empty() && !shows_no_number(shown));
        } else {
            check(x.failure == Failure::overflow && x.value == 0);
        }
    }
    return 0;
}
