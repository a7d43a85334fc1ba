/*
 * Carries out the keypad and keyboard behaviour shared by calculator windows: inserting tokens
 * into an edit box, mapping typed characters to hidden buttons, key filters, deletion and the
 * restyle of a rich text box. A filter rejects a character by setting KeyAscii to 0. The key
 * preview klawiatura_kalkulatora runs first and presses a hidden button, and the character then
 * goes on to the focused box, whose filter (przepusc_tylko, filtr_dzialania or filtr_z_klawiszem)
 * decides whether that box receives it. Insertion and deletion catch any std::exception, so a
 * failing press ends without reporting anything.
 */
#include "shell/klawiatura.h"

#include <exception>
#include <string>

#include "shell/usun_znak.h"
#include "text/liczby.h"

namespace numerion {

void wstaw_znak(platform::EditBase& box, std::u16string_view token) {
    try {
        const int length = box.SelLength();
        // With a selection the token goes after its end and the selected text stays. For example,
        // text "1+23" with SelStart 2 and SelLength 2 gives end 4, so "*" makes "1+23*" with the
        // caret at 5.
        if (length != 0) {
            const int start = box.SelStart();
            const std::u16string text = box.Text();
            const std::size_t end = static_cast<std::size_t>(start + length);
            box.set_Text(text.substr(0, end) + std::u16string(token) + text.substr(end));
            box.set_SelStart(static_cast<int>(end + token.size()));
        } else {
            // With no selection, SelText replaces the empty selection, which inserts the token at
            // the caret.
            box.set_SelText(std::u16string(token));
        }
    } catch (const std::exception&) {
        // a key that cannot insert does nothing, quietly
    }
}

// Keys are numbered 1 to 10 with zero last, so Index 10 gives "0" and Index 3 gives "3".
std::u16string cyfra(int Index) { return std::u16string(1, Index == 10 ? u'0' : static_cast<char16_t>(u'0' + Index)); }

std::optional<std::u16string> token_pierwiastka(std::u16string_view stopien, char16_t separator) {
    const NumberReading degree = read_number(stopien);
    // A degree too large to read yields nothing, so the root key inserts no token.
    if (degree.overflow) return std::nullopt;
    // Any reading not above 2 falls back to degree 2. For example, "1" gives "(2)Ö" and "5" gives
    // the degree formatted by number_text with the separator, then "Ö".
    if (!(degree.value > 2)) return u"(2)Ö";
    return u"(" + number_text(degree.value, separator) + u")Ö";
}

void klawiatura_kalkulatora(int& KeyAscii, int flaga_klawiatury, const UkryteKlawisze& keys) {
    const int c = KeyAscii;
    // Enter and "=" are zeroed so that the focused control never receives them, and this happens
    // before the routing flag is checked.
    if (c == klawisz_enter || c == u'=') {
        KeyAscii = 0;
        keys.oblicz2.set_Value(true);
        return;
    }
    if (flaga_klawiatury != 0) return;
    // Space presses the hidden "=" but is not zeroed, so it still reaches the focused control.
    if (c == u' ') return keys.oblicz2.set_Value(true);
    // The result is ignored, and the character goes on to the focused control whether or not a key
    // was pressed.
    nacisnij_klawisz_ukryty(c, keys.we, keys.ae, keys.ze);
}

bool nacisnij_klawisz_ukryty(int KeyAscii, platform::ControlArray<platform::Button>& we,
                             platform::ControlArray<platform::Button>& ae,
                             platform::ControlArray<platform::Button>* ze) {
    // Position i in this string presses ae[i + 1]. For example, "^" at position 4 presses ae[5],
    // and "M" presses ae[10].
    constexpr std::u16string_view operatory = u"+-*/^.()!M";   // ae1 to ae10
    platform::Button* klawisz = nullptr;
    const int c = KeyAscii;
    // The digits 1 to 9 map to we[1] to we[9], and "0" maps to we[10]. A lower-case letter such as
    // "c" maps to ze[3], and to nothing when the window passes no ze.
    if (c >= u'1' && c <= u'9') klawisz = &we[c - u'0'];
    else if (c == u'0') klawisz = &we[10];
    else if (c >= u'a' && c <= u'z') klawisz = ze ? &(*ze)[c - u'a' + 1] : nullptr;
    else if (const std::size_t i = c > 0 && c < 0x10000 ? operatory.find(static_cast<char16_t>(c))
                                                        : std::u16string_view::npos;
             i != std::u16string_view::npos)
        klawisz = &ae[static_cast<int>(i) + 1];
    if (klawisz == nullptr) return false;
    klawisz->set_Value(true);
    return true;
}

// With an empty allowed set only Enter and Backspace pass the filter, and the Enter is then turned
// into a press of the hidden "=".
void filtr_dzialania(int& KeyAscii, platform::Button& oblicz2) { filtr_z_klawiszem(KeyAscii, u"", oblicz2); }

void filtr_z_klawiszem(int& KeyAscii, std::u16string_view allowed, platform::Button& klawisz) {
    przepusc_tylko(KeyAscii, allowed);
    // przepusc_tylko always lets Enter through, so this check sees it and cancels it after
    // pressing the key.
    if (KeyAscii == klawisz_enter) {
        KeyAscii = 0;
        klawisz.set_Value(true);
    }
}

void skasuj_znak(platform::EditBase& box, int& pozycja) {
    try {
        const DeleteStep step = usun_znak(box.Text(), box.SelStart(), pozycja);
        // The text is rewritten only when usun_znak reports a change, while the caret is always
        // moved to the caret it returns.
        if (step.changed) box.set_Text(step.text);
        box.set_SelStart(step.caret);
    } catch (const std::exception&) {
        // a press that cannot delete ends quietly, keeping what it did
    }
}

void przepusc_tylko(int& KeyAscii, std::u16string_view allowed) {
    // Enter and Backspace pass whatever `allowed` holds.
    if (KeyAscii == klawisz_enter || KeyAscii == klawisz_backspace) return;
    if (KeyAscii > 0 && KeyAscii < 0x10000 && allowed.find(static_cast<char16_t>(KeyAscii)) != std::u16string_view::npos)
        return;
    KeyAscii = 0;
}

void formatuj_pole(platform::RichTextBox& box, const Restyle& style) {
    const std::u16string base(style.base_font), symbol(style.symbol_font);
    const int caret = box.SelStart();
    const std::u16string text = box.Text();
    const int length = static_cast<int>(text.size());
    if (style.per_character) {
        // With per-character styling only the current selection takes the base font, and with a
        // bare caret that selection is empty.
        box.set_SelFontName(base);
    } else {
        box.set_SelStart(0);
        box.set_SelLength(length);
        box.set_SelFontName(base);
    }
    const Restyle::Step* step = nullptr;
    // The first step whose `below` exceeds the length wins, so steps must ascend. For example,
    // with steps {10, 20} and {30, 14}, length 15 skips the first and takes size 14. With no
    // match, size and centring are left untouched.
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
    for (int i = 0; style.per_character && i < length;) {
        const bool is_symbol = style.symbol_chars.find(text[static_cast<std::size_t>(i)]) != std::u16string_view::npos;
        int j = i + 1;
        while (j < length &&
               (style.symbol_chars.find(text[static_cast<std::size_t>(j)]) != std::u16string_view::npos) == is_symbol)
            ++j;
        // Without the character pass, only runs of symbol characters are given a font and bold.
        if (is_symbol || style.character_pass) {
            box.set_SelStart(i);
            box.set_SelLength(j - i);
            box.set_SelFontName(is_symbol ? symbol : base);
            box.set_SelBold(true);
        }
        i = j;
    }
    // The selections made above moved the caret, so its start is put back where it was on entry.
    box.set_SelStart(caret);
}

}  // namespace numerion
