#pragma once
// A popup menu as a screen reader reads it: part of the window it opens over.

namespace platform::qt {

// Gives the menus their accessible interfaces (the first call; later ones do
// nothing). Qt makes a menu a window of its own, under no window of the
// program's, and a reader that hears the keys come back from it to the
// control they left names the window first, as if they came from another
// program ("NUMERION – kalkulator", then "Menu push button"); a desktop's
// menus are read as the control's they open from.
void read_menus_as_their_windows();

}  // namespace platform::qt
