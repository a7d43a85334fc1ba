#pragma once
// A control's or form's event: at most one handler, set from a member function
// of the window class or from a small lambda.
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

class Form;

template <class... Args>
class Event {
public:
    explicit Event(Form* owner) : owner_(owner) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(std::function<void(Args...)> f) {
        handler_ = f ? std::make_unique<Handler>(std::move(f)) : nullptr;
        return *this;
    }
    // `Click = &program::oblicz_Click;` runs the member of the owning window.
    template <class W>
    Event& operator=(void (W::*member)(Args...)) {
        W* window = dynamic_cast<W*>(owner_);
        if (!window) throw std::logic_error("handler of another window's class");
        handler_ = std::make_unique<Handler>(
            [window, member](Args... a) { (window->*member)(std::forward<Args>(a)...); });
        return *this;
    }
    explicit operator bool() const { return handler_ != nullptr; }
    Form* owner() const { return owner_; }
    // Runs the handler directly; callers go through Form::raise so the
    // dispatcher sees it.
    void call(Args... a) const {
        if (handler_) (*handler_)(std::forward<Args>(a)...);
    }

private:
    using Handler = std::function<void(Args...)>;
    Form* owner_;
    // Most events of most controls have no handler: only those that do pay
    // for one.
    std::unique_ptr<Handler> handler_;
};

// Mouse buttons and shift state as the handlers see them.
enum MouseButton : int { button_left = 1, button_right = 2, button_middle = 4 };
enum ShiftState : int { shift_key = 1, ctrl_key = 2, alt_key = 4 };

// The key codes the handlers and the boxes see; the view maps its keys to them.
enum KeyCode : int {
    key_backspace = 8, key_tab = 9, key_enter = 13, key_shift = 16, key_control = 17, key_alt = 18,
    key_escape = 27, key_space = 32, key_page_up = 33, key_page_down = 34, key_end = 35, key_home = 36,
    key_left = 37, key_up = 38, key_right = 39, key_down = 40, key_insert = 45, key_delete = 46,
    key_a = 65, key_f1 = 112, key_f4 = 115,
};

}  // namespace platform
