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

// Whether the window's _NET_WM_STATE holds `state` (for example
// "_NET_WM_STATE_SKIP_TASKBAR"); false off X11.
bool has_net_wm_state(QWidget& window, const char* state);

}  // namespace platform::qt
