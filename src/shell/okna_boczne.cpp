/*
 * Moves between windows: each target form is loaded and shown.
 */
#include "shell/okna_boczne.h"

#include <string>

namespace numerion {

// The small calculator is shown before this window is hidden and unloaded.
void do_malego_kalkulatora(platform::Form& okno) {
    platform::Form& maly = okno.app().form(u"kalkulator_maly");
    maly.Load();
    maly.Show();
    okno.Hide();
    okno.Unload();
}

void otworz_obok(platform::Form& okno, std::u16string_view nazwa) {
    platform::Form& obok = okno.app().form(std::u16string(nazwa));
    obok.Load();
    obok.Show();
}

}  // namespace numerion
