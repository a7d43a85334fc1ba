#pragma once
// Blanks in an expression or a value box: pasted text and own formulas may carry them, and
// no calculation keeps them, so "S I N30" is SIN30 and "1 000" is 1000.
#include <string>
#include <string_view>

namespace numerion {

// The space, the tab, the no-break space and the narrow no-break space.
constexpr bool is_expression_blank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

std::u16string remove_blanks(std::u16string_view text);

}  // namespace numerion
