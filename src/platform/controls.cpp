/*
 * Implements the property accessors and state changes of the simple controls. Each read or write
 * starts with touch(); a write stores into the control's state and then calls changed(), and
 * caption writes also call wrote(). Option buttons keep their selection in value_ and, when
 * chosen, clear the others of the same group on the same form before raising Click. Timers keep a
 * due time on the application's clock, which restart() and fire() move forward by the interval.
 * Each reset() override first runs Control::reset and then restores that kind's own state from its
 * design row.
 */
#include "platform/controls.h"

#include "platform/application.h"

namespace platform {

const std::u16string& Label::Caption() { touch(); return p_.caption; }
void Label::set_Caption(std::u16string v) { touch(); p_.caption = std::move(v); wrote(); changed(); }
int Label::Alignment() { touch(); return p_.alignment; }
void Label::set_Alignment(int a) { touch(); p_.alignment = a; changed(); }

const std::u16string& Button::Caption() { touch(); return p_.caption; }
void Button::set_Caption(std::u16string v) { touch(); p_.caption = std::move(v); wrote(); changed(); }
// A button keeps no pressed state: a press raises Click inside set_Value, so reading Value always
// gives false.
bool Button::Value() { touch(); return false; }
void Button::set_Value(bool v) {
    touch();
    // Only a true write presses the button; writing false does nothing beyond touch().
    if (v) raise(Click);
}

const std::u16string& OptionButton::Caption() { touch(); return p_.caption; }
void OptionButton::set_Caption(std::u16string v) { touch(); p_.caption = std::move(v); wrote(); changed(); }
bool OptionButton::Value() { touch(); return value_; }
void OptionButton::reset() {
    Control::reset();
    value_ = design().value;
}
void OptionButton::set_Value(bool v) {
    touch();
    if (!v) {
        // Clearing an option that is not selected changes nothing and reports nothing.
        if (value_) { value_ = false; changed(); }
        return;
    }
    // Choosing the option that is already selected returns here, so its Click does not run a
    // second time.
    if (value_) return;
    // Peers are cleared directly in value_, not through set_Value, so no Click runs for them; each
    // cleared peer is reported with form().notify(o). Example: A is selected in group "g" and B is
    // chosen: A becomes false and is notified, then B becomes true, changed() runs and B's Click
    // is raised.
    for (Control* c : form().controls())
        if (c->kind() == ControlKind::option_button && c != this && c->design().group == design().group) {
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) { o->value_ = false; form().notify(o); }
        }
    value_ = true;
    changed();
    raise(Click);
}
void OptionButton::user_click() {
    // A click on a control out of reach, or after the application has ended, does nothing.
    if (!reachable() || form().app().ended()) return;
    // The keys on an option of the group go with the choice, as with the
    // arrows: Space then never chooses back the option just left.
    if (const Control* f = form().focused();
        f && f != this && f->kind() == ControlKind::option_button && f->design().group == design().group)
        form().set_focus(this);
    set_Value(true);
}

const std::u16string& Frame::Caption() { touch(); return p_.caption; }
void Frame::set_Caption(std::u16string v) { touch(); p_.caption = std::move(v); wrote(); changed(); }

void PictureBox::set_region(Ellipse e) { touch(); region_ = e; changed(); }
void PictureBox::reset() {
    Control::reset();
    region_.reset();
}

LineShape::Ends LineShape::ends() { touch(); return ends_; }
void LineShape::set_ends(Ends e) { touch(); ends_ = e; changed(); }
int LineShape::BorderWidth() { touch(); return design().border_width; }
void LineShape::reset() {
    Control::reset();
    ends_ = {design().x1, design().y1, design().x2, design().y2};
}

// The timer registers with the application before reset(), which takes the interval from the
// design row and sets the first due time.
Timer::Timer(Form& f, Design d) : Control(f, std::move(d), ControlKind::timer), Tick(&f) {
    f.app().register_timer(this);
    reset();
}
int Timer::Interval() { touch(); return interval_; }
void Timer::set_Interval(int ms) {
    touch();
    // A negative interval is stored as 0, and running() treats 0 as stopped.
    interval_ = ms < 0 ? 0 : ms;
    restart();
}
void Timer::set_Enabled(bool v) {
    touch();
    const bool was = p_.enabled;
    p_.enabled = v;
    // Only a change from disabled to enabled restarts the countdown. Enabling a running timer
    // keeps its due time, and disabling leaves due_ as it is.
    if (v && !was) restart();
}
bool Timer::running() const { return form().is_loaded() && p_.enabled && interval_ > 0; }
// Example: now 1000 ms with Interval 250 gives a due time of 1250.
void Timer::restart() { due_ = form().app().now_ms() + interval_; }
void Timer::reset() {
    Control::reset();
    interval_ = design().interval;
    restart();
}
void Timer::fire() {
    // The next due time counts from the clock at this call. It is set before Tick runs, so a
    // handler that writes Interval (which calls restart) overrides it.
    due_ = form().app().now_ms() + interval_;
    raise(Tick);
}

}  // namespace platform
