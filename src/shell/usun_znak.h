#pragma once
// The delete key of every window: one press removes the whole token before the caret.
// The window remembers a caret (`pozycja`) so that a press made with the caret at the
// start of the box, where rewriting the text leaves it, still deletes in the right place.
#include <string>
#include <string_view>

namespace numerion {

struct DeleteStep {
    bool changed = false;   // the text must be written
    std::u16string text;
    int caret = 0;          // where the caret stands after the press
};

// How many characters the token at the end of `left` has: a name or PI whole, else
// the last character alone; 0 only for an empty text.
int token_length_before(std::u16string_view left);

DeleteStep usun_znak(std::u16string_view text, int caret, int& pozycja);

}  // namespace numerion
