/*
 * Plays user actions into forms and controls for tests. Each action first checks through need that
 * the user could reach its target, throwing std::logic_error with the given message otherwise. It
 * then calls the target's user_* entry point. Keyboard, paste and cut actions focus the control
 * before acting. drag converts a screen movement in pixels into positions relative to the form's
 * moving corner. advance steps the fake clock from one due timer to the next.
 */
#include "platform/test_driver.h"

#include <stdexcept>

namespace platform {

void Driver::need(bool ok, const char* what) const {
    if (!ok) throw std::logic_error(what);
}

void Driver::type(Control& c, std::u16string_view text) {
    // Focus is set before the text goes in, so focus-dependent handling sees this control.
    need(c.reachable(), "typing into a control the user cannot reach");
    Form& f = c.form();
    f.set_focus(&c);
    f.user_type_text(&c, text);
}

void Driver::type(Form& f, std::u16string_view text) {
    need(f.reachable(), "typing into a form that is not shown");
    // A null control: the text reaches the form with no control as its target.
    f.user_type_text(nullptr, text);
}

void Driver::type_at_focus(Form& f, std::u16string_view text) {
    need(f.reachable(), "typing into a form that is not shown");
    f.user_type_text(f.focused(), text);
}

void Driver::key_down(Control& c, int key_code, int shift) {
    need(c.reachable(), "a key for a control the user cannot reach");
    c.form().set_focus(&c);
    c.form().user_key_down(&c, key_code, shift);
}

void Driver::key_down(Form& f, int key_code, int shift) {
    need(f.reachable(), "a key for a form that is not shown");
    f.user_key_down(nullptr, key_code, shift);
}

void Driver::paste(EditBase& box, std::u16string_view text) {
    need(box.reachable(), "pasting into a box the user cannot reach");
    box.form().set_focus(&box);
    box.form().user_paste(&box, text);
}

std::u16string Driver::cut(EditBase& box) {
    need(box.reachable(), "cutting from a box the user cannot reach");
    box.form().set_focus(&box);
    // Read before user_cut, which removes the selection it returns.
    std::u16string copied = box.selected_text_state();
    box.form().user_cut(&box);
    return copied;
}

void Driver::tab(Form& f, bool backwards) {
    need(f.reachable(), "Tab in a form that is not shown");
    f.user_tab(backwards);
}

void Driver::click(Control& c) {
    need(c.reachable(), "clicking a control the user cannot reach");
    c.user_click();
}

void Driver::select(EditBase& box, int start, int length) {
    need(box.reachable(), "selecting in a box the user cannot reach");
    box.user_select(start, length);
}

void Driver::pick(ComboBox& c, int index) {
    need(c.reachable(), "picking from a list the user cannot reach");
    // An index outside 0 to size minus 1 throws before the list sees it.
    need(index >= 0 && index < static_cast<int>(c.items_state().size()), "no such item");
    c.user_pick(index);
}

void Driver::pick(ListBox& c, int index) {
    need(c.reachable(), "picking from a list the user cannot reach");
    need(index >= 0 && index < static_cast<int>(c.items_state().size()), "no such item");
    c.user_pick(index);
}

void Driver::pick(MenuItem& item) {
    // A menu item can be picked only while its own menu is the application's open popup.
    need(app_.open_popup() == &item.menu(), "the item's menu is not popped up");
    item.user_pick();
}

void Driver::mouse(Form& f, int phase, int button, double x, double y, int shift) {
    need(f.reachable(), "mouse on a form that is not shown");
    f.user_mouse(phase, button, shift, x, y);
}

void Driver::drag(Form& f, double x, double y, int dx_px, int dy_px, int steps, int button) {
    need(f.reachable(), "dragging a form that is not shown");
    const double unit = f.twips_per_unit();
    // The pointer on the screen, in twips.
    const double start_x = f.Left() + x * unit;
    const double start_y = f.Top() + y * unit;
    f.user_mouse(0, button, 0, x, y);
    for (int i = 1; i <= steps; ++i) {
        // A move handler may hide or unload the form; the drag then stops without further events.
        if (!f.reachable()) return;
        // The i-th move covers i/steps of the offset, so with 4 steps the pointer is a quarter,
        // half, three quarters and all of the way.
        const double px = start_x + static_cast<double>(dx_px) * twips_per_pixel * i / steps;
        const double py = start_y + static_cast<double>(dy_px) * twips_per_pixel * i / steps;
        // Converted back to form units from the form's current corner, which earlier moves may
        // have changed.
        f.user_mouse(1, button, 0, (px - f.Left()) / unit, (py - f.Top()) / unit);
    }
    if (!f.reachable()) return;
    // The release lands on the full offset computed directly. With steps 0 no move is sent and
    // only press and release happen.
    const double px = start_x + dx_px * twips_per_pixel, py = start_y + dy_px * twips_per_pixel;
    f.user_mouse(2, button, 0, (px - f.Left()) / unit, (py - f.Top()) / unit);
}

void Driver::advance(std::int64_t ms) {
    // For example, at 0 ms with a timer every 100 ms, advance(250) runs it at 100 and 200, stops
    // at 300, and leaves the clock at 250.
    const std::int64_t target = clock_.now_ms() + ms;
    for (;;) {
        auto due = app_.next_timer_due();
        // Stops with no timer pending, with the next one past the target, or once the program has
        // ended.
        if (!due || *due > target || app_.ended()) break;
        // The clock only moves forward; a timer already overdue runs at the current time.
        if (*due > clock_.now_ms()) clock_.set(*due);
        app_.run_due_timers();
    }
    clock_.set(target);
}

}  // namespace platform
