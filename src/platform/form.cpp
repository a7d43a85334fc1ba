/*
 * Holds a window's run-time state s_ apart from its FormDesign. Load restores that state, the
 * focus, the variables, the drawing surface and every control from the design, then runs Form_Load
 * through run(). Show, Hide and the property accessors call ensure_loaded first. Each change bumps
 * revision_ and, through notify, tells the application's observer. Unload clears the focus and
 * closes a popup of this form; while a handler is running it leaves releasing the contents to the
 * application, otherwise it releases them at once. generation_ counts loads and unloads.
 */
#include "platform/form.h"

#include <utility>

#include "platform/control.h"
#include "platform/edit.h"
#include "platform/menu.h"

namespace platform {

Form::Form(Application& app, FormDesign design)
    : app_(app),
      design_(std::move(design)),
      surface_(design_.width, design_.height, static_cast<double>(twips_per_unit()) / twips_per_pixel,
               design_.back_colour) {
    // The constructor only copies starting values from the design; the form is not loaded yet.
    s_.left = design_.left;
    s_.top = design_.top;
    s_.enabled = design_.enabled;
    s_.caption = design_.caption;
}

void Form::Load() {
    // Loading a loaded form does nothing, so its state is not reset and Form_Load does not run
    // twice.
    if (s_.loaded) return;
    s_.loaded = true;
    s_.visible = false;
    ++generation_;
    s_.left = design_.left;
    s_.top = design_.top;
    // Centring needs the screen service and replaces the design position. Example: a screen 15360
    // twips wide and a Width of 4800 give Left 5280.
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
    // Variables and controls are reset before Form_Load runs, so the handler starts from design
    // values.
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
    // Showing gives the keys to first_to_focus only when nothing holds them yet and the window is
    // not taskbar_only.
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
    // A popup menu open over this form closes with it.
    if (app_.open_popup() && &app_.open_popup()->form() == this) app_.close_popup();
    // While a handler is running, the application is asked to release the contents later;
    // otherwise they are released here.
    if (app_.in_handler())
        app_.defer_release(*this);
    else
        release_contents();
    notify();
}

void Form::release_contents() {
    for (Control* c : controls_) {
        // Each control first frees its contents, then returns to its design values.
        c->release();
        c->reset();
    }
    for (VariablesBase* v : variables_) v->reset_value();
    surface_.reset();
}

bool Form::Visible() { ensure_loaded(); return s_.visible; }
// A true write goes through Show, so it may load the form and run Form_Load.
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
    // The revision counts every change, even when no observer is set.
    ++revision_;
    if (Observer* o = app_.observer()) o->changed(*this, c);
}

void Form::set_focus(Control* c) {
    // A control of another form is ignored; a null clears the focus.
    if (c && &c->form() != this) return;
    focus_ = c;
    notify();
}

namespace {
EditBase* box_for_input(Form& form, Control* focus) {
    // No box is found unless the form is reachable, the program has not ended, the focus belongs
    // to this form and it is an EditBase.
    if (!form.reachable() || form.app().ended() || !focus || &focus->form() != &form) return nullptr;
    return dynamic_cast<EditBase*>(focus);
}
}  // namespace

void Form::user_paste(Control* focus, std::u16string_view text) {
    if (!box_for_input(*this, focus)) return;
    // A list that sends its edits where typing goes sends a paste there too.
    if (focus->design().edits_go_with_typing && !keys_to_keypad_box(focus)) return;
    if (EditBase* box = box_for_input(*this, focus)) box->user_paste(text);
}

void Form::user_cut(Control* focus) {
    if (EditBase* box = box_for_input(*this, focus)) box->user_cut();
}

void Form::user_mouse(int phase, int button, int shift, double x, double y) {
    if (!reachable() || app_.ended()) return;
    // Phase 0 is a press and 1 a move; any other phase is a release.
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
