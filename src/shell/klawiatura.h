#pragma once
// What every calculator window does with its boxes: the keypad's insertion rule, the
// restyle after each change, and the key filters. Written once, configured per window.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms.h"

namespace numerion {

inline constexpr int klawisz_enter = 13;
inline constexpr int klawisz_backspace = 8;

// Inserts a keypad token at the caret, or directly after the selection (which stays),
// leaving the caret directly after the token. A failure changes nothing.
void wstaw_znak(platform::EditBase& box, std::u16string_view token);

// The token of digit key `Index` (1 to 9, and 10 for "0").
std::u16string cyfra(int Index);

// What the hidden keys ae1 to ae10 insert, typed as + - * / ^ . ( ) ! M.
inline constexpr std::array<std::u16string_view, 10> znaki_ae = {u"+", u"-", u"*", u"/", u"^",
                                                                u".", u"(", u")", u"!", u"MOD"};

// What the operator keys insert, in keypad order; the sixth is the root key and the
// twelfth the percent key, which build or choose their own.
inline constexpr std::array<std::u16string_view, 12> znaki_zn = {u"+", u"-", u"*", u"/", u"^", u"",
                                                                u".", u"(", u")", u"!", u"MOD", u""};

// What the trigonometric keys tr1 to tr12 insert.
inline constexpr std::array<std::u16string_view, 12> znaki_tr = {u"SIN",  u"COS",  u"TAN",  u"CTG",
                                                                 u"ASIN", u"ACOS", u"ATAN", u"ACTG",
                                                                 u"SINH", u"COSH", u"TANH", u"CTGH"};

// The root key's token: the degree box's reading when it is above 2, else degree 2.
// Nothing when the degree is too large to read.
std::optional<std::u16string> token_pierwiastka(std::u16string_view stopien, char16_t separator);

// The hidden keys that a calculator window's keyboard presses.
struct UkryteKlawisze {
    platform::ControlArray<platform::Button>& we;   // "1" to "9", "0"
    platform::ControlArray<platform::Button>& ae;   // in the order of znaki_ae
    platform::Button& oblicz2;                      // the hidden "="
    platform::ControlArray<platform::Button>* ze = nullptr;   // "a" to "z", where the window has letters
};

// A calculator window's key preview: Enter and "=" are cancelled and press the hidden "="
// whatever the routing flag; while the flag is 0, a character of the keyboard map presses
// its hidden key and still goes on to the focused control, whose filter decides.
void klawiatura_kalkulatora(int& KeyAscii, int flaga_klawiatury, const UkryteKlawisze& keys);

// The key filter of an expression box: only Backspace edits it, and an Enter that reaches
// it is cancelled and presses the hidden "=".
void filtr_dzialania(int& KeyAscii, platform::Button& oblicz2);
// The key filter of a value box whose Enter does what the window's action key does: the
// key is pressed and the box never gets the Enter.
void filtr_z_klawiszem(int& KeyAscii, std::u16string_view allowed, platform::Button& klawisz);

// The delete key on a box, with the window's remembered caret.
void skasuj_znak(platform::EditBase& box, int& pozycja);

// The calculator keyboard's map: a typed digit presses its hidden key `we` (1-9, then 0), a
// letter a-z its `ze` where the window has letters, and + - * / ^ . ( ) ! M their `ae` (M is
// MOD). False when the character has no key.
bool nacisnij_klawisz_ukryty(int KeyAscii, platform::ControlArray<platform::Button>& we,
                             platform::ControlArray<platform::Button>& ae,
                             platform::ControlArray<platform::Button>* ze);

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
    // false: one base font for the whole box and no bold or symbol signs of its own (a
    // box that holds a name, not an expression)
    bool per_character = true;
    std::u16string_view base_font = u"verdena";
    std::u16string_view symbol_font = u"symbol";
    bool character_pass = true;
};

void formatuj_pole(platform::RichTextBox& box, const Restyle& style);

}  // namespace numerion
