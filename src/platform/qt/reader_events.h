#pragma once
// What a screen reader hears of the program besides what it asks: Qt's
// accessibility events, kept to what is on the screen, and the answers the
// view says where the keys are.

namespace platform::qt {

// Only what is shown sends events: a window made ahead or hidden sends none
// (a screen reader reads a window afresh when it becomes active), and a
// window shown or hidden as a whole sends its own, not one for each control
// in it. The first call installs it; later ones do nothing.
void speak_only_of_what_is_shown();

}  // namespace platform::qt
