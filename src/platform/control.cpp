/*
 * Implements the base control's state, its shared properties and the user's clicks and presses. A
 * control registers with its owner form and copies its design row into p_. Every getter and setter
 * first calls touch, which loads the owner form if needed; setters then call changed to tell the
 * view. User input is dropped when the control cannot be reached or the program has ended;
 * otherwise boxes get the keys and the event is raised through the form.
 */
#include "platform/control.h"

#include "platform/application.h"

namespace platform {

Control::Control(Form& owner, Design design, ControlKind kind)
    : Click(&owner), KeyPress(&owner), KeyDown(&owner), MouseDown(&owner), MouseMove(&owner),
      MouseUp(&owner), owner_(owner), design_(&keep_design(std::move(design))), kind_(kind) {
    owner_.register_control(this);
    // The design values are copied at once, so props() shows them before the form ever loads.
    reset();
}

// Copies every shared property but leaves content_writes_ alone, so the count survives reloads.
void Control::reset() {
    p_.left = design_->left;
    p_.top = design_->top;
    p_.width = design_->width;
    p_.height = design_->height;
    p_.visible = design_->visible;
    p_.enabled = design_->enabled;
    p_.caption = design_->caption;
    p_.tooltip = design_->tooltip;
    p_.tag = design_->tag;
    p_.font = design_->font;
    p_.fore_colour = design_->fore_colour;
    p_.back_colour = design_->back_colour;
    p_.alignment = design_->alignment;
}

void Control::touch() { owner_.ensure_loaded(); }
void Control::changed() { owner_.notify(this); }

bool Control::Visible() { touch(); return p_.visible; }
void Control::set_Visible(bool v) {
    touch();
    p_.visible = v;
    changed();
    // The form is told after the change, so it can move the keys off a control that can no longer
    // hold them.
    owner_.focus_moves_on_from(*this);
}
bool Control::Enabled() { touch(); return p_.enabled; }
void Control::set_Enabled(bool v) {
    touch();
    p_.enabled = v;
    changed();
    owner_.focus_moves_on_from(*this);
}
int Control::Left() { touch(); return p_.left; }
int Control::Top() { touch(); return p_.top; }
int Control::Width() { touch(); return p_.width; }
int Control::Height() { touch(); return p_.height; }
void Control::set_Left(int v) { touch(); p_.left = v; changed(); }
void Control::set_Top(int v) { touch(); p_.top = v; changed(); }
// All four values are set before one notification, so the view repaints once.
void Control::Move(int left, int top, int width, int height) {
    touch();
    p_.left = left;
    p_.top = top;
    p_.width = width;
    p_.height = height;
    changed();
}
const std::u16string& Control::ToolTipText() { touch(); return p_.tooltip; }
void Control::set_ToolTipText(std::u16string v) { touch(); p_.tooltip = std::move(v); changed(); }
const std::u16string& Control::Tag() { touch(); return p_.tag; }
void Control::set_Tag(std::u16string v) { touch(); p_.tag = std::move(v); changed(); }
const Font& Control::font() { touch(); return p_.font; }
void Control::set_FontName(std::u16string v) { touch(); p_.font.name = std::move(v); changed(); }
void Control::set_FontSize(double v) { touch(); p_.font.size = v; changed(); }
void Control::set_FontBold(bool v) { touch(); p_.font.bold = v; changed(); }
Colour Control::ForeColor() { touch(); return p_.fore_colour; }
void Control::set_ForeColor(Colour c) { touch(); p_.fore_colour = c; changed(); }
Colour Control::BackColor() { touch(); return p_.back_colour; }
void Control::set_BackColor(Colour c) { touch(); p_.back_colour = c; changed(); }

void Control::SetFocus() {
    touch();
    // A control that takes no focus, or sits on a hidden or disabled form, keeps things as they
    // are.
    if (!takes_focus() || !reachable()) return;
    chosen_for_the_keys();
    route_typing_here();
}

void Control::chosen_for_the_keys() {
    owner_.set_focus(this);
    owner_.box_chosen(*this);
}

void Control::route_typing_here() {
    // Only text and rich text boxes run Click here; a list's Click would be its pick.
    if (kind_ == ControlKind::text_box || kind_ == ControlKind::rich_text_box) raise(Click);
}

bool Control::acts_as_key() const {
    switch (kind_) {
    case ControlKind::option_button: return true;  // choosing it is its action
    case ControlKind::button:
    case ControlKind::picture_box:
    // A button, picture or label counts as a key only while a Click handler is attached.
    case ControlKind::label: return static_cast<bool>(Click);
    default: return false;
    }
}

// A text box whose design refuses paste types nothing, just like a key does.
bool Control::types_nothing() const { return acts_as_key() || (takes_focus() && !design_->accepts_paste); }

bool Control::reachable() const { return owner_.reachable() && p_.visible && p_.enabled; }

void Control::user_click() {
    // Boxes get the keys before Click runs, so the handler already sees the new focus.
    if (!reachable() || owner_.app().ended()) return;
    if (takes_focus()) chosen_for_the_keys();
    raise(Click);
}

void Control::user_mouse(int phase, int button, int shift, double x, double y) {
    if (!reachable() || owner_.app().ended()) return;
    // A press puts the keys into the box it lands on, the text part of a list
    // included, whose click is its pick.
    if (phase == 0 && takes_focus()) chosen_for_the_keys();
    // Any phase other than 0 or 1 is treated as up.
    Event<int, int, double, double>& e = phase == 0 ? MouseDown : phase == 1 ? MouseMove : MouseUp;
    raise(e, button, shift, x, y);
}

}  // namespace platform
