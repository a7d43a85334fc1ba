#pragma once
// Windows with two input boxes and one keypad: the keys and the delete key act on the box
// the user clicked last. The mark is each box's Tag: "1" for the target, "0" for the other.
#include <string_view>

#include "platform/forms.h"

namespace numerion {

// The box whose Tag reads as the number 1, the first box tested first. None when neither
// does, and none while the first box's Tag is no number at all.
platform::EditBase* pole_docelowe(platform::EditBase& pierwsze, platform::EditBase& drugie);

// A click in a box makes it the target: its Tag "1", the other's "0".
void wybierz_pole(platform::EditBase& klikniete, platform::EditBase& inne);

// The keypad of two boxes: the token goes into the target by the one-box rule; nothing
// happens without a target.
void wstaw_znak(platform::EditBase& pierwsze, platform::EditBase& drugie, std::u16string_view token);

// The delete key's remembered carets: one for each box, so a place remembered in one box
// is never used in the other.
struct PozycjeDwochPol {
    int pierwsze = 0;
    int drugie = 0;
};

// The delete key of two boxes, on the target with that box's remembered caret. A window
// that remembers nothing between presses passes fresh carets each time.
void usun_znak(platform::EditBase& pierwsze, platform::EditBase& drugie, PozycjeDwochPol& pozycje);

}  // namespace numerion
