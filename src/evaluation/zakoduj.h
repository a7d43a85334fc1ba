#pragma once
// The tokenizer: an expression as the user sees it ("2SIN30+PI") becomes the coded
// expression the evaluator reads ("2*S30+3.14159265358979").
#include <string>
#include <string_view>

namespace numerion::wyliczenia {

inline constexpr std::u16string_view tekst_pi = u"3.14159265358979";
inline constexpr std::u16string_view tekst_e = u"2.71828182845905";

struct Coded {
    std::u16string text;
    bool ok = false;   // false: the text does not split into the grammar's elements
};

// Only the text before the first "=" counts, and its blanks are dropped.
Coded zakoduj(std::u16string_view expression);

}  // namespace numerion::wyliczenia
