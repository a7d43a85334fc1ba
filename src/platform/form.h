#pragma once
// A form: one object for the whole run, reachable by name through the
// Application. Load creates its controls from their design rows and its window
// variables from their initial values; Unload discards both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/design.h"
#include "platform/event.h"
#include "platform/surface.h"

namespace platform {

class Application;
class Control;
class Menu;

// A rectangle in a form's pixels.
struct Area {
    int left, top, width, height;
};

struct Ellipse {
    int left, top, right, bottom;  // pixels, in the owner's coordinates
    bool operator==(const Ellipse&) const = default;
};

class VariablesBase {
public:
    virtual void reset_value() = 0;

protected:
    ~VariablesBase() = default;
};

// A window's variables: `Variables<Vars> v{*this};` gives `v.pozycja` etc.,
// value-initialised again at every load.
template <class T>
class Variables : public T, public VariablesBase {
public:
    template <class F>
    explicit Variables(F& form) : T{} { form.register_variables(this); }
    Variables(const Variables&) = delete;
    void reset_value() override { static_cast<T&>(*this) = T{}; }
};

struct FormState {
    int left = 0, top = 0;  // twips
    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    std::u16string caption;
    std::optional<Ellipse> region;
    // Counts every Show, also of a form already shown: each one brings its
    // window to the front.
    unsigned shows = 0;
};

class Form {
public:
    Form(Application& app, FormDesign design);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::u16string& name() const { return design_.name; }
    const FormDesign& design() const { return design_; }

    // ---- lifetime ----
    void Load();    // a loaded form: nothing
    void Show();    // loads first if needed; gives the design's first box the keyboard if no box has it
    void Hide();    // loads first if needed, as any reference does
    void Unload();  // inside a handler the contents go when the outermost returns
    bool is_loaded() const { return s_.loaded; }       // never loads
    bool is_shown() const { return s_.loaded && s_.visible; }  // never loads
    bool Visible();
    void set_Visible(bool v);
    // Changes at every load and unload: input queued for an older generation
    // is stale and must be dropped.
    unsigned generation() const { return generation_; }

    // ---- geometry: Left/Top in twips, the surface in the form's scale unit ----
    int Left();
    int Top();
    void set_Left(int twips);
    void set_Top(int twips);
    void Move(int left_twips, int top_twips);  // both in one move
    int Width() const { return design_.width * twips_per_pixel; }
    int Height() const { return design_.height * twips_per_pixel; }
    int width_px() const { return design_.width; }
    int height_px() const { return design_.height; }
    ScaleUnit scale() const { return design_.scale; }
    // Twips in one unit of the surface: 15 for pixels, 1 for twips.
    int twips_per_unit() const { return design_.scale == ScaleUnit::twips ? 1 : twips_per_pixel; }
    void set_region(Ellipse e);  // the form is drawn and clickable only inside it
    const std::u16string& Caption();
    void set_Caption(std::u16string v);
    bool Enabled();
    void set_Enabled(bool v);
    Surface& surface();          // loads; changes reach the view
    void surface_changed();
    void PopupMenu(Menu& menu);  // the menu may belong to another form

    // ---- handlers a window overrides ----
    virtual void Form_Load() {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    // The window may stand elsewhere now: a write of Left or Top, a Move (the
    // view's reports of real moves and of screen changes included), a Show.
    virtual void placed() {}
    // The window manager's close request: by default the design's close key
    // is pressed; a window without one on its face says what it does.
    virtual void close_requested();

    // ---- user input, as the view or the test driver feeds it ----
    // A typed character: key preview (may change or cancel it), then the
    // focused control's KeyPress, then the control's own editing.
    void user_type(Control* focus, char16_t ch);
    // Committed input-method text goes the same way, one character at a
    // time; what is left when the form goes is dropped.
    void user_type_text(Control* focus, std::u16string_view text);
    // A paste (Ctrl+V, Shift+Insert, middle click) into the focused box: one
    // edit with no key event (EditBase::user_paste). Nothing without a box; at a
    // list designed `edits_go_with_typing`, into the keypad box, which takes the keys.
    void user_paste(Control* focus, std::u16string_view text);
    // Ctrl+X after the view copied the selection: removes it as one edit.
    void user_cut(Control* focus);
    // Tab and Shift+Tab: the focus moves to the next (previous) Tab stop, in
    // design order, round the end. No key event; a one-line box selects its
    // text (EditBase::user_tabbed_in), then a text box's Click runs, as a
    // click there would route typing; a list's does not, nor does a key's.
    // Passing a box is not choosing it: onto a control that types nothing,
    // typing is routed to the keypad box chosen last, as a click there would.
    void user_tab(bool backwards);
    // The keys moved to a Tab stop without a click, as Tab moves them (an
    // assistive technology's focus request); anything else stays as it is.
    void user_focus(Control& c);
    // A key down. While a key has the keys, Space and Enter press it and the
    // arrows choose within an option's group; in a window that Escape closes,
    // Escape presses its close key. The window sees none of these, nor the
    // character the key types next.
    void user_key_down(Control* focus, int key_code, int shift);
    // The window manager asks the window to close (its close box, Alt+F4).
    void user_close();
    // Mouse on the bare background, X and Y in the form's scale unit.
    // phase 0 down, 1 move, 2 up.
    void user_mouse(int phase, int button, int shift, double x, double y);
    Control* focused() const { return focus_; }
    void set_focus(Control* c);
    // The user chose the box (a press, a click, the caret moved in it, a
    // character typed into it) or the program handed it the keys: typing
    // that a control typing nothing receives goes there if it is a keypad box.
    void box_chosen(Control& c);
    // One of the boxes the window's keypad writes into.
    bool is_keypad_box(const Control& c) const;
    bool reachable() const { return is_shown() && s_.enabled; }
    // Whether Tab stops on the control now: a box or a control that acts as a
    // key, which the user can reach and see (not wholly under a control in
    // front of it, nor outside the window's shape); of a group of options,
    // only the chosen one.
    bool tab_stop(const Control& c) const;
    // Whether the user cannot see the control where it stands: wholly under
    // a control in front of it, or outside the window's shape. With a part of
    // it (in the form's pixels), whether that part is out of sight so.
    bool out_of_sight(const Control& c) const;
    bool out_of_sight(const Control& c, const Area& part) const;
    // Whether the keys can come to the control while the window takes them:
    // a box or a control acting as a key, visible, enabled and in sight (of
    // a group of options each one, which the arrows choose).
    bool within_reach(const Control& c) const;
    // The control was hidden or disabled: if it had the keys in a shown
    // window, they go on to the next Tab stop, as Tab would take them.
    void focus_moves_on_from(const Control& c);

    // ---- for the view ----
    const std::vector<Control*>& controls() const { return controls_; }
    const FormState& state() const { return s_; }
    const Surface& surface_state() const { return surface_; }
    std::uint64_t revision() const { return revision_; }

    // ---- for controls and the dispatcher ----
    template <class... A, class... V>
    void raise(Event<A...>& e, V&&... v);
    void register_control(Control* c) { controls_.push_back(c); }
    void register_variables(VariablesBase* v) { variables_.push_back(v); }
    void ensure_loaded() {
        if (!s_.loaded) Load();
    }
    void notify(const Control* c = nullptr);
    void release_contents();  // after a deferred unload

private:
    template <class F>
    void run(F&& handler);
    void tab_from(int at, bool backwards);
    bool covered(const Control& c) const;
    bool covered(const Control& c, const Area& part) const;
    bool press_key(Control& key, int key_code, int shift);
    Control* first_to_focus() const;
    Control* named(std::u16string_view name) const;
    // The keypad box typing goes to while a control that types nothing has the keys.
    Control* keypad_box() const;
    // Hands the keys from `focus` to the keypad box, as SetFocus does, and makes that box
    // `focus`; false when no box takes them (none, or out of reach). No keypad box's
    // Click, which SetFocus runs, sends the keys elsewhere.
    bool keys_to_keypad_box(Control*& focus);

    Application& app_;
    FormDesign design_;
    FormState s_;
    Surface surface_;
    std::vector<Control*> controls_;
    std::vector<VariablesBase*> variables_;
    Control* focus_ = nullptr;
    Control* keypad_box_ = nullptr;  // the keypad box the user chose last
    // The character that Space or Enter types after it pressed a key.
    char16_t pressed_by_ = 0;
    unsigned generation_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace platform

#include "platform/application.h"

namespace platform {
template <class F>
void Form::run(F&& handler) {
    app_.dispatch(std::forward<F>(handler));
}
template <class... A, class... V>
void Form::raise(Event<A...>& e, V&&... v) {
    if (!e) return;
    app_.dispatch([&] { e.call(std::forward<V>(v)...); });
}
}  // namespace platform
