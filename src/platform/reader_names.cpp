/*
 * Looks up the names the program's tables give windows and controls, by linear scans over the
 * rows, and finds a control's counterpart in another control array by its place among the controls
 * of the same name in its window's order.
 */
#include "platform/reader_names.h"

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

std::u16string_view ReaderNames::window(const Form& f) const {
    for (const WindowName& w : windows)
        if (w.form == f.name()) return w.name;
    return {};
}

const ControlName* ReaderNames::control(const Control& c) const {
    const ControlName* any = nullptr;
    for (const ControlName& row : controls) {
        if (row.control != c.name()) continue;
        // A row for the control's own window is returned at once; the first row with an empty form
        // is only kept, as the answer when no row names the window.
        if (row.form == c.form().name()) return &row;
        if (row.form.empty() && !any) any = &row;
    }
    return any;
}

const AnswerName* ReaderNames::answer(const Control& c) const {
    for (const AnswerName& row : answers)
        if (row.control == c.name() && row.form == c.form().name()) return &row;
    return nullptr;
}

int place_among_namesakes(const Control& c) {
    int place = 0;
    for (const Control* o : c.form().controls()) {
        if (o == &c) break;
        // Counts the controls of the same name that come before `c` in its window's order, so the
        // first of them has place 0.
        if (o->name() == c.name()) ++place;
    }
    return place;
}

const Control* namesake_at_place_of(const Control& c, std::u16string_view name) {
    int place = place_among_namesakes(c);
    for (const Control* o : c.form().controls())
        if (o->name() == name && place-- == 0) return o;
    return nullptr;
}

}  // namespace platform
