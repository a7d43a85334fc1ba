#pragma once
// The base of every control: its design row, the properties all kinds share,
// the events all kinds may raise, and the auto-load of its form on access.
#include <string>

#include "platform/design.h"
#include "platform/event.h"

namespace platform {

class Form;

enum class ControlKind {
    label, text_box, rich_text_box, button, option_button, frame, picture_box,
    line, timer, combo_box, list_box, menu, menu_item
};

// Lightweight kinds (labels, lines) are drawn under every windowed control, as
// the platform the windows were designed for draws them: they hide nothing.
constexpr bool is_lightweight(ControlKind k) { return k == ControlKind::label || k == ControlKind::line; }

// The current value of the shared properties; the view reads these without
// loading anything.
struct Props {
    int left = 0, top = 0, width = 0, height = 0;  // pixels
    bool visible = true;
    bool enabled = true;
    std::u16string caption;
    std::u16string tooltip;
    std::u16string tag;
    Font font;
    Colour fore_colour = default_colour;
    Colour back_colour = default_colour;
    int alignment = align_left;
};

class Control {
public:
    Control(Form& owner, Design design, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    Form& form() const { return owner_; }
    const std::u16string& name() const { return design_->name; }
    const Design& design() const { return *design_; }
    // State as it stands, for the view; never loads the form.
    const Props& props() const { return p_; }

    // Shared properties. Reading or writing loads the form if it is not loaded.
    bool Visible();
    void set_Visible(bool v);
    bool Enabled();
    virtual void set_Enabled(bool v);
    int Left();
    int Top();
    int Width();
    int Height();
    void set_Left(int v);
    void set_Top(int v);
    void Move(int left, int top, int width, int height);
    const std::u16string& ToolTipText();
    void set_ToolTipText(std::u16string v);
    const std::u16string& Tag();
    void set_Tag(std::u16string v);
    const Font& font();
    void set_FontName(std::u16string v);
    void set_FontSize(double v);
    void set_FontBold(bool v);
    Colour ForeColor();
    void set_ForeColor(Colour c);
    Colour BackColor();
    void set_BackColor(Colour c);
    // Gives this box the keyboard; a control that takes no focus, or that the
    // user cannot reach now, is left as it is.
    void SetFocus();

    Event<> Click;
    Event<int&> KeyPress;           // KeyAscii: change it, or 0 to cancel
    Event<int&, int> KeyDown;       // KeyCode (0 cancels), Shift
    Event<int, int, double, double> MouseDown, MouseMove, MouseUp;  // Button, Shift, X, Y

    // ---- user input, as the view or the test driver feeds it ----
    // Whether a user could reach it now: its form shown and enabled, itself
    // visible and enabled.
    bool reachable() const;
    // A box: a click or a press puts the keys into it.
    virtual bool takes_focus() const { return false; }
    // A key, an option, or a picture or label with a click of its own: the user
    // reaches it with Tab, and Space or Enter presses it; a click leaves the
    // keys where they are.
    bool acts_as_key() const;
    // A box or a control acting as a key: one the keys can be on.
    bool can_have_keys() const { return takes_focus() || acts_as_key(); }
    // What is typed while it has the keys is not its own: a key, an option, a
    // control acting as a key, and a box or list whose keys type nothing (an
    // output box, a chooser), which takes no paste either.
    bool types_nothing() const;
    // The keys came to this box without a click (Tab, or the program handing
    // them over): where a window routes typing by the box clicked last, the
    // box's Click runs so typing goes where the caret shows. A list's Click is
    // its pick, and a key's its press: neither runs.
    void route_typing_here();
    // A click by the user: focus for boxes, then the kind's own click.
    virtual void user_click();
    // 0 down, 1 move, 2 up; a press gives a box the keys.
    void user_mouse(int phase, int button, int shift, double x, double y);
    // The control's own editing of a typed character that passed every filter.
    virtual void default_key_press(int /*code*/) {}
    virtual void default_key_down(int /*code*/, int /*shift*/) {}

    // How often the program wrote the text or caption, the same one again
    // included: an answer written again is news to a screen reader, though
    // the eye sees no change. Counts over the whole run, across loads.
    unsigned content_writes() const { return content_writes_; }

protected:
    friend class Form;
    // Back to the design row; runs no event.
    virtual void reset();
    // The form was unloaded and its last handler has returned: give back what
    // the contents hold.
    virtual void release() {}
    void touch();    // load the form if needed
    void changed();  // tell the view
    void wrote() { ++content_writes_; }  // before its changed()
    template <class... A, class... V>
    void raise(Event<A...>& e, V&&... v);

    Props p_;

private:
    // The user or the program gave this box the keys: it is the box typing goes to.
    void chosen_for_the_keys();

    Form& owner_;
    const Design* design_;  // kept once for all controls designed alike
    ControlKind kind_;
    unsigned content_writes_ = 0;
};

}  // namespace platform

#include "platform/form.h"

namespace platform {
template <class... A, class... V>
void Control::raise(Event<A...>& e, V&&... v) {
    owner_.raise(e, std::forward<V>(v)...);
}
}  // namespace platform
