#pragma once
// Design values of forms and controls: one row per control, kept in a table next
// to each window class. Loading a form starts every control from its row.
#include <string>
#include <vector>

namespace platform {

// Colours are kept as the windows write them: &H00BBGGRR.
using Colour = int;
constexpr Colour default_colour = -1;  // the system's own colour for that part
constexpr Colour rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

enum Alignment : int { align_left = 0, align_right = 1, align_centre = 2 };

struct Font {
    std::u16string name = u"MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

enum class ScaleUnit { pixels, twips };
constexpr int twips_per_pixel = 15;

// One control's design row. Geometry in pixels; every field has the default a
// fresh control has, so a row names only what differs.
struct Design {
    std::u16string name{};
    int left = 0, top = 0, width = 0, height = 0;
    std::u16string caption{};  // caption of keys and labels, text of boxes and combos
    std::u16string tooltip{};
    Font font{};
    Colour fore_colour = default_colour;
    Colour back_colour = default_colour;
    int alignment = align_left;
    bool visible = true;
    bool enabled = true;
    bool value = false;          // option buttons: selected at design
    std::u16string tag{};
    std::u16string group{};        // option buttons: the container that makes their group
    std::u16string picture{};      // picture boxes: the name of the image the view shows
    int interval = 0;            // timers, milliseconds
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line shapes, pixels
    int border_width = 1;        // line shapes
    // Boxes: false where a paste (or a cut) changes nothing: output boxes, and lists
    // whose keys type nothing.
    bool accepts_paste = true;
    // Lists whose keys type nothing: Backspace, Delete and a paste there act where a
    // typed character goes (the keypad box), and the keys go with them; the list's own
    // text is never edited.
    bool edits_go_with_typing = false;
    // Number boxes: a paste is taken only when every character is one of these,
    // the characters the box's keys can type; empty: any text.
    std::u16string paste_only{};
    bool border = true;          // keys: false for a flat key, drawn without its raised edge
    bool operator==(const Design&) const = default;
};

// The one copy of a design row kept for the whole run: the elements of a
// control array that draw nothing (hundreds per window) share theirs.
const Design& keep_design(Design d);

struct FormDesign {
    std::u16string name{};
    std::u16string caption{};
    int left = 0, top = 0;        // twips, where a load without a position puts it
    int width = 0, height = 0;    // pixels
    ScaleUnit scale = ScaleUnit::pixels;
    bool key_preview = false;
    bool centred = false;         // centred on the screen at load
    bool in_taskbar = false;
    bool enabled = true;
    bool borderless = true;
    // Where the system puts a window shown without a position of its own
    // (a window manager cascades them); Left and Top follow where it went.
    bool placed_by_system = false;
    // A window that only stands for the program in the taskbar: never drawn
    // on the screen and never given the keyboard.
    bool taskbar_only = false;
    Colour back_colour = default_colour;
    std::u16string icon{};        // the name of the icon image the view shows, if any
    // The control that has the keyboard when the window is shown and nothing
    // has it yet, as the first box of a dialog has; none, or one out of
    // reach: the first Tab stop. A shown window never leaves the keys with
    // nobody while it has a control to give them to.
    std::u16string first_focus{};
    // The boxes the window's keypad writes into. While a control that types
    // nothing has the keys (a key, an option, an output box, a list whose keys
    // type nothing), a typed character goes to the one the user last clicked
    // or typed into (the first, until then), and the keys go with it; Tab
    // onto such a control routes typing there as a click on that box does.
    // None: typing reaches only the control that has the keys.
    std::vector<std::u16string> keypad_boxes{};
    // The key a close request of the window manager presses (the close box,
    // Alt+F4): the window's own way out. None: the request changes nothing.
    std::u16string close_key{};
    // Escape presses the close key too, as in a desktop message window.
    bool escape_closes = false;
};

}  // namespace platform
