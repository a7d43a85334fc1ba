#include "shell/poczatek.h"

poczatek::poczatek(platform::Application& app)
    : RoundWindow(app, poczatek_design::form, platform::CloseBehaviour::closes_own_window) {
    zegar.Tick = &poczatek::zegar_Timer;
}

void poczatek::Form_Load() {
    make_round(Picture1, {15, 15, 164, 164});
    zegar.set_Interval(2000);
}

// Fires once: the main window opens where this window stands, also after a drag.
void poczatek::zegar_Timer() {
    platform::Form& program = app().form(u"program");
    program.Load();
    program.set_Left(Left());
    program.set_Top(Top());
    program.Show();
    Hide();
    Unload();
}
