#pragma once
// Design values of forms and controls: one row per control, kept in a table next
// to each window class. Loading a form starts every control from its row.
#include <string>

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
    // The box that has the keyboard when the window is shown and no box has
    // it yet, as the first box of a dialog has; none: no box until the user
    // chooses one.
    std::u16string first_focus{};
};

}  // namespace platform
