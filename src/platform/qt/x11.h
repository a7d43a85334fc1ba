#pragma once
// The few X11 window-manager hints Qt does not set itself.
#include <QWidget>

namespace platform::qt {

// Writes _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER on the native window.
// Must run before the first show: the window manager reads them at map time.
// Does nothing off X11.
void keep_out_of_taskbar(QWidget& window);

// Whether a window manager runs on the display (_NET_SUPPORTING_WM_CHECK on
// the root window); false off X11.
bool window_manager_running();

// Whether the left mouse button is down at the server now: a release already
// on its way means the press was a click. True off X11, where none can be asked.
bool left_button_down();

// Asks the window manager to move the window with the pointer from the point
// `press` (screen pixels) on, where the left button went down, so a movement
// made before the request counts too. False off X11 or with no window manager.
bool move_by_window_manager(QWidget& window, QPoint press);
// Where the window stands on the screen now, as the server has it: a window
// manager moving it tells its client only now and then. Qt's idea off X11.
QPoint place_on_screen(QWidget& window);

// Whether the window's _NET_WM_STATE holds `state` (for example
// "_NET_WM_STATE_SKIP_TASKBAR"); false off X11.
bool has_net_wm_state(QWidget& window, const char* state);

}  // namespace platform::qt
