#pragma once
// What a screen reader calls the windows, and the controls whose design gives
// them neither a caption in words nor a tooltip. The program hands the
// application one table; the view reads it.
#include <span>
#include <string_view>

namespace platform {

class Control;
class Form;

struct WindowName {
    std::u16string_view form, name;
};

// A control's name; an empty form: the control of that name in any window.
// With a label, the caption of the label at the same place of its array
// follows the name ("współczynnik a1"), so the name says what the box holds
// now; without a caption the name stands alone.
// Where that label says nothing, a word for the control's place follows,
// with its number among its namesakes ("wartość zmiennej, wiersz 10"), so
// that boxes of one array are still told apart.
// A row marked first names the control before its caption and tooltip: a
// tooltip a person would not understand (a misspelt word), or a caption that
// does not tell the control from another one of its window.
struct ControlName {
    std::u16string_view form, control, name, label{};
    bool first = false;
    std::u16string_view place{};
};

// A window's answer to what its user did: a box its result goes into, or a
// label its message shows on. A screen reader says it where the keys are
// when it shows; a box with a message label reads that label's message while
// it holds nothing itself.
struct AnswerName {
    std::u16string_view form, control, message{};
};

struct ReaderNames {
    std::span<const WindowName> windows;
    std::span<const ControlName> controls;
    std::span<const AnswerName> answers{};

    // Empty when the table names no such window.
    std::u16string_view window(const Form& f) const;
    // The row of the control's own window before one for any window; null if none.
    const ControlName* control(const Control& c) const;
    // The control's row among the answers; null if it is none.
    const AnswerName* answer(const Control& c) const;
};

// The control named `name` at the same place among its namesakes as `c`
// among its own (the label beside a box of an array); null if none.
const Control* namesake_at_place_of(const Control& c, std::u16string_view name);
// The place of `c` among the controls of its window with its name, from 0.
int place_among_namesakes(const Control& c);

}  // namespace platform
