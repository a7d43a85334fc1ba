#pragma once
// The ways out of a large window that are not the tool row: the side buttons lead to the
// small calculator, and two keys open a window beside this one.
#include <string_view>

#include "platform/forms.h"

namespace numerion {

// The small calculator at its own place; the window leaves, hidden and unloaded.
void do_malego_kalkulatora(platform::Form& okno);

// The window named opens at its own place over this one, which stays as it is; a window
// already open is only shown again.
void otworz_obok(platform::Form& okno, std::u16string_view nazwa);

}  // namespace numerion
