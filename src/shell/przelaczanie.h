#pragma once
// Moving between the large windows: one of them on screen at a time, each taking the
// place of the one it replaces. The row of tool buttons that leads there is the same in
// every large window.
#include <array>
#include <string_view>

#include "platform/forms.h"

namespace numerion {

// The target takes the current window's place and is shown; the current one is hidden
// and unloaded.
void przejdz_do_okna(platform::Form& current, platform::Form& target);

// The target takes the current window's place and is shown; the current one is hidden and
// stays loaded, keeping all it holds (the main window and the formula editor, both ways).
void przejdz_zostawiajac(platform::Form& current, platform::Form& target);

// The side keys: the small calculator, at its own place, replaces the current window,
// which is hidden and unloaded.
void przejdz_do_malego(platform::Form& current);

// Loads a window and shows it where it stands, beside the current one, which stays.
void pokaz_obok(platform::Application& app, std::u16string_view name);

// The six tool buttons in their order, and the window each leads to.
using RzadNarzedzi = std::array<platform::OptionButton*, 6>;
inline constexpr std::array<std::u16string_view, 6> cele_narzedzi = {u"program",   u"dziel",      u"systemy",
                                                                     u"row",       u"statystyka", u"lpierwsze"};

// Every button of the row but the window's own switches to its window.
void podlacz_narzedzia(platform::Form& window, const RzadNarzedzi& row, int own);

// F1 to F6 select the tool buttons, with or without Shift, Ctrl or Alt.
void klawisz_narzedzia(int KeyCode, const RzadNarzedzi& row);

}  // namespace numerion
