#pragma once
// Drives forms as a user would, with no display: types, presses keys, clicks,
// drags, picks list and menu items and advances the test clock. A target the
// user could not reach (form not shown, control hidden or disabled) is a
// mistake in the test and throws.
#include <cstdint>
#include <string_view>

#include "platform/forms.h"

namespace platform {

class Driver {
public:
    Driver(Application& app, FakeClock& clock) : app_(app), clock_(clock) {}

    // Focuses the control and types each character through key preview, its
    // filter and its editing; stops when the form goes away.
    void type(Control& c, std::u16string_view text);
    void type(Form& f, std::u16string_view text);  // with no control focused
    // Types into whichever box has the keys now, as the keyboard does.
    void type_at_focus(Form& f, std::u16string_view text);
    void key_down(Control& c, int key_code, int shift = 0);
    void key_down(Form& f, int key_code, int shift = 0);
    // A paste into the box (focusing it first), one edit with no key event.
    void paste(EditBase& box, std::u16string_view text);
    // Ctrl+X in the box: what it returns is what the clipboard would get.
    std::u16string cut(EditBase& box);
    void tab(Form& f, bool backwards = false);
    void click(Control& c);
    void select(EditBase& box, int start, int length);
    void pick(ComboBox& c, int index);
    void pick(ListBox& c, int index);
    void pick(MenuItem& item);  // from the open popup
    // Mouse on the bare background, in the form's scale unit.
    void mouse(Form& f, int phase, int button, double x, double y, int shift = 0);
    // Presses at (x, y) in the form's unit, moves the pointer on the screen by
    // (dx, dy) pixels in `steps` movements, and releases. The positions the
    // form sees are measured from its own corner as it moves.
    void drag(Form& f, double x, double y, int dx_px, int dy_px, int steps = 4,
              int button = button_left);
    // Moves the clock on, firing every timer at the moment it is due.
    void advance(std::int64_t ms);

private:
    void need(bool ok, const char* what) const;
    Application& app_;
    FakeClock& clock_;
};

}  // namespace platform
