#include "shell/pasek.h"

pasek::pasek(platform::Application& app) : Form(app, pasek_design::form) {
    Timer1.Tick = &pasek::Timer1_Timer;
}

void pasek::Timer1_Timer() {
    // Once parked the timer sleeps, so that an idle program does not wake
    // a hundred times a second; anything that may move the window wakes it.
    if (Left() == pasek_design::parked && Top() == pasek_design::parked) {
        Timer1.set_Enabled(false);
        return;
    }
    set_Left(pasek_design::parked);
    set_Top(pasek_design::parked);
}

void pasek::placed() { Timer1.set_Enabled(true); }

void pasek::close_requested() {
    app().dispatch([this] { app().end_program(); });
}
