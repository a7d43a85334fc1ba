#include "shell/pasek.h"

pasek::pasek(platform::Application& app) : Form(app, pasek_design::form) {
    Timer1.Tick = &pasek::Timer1_Timer;
}

void pasek::Timer1_Timer() {
    set_Left(pasek_design::parked);
    set_Top(pasek_design::parked);
}
