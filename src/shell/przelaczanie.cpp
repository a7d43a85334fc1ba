/*
 * Switches which window is on screen. Each move loads the target, gives it the current window's
 * coordinates where it takes them, shows it, then hides the current window. Only
 * przejdz_zostawiajac and pokaz_obok leave the current window loaded. podlacz_narzedzia turns
 * these moves into the click handlers of a tool row.
 */
#include "shell/przelaczanie.h"

#include <functional>
#include <string>

namespace numerion {

void przejdz_do_okna(platform::Form& current, platform::Form& target) {
    target.Load();
    target.set_Top(current.Top());
    target.set_Left(current.Left());
    // The target is shown before the current window is hidden, so one of the two stays on screen
    // throughout.
    target.Show();
    current.Hide();
    current.Unload();
}

void przejdz_zostawiajac(platform::Form& current, platform::Form& target) {
    target.Load();
    target.set_Left(current.Left());
    target.set_Top(current.Top());
    target.Show();
    current.Hide();
}

void przejdz_do_malego(platform::Form& current) {
    platform::Form& maly = current.app().form(u"kalkulator_maly");
    maly.Load();
    maly.Show();
    current.Hide();
    current.Unload();
}

void pokaz_obok(platform::Application& app, std::u16string_view name) {
    platform::Form& okno = app.form(std::u16string(name));
    okno.Load();
    okno.Show();
}

void podlacz_narzedzia(platform::Form& window, const RzadNarzedzi& row, int own) {
    for (int i = 0; i < 6; ++i) {
        if (i == own) continue;
        const std::u16string target(cele_narzedzi[static_cast<std::size_t>(i)]);
        // The window is captured by reference and must outlive its buttons. The target name is a
        // copy, so it survives the loop. The button at `own` is skipped and keeps whatever Click
        // it had.
        row[static_cast<std::size_t>(i)]->Click =
            std::function<void()>([&window, target] { przejdz_do_okna(window, window.app().form(target)); });
    }
}

void klawisz_narzedzia(int KeyCode, const RzadNarzedzi& row) {
    // Codes 112 to 117 map to indexes 0 to 5. For example, 114 selects row[2].
    if (KeyCode >= 112 && KeyCode <= 117) row[static_cast<std::size_t>(KeyCode - 112)]->set_Value(true);
}

}  // namespace numerion
