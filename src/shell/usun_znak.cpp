/*
 * Removes the token before the caret in one step. usun_znak chooses a split point from the live
 * caret or the caller's remembered pozycja. token_length_before measures the token ending there,
 * and usun_znak cuts it out, moves pozycja back by its length and works out the new caret.
 */
#include "shell/usun_znak.h"

#include <array>

namespace numerion {
namespace {

constexpr std::u16string_view single = u"1234567890.,+-*/()V!^abcdefghijklmnopqrstuvwxyz%\u2030";
constexpr std::array<std::u16string_view, 10> four = {u"ASIN", u"ACOS", u"ATAN", u"ACTG", u"SINH",
                                                      u"COSH", u"TANH", u"CTGH", u"FRAC", u"LOGN"};
constexpr std::array<std::u16string_view, 11> three = {u"SIN", u"COS", u"TAN", u"CTG", u"MOD", u"LOG",
                                                       u"SGN", u"ABS", u"FIX", u"EXP", u"RND"};

bool ends_with_one_of(std::u16string_view s, const auto& set) {
    for (std::u16string_view t : set)
        if (s.ends_with(t)) return true;
    return false;
}

}  // namespace

int token_length_before(std::u16string_view left) {
    if (left.empty()) return 0;
    // Single characters are tested before names, so in "SIN2" only "2" goes.
    if (single.find(left.back()) != std::u16string_view::npos) return 1;
    // Four-letter names are tested before three-letter ones, so "ASIN" goes whole rather than
    // leaving "A".
    if (ends_with_one_of(left, four)) return 4;
    if (ends_with_one_of(left, three)) return 3;
    if (left.ends_with(u"PI")) return 2;
    return 1;   // "Ö", "E", "P" or anything else goes alone
}

DeleteStep usun_znak(std::u16string_view text, int caret, int& pozycja) {
    const int n = static_cast<int>(text.size());
    int split;
    // A nonzero caret wins and is stored in pozycja. For "12+SIN" with the caret at 6, split is 6
    // and k is 3. The text becomes "12+", pozycja becomes 3, and the caret ends at 3.
    if (caret != 0) {
        pozycja = caret;
        split = caret;
    } else if (pozycja == 0) {
        split = n;
    } else {
        if (pozycja < 0 || pozycja > n) pozycja = n;   // past the end counts as the end
        split = pozycja;
    }
    DeleteStep step;
    step.caret = caret;
    const int k = token_length_before(text.substr(0, static_cast<std::size_t>(split)));
    if (k != 0) {
        step.changed = true;
        step.text = std::u16string(text.substr(0, static_cast<std::size_t>(split - k)));
        step.text += text.substr(static_cast<std::size_t>(split));
        pozycja -= k;
        step.caret = 0;   // rewriting the text puts the caret at the start
    }
    const int length = step.changed ? static_cast<int>(step.text.size()) : n;
    // A caret left at 0 is rebuilt from pozycja: at the new end when they match, inside when
    // pozycja is positive, and otherwise it stays at 0.
    if (step.caret == 0) {
        if (pozycja == length) step.caret = length;
        else if (pozycja > 0) step.caret = pozycja;
    }
    return step;
}

}  // namespace numerion
