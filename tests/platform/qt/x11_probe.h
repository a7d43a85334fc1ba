#pragma once
// Reading the X server's and the window manager's view of the windows, for
// the tests that run on a real display.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace probe {

bool window_manager_running();
std::uint32_t active_window();                // _NET_ACTIVE_WINDOW, 0 when none
std::vector<std::uint32_t> client_list();     // _NET_CLIENT_LIST
bool takes_input(std::uint32_t window);       // WM_HINTS input (true when unset)
bool viewable(std::uint32_t window);          // mapped and visible on the screen
std::uint32_t frame_of(std::uint32_t window); // the top-level ancestor under the root
// The whole screen as the X server has it now.
QImage screen();
// Runs `xdotool` with these arguments and waits for it.
bool xdotool(const QStringList& args);

}  // namespace probe
