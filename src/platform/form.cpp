#include "platform/form.h"

#include <algorithm>
#include <utility>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/edit.h"
#include "platform/menu.h"

namespace platform {

Form::Form(Application& app, FormDesign design)
    : app_(app),
      design_(std::move(design)),
      surface_(design_.width, design_.height, static_cast<double>(twips_per_unit()) / twips_per_pixel,
               design_.back_colour) {
    s_.left = design_.left;
    s_.top = design_.top;
    s_.enabled = design_.enabled;
    s_.caption = design_.caption;
}

void Form::Load() {
    if (s_.loaded) return;
    s_.loaded = true;
    s_.visible = false;
    ++generation_;
    s_.left = design_.left;
    s_.top = design_.top;
    if (design_.centred && app_.services().screen) {
        s_.left = (app_.services().screen->width_twips() - Width()) / 2;
        s_.top = (app_.services().screen->height_twips() - Height()) / 2;
    }
    s_.enabled = design_.enabled;
    s_.caption = design_.caption;
    s_.region.reset();
    surface_.reset();
    focus_ = nullptr;
    keypad_box_ = nullptr;
    pressed_by_ = 0;
    for (VariablesBase* v : variables_) v->reset_value();
    for (Control* c : controls_) c->reset();
    notify();
    run([this] { Form_Load(); });
}

void Form::Show() {
    ensure_loaded();
    // Form_Load may have unloaded the form or ended the program.
    if (!s_.loaded || app_.ended()) return;
    s_.visible = true;
    ++s_.shows;
    if (!focus_ && !design_.taskbar_only) focus_ = first_to_focus();
    notify();
    placed();
}

void Form::Hide() {
    ensure_loaded();
    if (!s_.visible) return;
    s_.visible = false;
    notify();
}

void Form::Unload() {
    if (!s_.loaded) return;
    s_.loaded = false;
    s_.visible = false;
    ++generation_;
    focus_ = nullptr;
    keypad_box_ = nullptr;
    if (app_.open_popup() && &app_.open_popup()->form() == this) app_.close_popup();
    if (app_.in_handler())
        app_.defer_release(*this);
    else
        release_contents();
    notify();
}

void Form::release_contents() {
    for (Control* c : controls_) {
        c->release();
        c->reset();
    }
    for (VariablesBase* v : variables_) v->reset_value();
    surface_.reset();
}

bool Form::Visible() { ensure_loaded(); return s_.visible; }
void Form::set_Visible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

int Form::Left() { ensure_loaded(); return s_.left; }
int Form::Top() { ensure_loaded(); return s_.top; }
void Form::set_Left(int twips) { ensure_loaded(); s_.left = twips; notify(); placed(); }
void Form::set_Top(int twips) { ensure_loaded(); s_.top = twips; notify(); placed(); }
void Form::Move(int left_twips, int top_twips) {
    ensure_loaded();
    s_.left = left_twips;
    s_.top = top_twips;
    notify();
    placed();
}
void Form::set_region(Ellipse e) { ensure_loaded(); s_.region = e; notify(); }
const std::u16string& Form::Caption() { ensure_loaded(); return s_.caption; }
void Form::set_Caption(std::u16string v) { ensure_loaded(); s_.caption = std::move(v); notify(); }
bool Form::Enabled() { ensure_loaded(); return s_.enabled; }
void Form::set_Enabled(bool v) { ensure_loaded(); s_.enabled = v; notify(); }
Surface& Form::surface() { ensure_loaded(); return surface_; }
void Form::surface_changed() { notify(); }

void Form::PopupMenu(Menu& menu) {
    ensure_loaded();
    menu.form().ensure_loaded();  // the first reference loads the menu's form, hidden
    app_.popup(menu, *this);
}

void Form::notify(const Control* c) {
    ++revision_;
    if (Observer* o = app_.observer()) o->changed(*this, c);
}

void Form::set_focus(Control* c) {
    if (c && &c->form() != this) return;
    focus_ = c;
    notify();
}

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

void Form::user_type(Control* focus, char16_t ch) {
    if (!reachable() || app_.ended()) return;
    if (focus && (&focus->form() != this || !focus->reachable())) return;
    // Space or Enter pressed a key: the character it types goes nowhere.
    if (std::exchange(pressed_by_, 0) == ch && ch != 0) return;
    // What is typed at a control that types nothing is for the keypad box:
    // it lands where that box's caret shows, and the keys go with it.
    if (focus && focus->types_nothing() && ch >= u' ' && ch != 0x7F)
        if (Control* box = keypad_box()) {
            if (!box->reachable()) return;
            box->SetFocus();
            if (focus_ != box) return;  // its Click sent the keys elsewhere
            focus = box;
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
EditBase* box_for_input(Form& form, Control* focus) {
    if (!form.reachable() || form.app().ended() || !focus || &focus->form() != &form) return nullptr;
    return dynamic_cast<EditBase*>(focus);
}
}  // namespace

void Form::user_paste(Control* focus, std::u16string_view text) {
    if (EditBase* box = box_for_input(*this, focus)) box->user_paste(text);
}

void Form::user_cut(Control* focus) {
    if (EditBase* box = box_for_input(*this, focus)) box->user_cut();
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
    if (&c.form() != this || !c.reachable() || !c.can_have_keys() || covered(c)) return false;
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

void Form::user_mouse(int phase, int button, int shift, double x, double y) {
    if (!reachable() || app_.ended()) return;
    run([&] {
        if (phase == 0)
            Form_MouseDown(button, shift, x, y);
        else if (phase == 1)
            Form_MouseMove(button, shift, x, y);
        else
            Form_MouseUp(button, shift, x, y);
    });
}

}  // namespace platform
