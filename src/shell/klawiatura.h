#pragma once
// What every calculator window does with its boxes: the keypad's insertion rule, the
// restyle after each change, and the key filters. Written once, configured per window.
#include <initializer_list>
#include <string_view>

#include "platform/forms.h"

namespace numerion {

inline constexpr int klawisz_enter = 13;
inline constexpr int klawisz_backspace = 8;

// Inserts a keypad token at the caret, or directly after the selection (which stays),
// leaving the caret directly after the token. A failure changes nothing.
void wstaw_znak(platform::EditBase& box, std::u16string_view token);

// A key filter: the character passes when it is Enter, Backspace or one of `allowed`;
// otherwise it is cancelled (set to 0).
void przepusc_tylko(int& KeyAscii, std::u16string_view allowed);

// The restyle of an expression or result box: one size for the whole text by its length,
// every character bold, the signs in the symbol font. Without the character pass only the
// signs are touched; the other characters keep the format they were typed with.
struct Restyle {
    struct Step {
        int below;     // for texts shorter than this many characters...
        double size;   // ...this size
    };
    std::initializer_list<Step> steps;   // texts longer than the last step keep their size
    std::u16string_view symbol_chars;    // drawn in the symbol font
    bool centred = false;                // result boxes
    std::u16string_view base_font = u"verdena";
    std::u16string_view symbol_font = u"symbol";
    bool character_pass = true;
};

void formatuj_pole(platform::RichTextBox& box, const Restyle& style);

}  // namespace numerion
