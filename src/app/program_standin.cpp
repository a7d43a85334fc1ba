/*
 * The constructor points both controls' Click at their handlers; Form_Load calls make_round on the
 * logo, then loads and shows the pasek form.
 */
#include "app/program_standin.h"

program::program(platform::Application& app)
    : RoundWindow(app, program_design::form, platform::CloseBehaviour::ends_program) {
    logo.Click = &program::logo_Click;
    koniec.Click = &program::koniec_Click;
}

void program::Form_Load() {
    make_round(logo, {6, 6, 69, 69});
    platform::Form& taskbar = app().form(u"pasek");
    taskbar.Load();
    taskbar.Show();
}
