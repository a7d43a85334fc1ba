#pragma once
// How the program starts once Qt runs: main() does this, and the paint
// benchmark starts the program the same way.
#include "platform/forms.h"
#include "platform/qt/view.h"

namespace numerion {

// What the windows are designed with: the style and the user's number format.
void prepare_qt();

// Adds the start-up and taskbar windows and shows the start-up window. The
// other windows are needed only when it hands over, so they are made once it
// is on the screen, 300 ms in, and the main window's widgets with them, so
// that the hand-over only maps a finished window. The windows the user opens
// are made after the hand-over, in the event loop's idle moments.
void start(platform::Application& app, platform::qt::View& view);

}  // namespace numerion
