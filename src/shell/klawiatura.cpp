#include "shell/klawiatura.h"

#include <exception>
#include <string>

namespace numerion {

void wstaw_znak(platform::EditBase& box, std::u16string_view token) {
    try {
        const int length = box.SelLength();
        if (length != 0) {
            const int start = box.SelStart();
            const std::u16string text = box.Text();
            const std::size_t end = static_cast<std::size_t>(start + length);
            box.set_Text(text.substr(0, end) + std::u16string(token) + text.substr(end));
            box.set_SelStart(static_cast<int>(end + token.size()));
        } else {
            box.set_SelText(std::u16string(token));
        }
    } catch (const std::exception&) {
        // a key that cannot insert does nothing, quietly
    }
}

void przepusc_tylko(int& KeyAscii, std::u16string_view allowed) {
    if (KeyAscii == klawisz_enter || KeyAscii == klawisz_backspace) return;
    if (KeyAscii > 0 && KeyAscii < 0x10000 && allowed.find(static_cast<char16_t>(KeyAscii)) != std::u16string_view::npos)
        return;
    KeyAscii = 0;
}

void formatuj_pole(platform::RichTextBox& box, const Restyle& style) {
    const std::u16string base(style.base_font), symbol(style.symbol_font);
    box.set_SelFontName(base);
    const int caret = box.SelStart();
    const std::u16string text = box.Text();
    const int length = static_cast<int>(text.size());
    const Restyle::Step* step = nullptr;
    for (const Restyle::Step& s : style.steps) {
        if (length < s.below) {
            step = &s;
            break;
        }
    }
    if (step) {
        box.set_SelStart(0);
        box.set_SelLength(length);
        box.set_SelFontSize(step->size);
        if (style.centred) box.set_SelAlignment(platform::align_centre);
    }
    // Runs of characters of one font are formatted together: the same result as one
    // character at a time, without a selection per character.
    for (int i = 0; i < length;) {
        const bool is_symbol = style.symbol_chars.find(text[static_cast<std::size_t>(i)]) != std::u16string_view::npos;
        int j = i + 1;
        while (j < length &&
               (style.symbol_chars.find(text[static_cast<std::size_t>(j)]) != std::u16string_view::npos) == is_symbol)
            ++j;
        if (is_symbol || style.character_pass) {
            box.set_SelStart(i);
            box.set_SelLength(j - i);
            box.set_SelFontName(is_symbol ? symbol : base);
            box.set_SelBold(true);
        }
        i = j;
    }
    box.set_SelStart(caret);
}

}  // namespace numerion
