/*
 * Copies the text, dropping each character that is_expression_blank accepts and keeping every
 * other character in order.
 */
#include "text/blanks.h"

namespace numerion {

std::u16string remove_blanks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (!is_expression_blank(c)) out += c;
    return out;
}

}  // namespace numerion
