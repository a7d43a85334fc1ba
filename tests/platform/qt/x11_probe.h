#pragma once
// Reading the X server's and the window manager's view of the windows, for
// the tests that run on a real display.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace probe {

// How long a display test waits for a state before it fails: generous, since the
// wait ends as soon as the state holds, and a sanitized build on a loaded machine
// can take seconds to answer.
constexpr int deadline_ms = 30000;

bool window_manager_running();
std::uint32_t active_window();                // _NET_ACTIVE_WINDOW, 0 when none
std::vector<std::uint32_t> client_list();     // _NET_CLIENT_LIST
bool takes_input(std::uint32_t window);       // WM_HINTS input (true when unset)
bool viewable(std::uint32_t window);          // mapped and visible on the screen
std::uint32_t frame_of(std::uint32_t window); // the top-level ancestor under the root
// The whole screen as the X server has it now.
QImage screen();
// Waits until the window manager has handled every request this program sent
// before the call (it answers a frame-extents request in turn), then lets the
// program handle what the manager sent back. False when it did not answer.
bool window_manager_caught_up(int ms = deadline_ms);
// Runs `xdotool` with these arguments and waits for it.
bool xdotool(const QStringList& args);

}  // namespace probe
