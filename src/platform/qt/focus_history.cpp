// Which window gets the keyboard when the one that had it goes: the view
// remembers the order in which its windows were activated.
#include <algorithm>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"

namespace platform::qt {

void View::give_keys_back() {
    for (auto it = activated_.rbegin(); it != activated_.rend(); ++it)
        if (*it && (*it)->shown() && !(*it)->form().design().taskbar_only) {
            (*it)->bring_to_front();
            return;
        }
    bring_program_to_front();
}

void View::bring_program_to_front() {
    FormWindow* w = front_;
    if (!w || !w->shown()) {
        w = nullptr;
        for (auto& [form, window] : windows_)
            if (window && window->shown() && !form->design().taskbar_only) w = window;
    }
    if (w) w->bring_to_front();
}

// The windows in the order they last had the keyboard, the latest last.
void View::window_activated(FormWindow& w) {
    std::erase_if(activated_, [&](const QPointer<FormWindow>& p) { return !p || p == &w; });
    activated_.push_back(&w);
}

}  // namespace platform::qt
