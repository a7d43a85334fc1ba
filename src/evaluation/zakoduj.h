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

// A number of an expression text, for both calculators' tokenizers: digits with at most
// one "." or ",", then perhaps its exponent, an "E" directly behind a digit with a sign and
// at least two digits. Appends the number that starts at `begin` as the coded text writes
// it, the exponent with "D" and without "+" so the operand reading takes it whole (1,5E-05
// as 1,5D-05, 5E+27 as 5D27), and returns where it ends; npos when the text there is not
// one number ("." alone, "1.2.3"), which fails the whole expression.
std::size_t code_number(std::u16string_view text, std::size_t begin, std::u16string& out);

}  // namespace numerion::wyliczenia
