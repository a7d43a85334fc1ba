// A form's keys: where a typed character goes, the Tab stops and the order Tab
// walks them in, a key pressed by Space or Enter, Escape and the window
// manager's close request.
#include "platform/form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/edit.h"

namespace platform {

Control* Form::named(std::u16string_view name) const {
    if (name.empty()) return nullptr;
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

bool Form::is_keypad_box(const Control& c) const {
    return std::find(design_.keypad_boxes.begin(), design_.keypad_boxes.end(), c.name()) !=
           design_.keypad_boxes.end();
}

Control* Form::keypad_box() const {
    if (keypad_box_) return keypad_box_;
    return design_.keypad_boxes.empty() ? nullptr : named(design_.keypad_boxes.front());
}

void Form::box_chosen(Control& c) {
    if (&c.form() == this && is_keypad_box(c)) keypad_box_ = &c;
}

bool Form::keys_to_keypad_box(Control*& focus) {
    Control* box = keypad_box();
    if (!box || !box->reachable()) return false;
    box->SetFocus();
    focus = box;
    return true;
}

void Form::user_type(Control* focus, char16_t ch) {
    if (!reachable() || app_.ended()) return;
    if (focus && (&focus->form() != this || !focus->reachable())) return;
    // Space or Enter pressed a key: the character it types goes nowhere.
    if (std::exchange(pressed_by_, 0) == ch && ch != 0) return;
    // What is typed at a control that types nothing is for the keypad box:
    // it lands where that box's caret shows, and the keys go with it. So does
    // Backspace at a list that sends its edits there.
    if (focus && focus->types_nothing()) {
        const bool typed = ch >= u' ' && ch != 0x7F;
        if ((typed && keypad_box()) || (ch == key_backspace && focus->design().edits_go_with_typing))
            if (!keys_to_keypad_box(focus)) return;
    }
    if (focus) box_chosen(*focus);
    const unsigned gen = generation_;
    auto gone = [&] { return generation_ != gen || app_.ended(); };
    int code = ch;
    if (design_.key_preview) {
        run([&] { Form_KeyPress(code); });
        if (gone() || code == 0) return;
    }
    if (!focus) return;
    focus->raise(focus->KeyPress, code);
    if (gone() || code == 0) return;
    focus->default_key_press(code);
}

void Form::user_type_text(Control* focus, std::u16string_view text) {
    const unsigned gen = generation_;
    for (char16_t ch : text) {
        if (generation_ != gen || app_.ended()) return;
        Control* const had = focus_;
        user_type(focus, ch);
        // A character typed at a control that types nothing took the keys to a box:
        // the rest follows them there.
        if (focus && focus == had && focus_ != had && focus->types_nothing()) focus = focus_;
    }
}

namespace {

bool is_option(const Control& c) { return c.kind() == ControlKind::option_button; }
bool chosen(const Control& option) { return static_cast<const OptionButton&>(option).value_state(); }
bool same_group(const Control& a, const Control& b) { return is_option(b) && b.design().group == a.design().group; }

bool inside(const Area& a, const Props& b) {
    return a.left >= b.left && a.top >= b.top && a.left + a.width <= b.left + b.width &&
           a.top + a.height <= b.top + b.height;
}

// Whether any of the rectangle shows inside the ellipse: scaled to the unit
// circle, the rectangle's point nearest the centre lies within it.
bool meets(const Area& r, const Ellipse& e) {
    const double cx = (e.left + e.right) / 2.0, cy = (e.top + e.bottom) / 2.0;
    const double rx = (e.right - e.left) / 2.0, ry = (e.bottom - e.top) / 2.0;
    if (rx <= 0 || ry <= 0) return false;
    const double nx = (std::clamp(cx, double(r.left), double(r.left + r.width)) - cx) / rx;
    const double ny = (std::clamp(cy, double(r.top), double(r.top + r.height)) - cy) / ry;
    return nx * nx + ny * ny < 1;
}

}  // namespace

// In front of a windowed control stand the windowed controls made after it;
// in front of a label, every windowed control and the labels made after it.
bool Form::covered(const Control& c) const {
    const Props& p = c.props();
    return covered(c, {p.left, p.top, p.width, p.height});
}

bool Form::covered(const Control& c, const Area& part) const {
    // Outside the window's shape nobody sees it either.
    if (s_.region && !meets(part, *s_.region)) return true;
    bool after = false;
    for (const Control* d : controls_) {
        if (d == &c) {
            after = true;
            continue;
        }
        const Props& q = d->props();
        const bool light = is_lightweight(c.kind());
        if (is_lightweight(d->kind()) ? !(after && light) : !(after || light)) continue;
        // Timers and menus have no size: they hide nothing either.
        if (!q.visible || q.width <= 0 || q.height <= 0) continue;
        // A frame holds the options of its group; it does not hide them.
        if (d->kind() == ControlKind::frame && d->name() == c.design().group) continue;
        if (inside(part, q)) return true;
    }
    return false;
}

bool Form::out_of_sight(const Control& c) const { return &c.form() == this && covered(c); }

bool Form::out_of_sight(const Control& c, const Area& part) const { return &c.form() == this && covered(c, part); }

bool Form::within_reach(const Control& c) const {
    const Props& p = c.props();
    return &c.form() == this && p.visible && p.enabled && c.can_have_keys() && !covered(c);
}

bool Form::tab_stop(const Control& c) const {
    if (!reachable() || !within_reach(c)) return false;
    if (!is_option(c) || chosen(c)) return true;
    // Tab stops on the chosen option of a group; with none chosen, on its first.
    const Control* first = nullptr;
    for (const Control* o : controls_) {
        if (!same_group(c, *o) || !o->reachable() || covered(*o)) continue;
        if (chosen(*o)) return false;
        if (!first) first = o;
    }
    return first == &c;
}

void Form::tab_from(int at, bool backwards) {
    const int n = static_cast<int>(controls_.size());
    for (int step = 1; step <= n; ++step) {
        Control* c = controls_[static_cast<std::size_t>(((at + (backwards ? -step : step)) % n + n) % n)];
        if (!tab_stop(*c)) continue;
        user_focus(*c);
        return;
    }
}

void Form::user_focus(Control& c) {
    if (!tab_stop(c) || app_.ended()) return;
    set_focus(&c);
    if (auto* box = dynamic_cast<EditBase*>(&c)) box->user_tabbed_in();
    // Tab onto a key presses nothing.
    c.route_typing_here();
    // A box Tab only passed keeps no claim on what is typed next.
    if (Control* box = keypad_box(); box && box != &c && c.types_nothing() && box->reachable())
        box->route_typing_here();
}

void Form::user_tab(bool backwards) {
    if (!reachable() || app_.ended() || controls_.empty()) return;
    const int n = static_cast<int>(controls_.size());
    int at = backwards ? n : -1;
    for (int i = 0; i < n; ++i)
        if (controls_[static_cast<std::size_t>(i)] == focus_) at = i;
    tab_from(at, backwards);
}

void Form::focus_moves_on_from(const Control& c) {
    if (focus_ != &c || !is_shown() || app_.ended() || (c.props().visible && c.props().enabled)) return;
    const auto at = std::find(controls_.begin(), controls_.end(), &c) - controls_.begin();
    set_focus(nullptr);
    tab_from(static_cast<int>(at), false);
}

Control* Form::first_to_focus() const {
    if (Control* c = named(design_.first_focus); c && c->reachable() && c->can_have_keys())
        return c;
    for (Control* c : controls_)
        if (tab_stop(*c)) return c;
    return nullptr;
}

// Space and Enter press the key that has the keys, once; the arrows choose
// the next or the previous option of its group, as the desktop's do.
bool Form::press_key(Control& key, int key_code, int shift) {
    if (shift & (ctrl_key | alt_key)) return false;
    if (key_code == key_space || key_code == key_enter) {
        pressed_by_ = key_code == key_space ? u' ' : u'\r';
        key.user_click();
        return true;
    }
    const bool next = key_code == key_right || key_code == key_down;
    if (!is_option(key) || !(next || key_code == key_left || key_code == key_up)) return false;
    std::vector<Control*> group;
    for (Control* o : controls_)
        if (same_group(key, *o) && o->reachable() && !covered(*o)) group.push_back(o);
    const auto at = std::find(group.begin(), group.end(), &key);
    if (at == group.end()) return true;
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    Control* to = group[static_cast<std::size_t>(((at - group.begin()) + (next ? 1 : -1) + n) % n)];
    set_focus(to);
    to->user_click();
    return true;
}

void Form::user_key_down(Control* focus, int key_code, int shift) {
    if (!reachable() || app_.ended()) return;
    if (focus && (&focus->form() != this || !focus->reachable())) return;
    pressed_by_ = 0;
    if (key_code == key_escape && design_.escape_closes && !(shift & (ctrl_key | alt_key))) {
        if (Control* key = named(design_.close_key)) {
            pressed_by_ = 0x1B;
            key->user_click();
            return;
        }
    }
    if (focus && focus->acts_as_key() && press_key(*focus, key_code, shift)) return;
    if (key_code == key_delete && focus && focus->design().edits_go_with_typing && !keys_to_keypad_box(focus)) return;
    const unsigned gen = generation_;
    auto gone = [&] { return generation_ != gen || app_.ended(); };
    int code = key_code;
    if (design_.key_preview) {
        run([&] { Form_KeyDown(code, shift); });
        if (gone() || code == 0) return;
    }
    if (!focus) return;
    focus->raise(focus->KeyDown, code, shift);
    if (gone() || code == 0) return;
    focus->default_key_down(code, shift);
}

void Form::user_close() {
    if (!is_shown() || app_.ended()) return;
    close_requested();
}

void Form::close_requested() {
    if (Control* key = named(design_.close_key)) key->user_click();
}

}  // namespace platform
