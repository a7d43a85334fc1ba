#pragma once
// A form's drawing surface: a pen, and a picture of the form's size into which
// each line is drawn once. Nothing else keeps the lines, so a drawing costs
// the same memory and repaint however many lines came before it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/design.h"
#include "platform/picture.h"

namespace platform {

class Surface {
public:
    // The picture is width × height pixels, on the form's back colour; the pen
    // moves in the form's scale unit, `unit_pixels` pixels to the unit.
    Surface(int width, int height, double unit_pixels, Colour back);

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    Colour ForeColor() const { return colour_; }
    void set_ForeColor(Colour c) { colour_ = c; }
    // Places the pen; draws nothing.
    void set_pen(double x, double y) { x_ = x; y_ = y; }
    // A line from the pen to (x, y) in the fore colour; the pen moves there.
    void line_to(double x, double y);
    // Fills the picture with the back colour; the pen returns to the origin.
    void Cls();
    void reset();  // a fresh surface, as at load: no picture at all

    // What is drawn; null while nothing has been drawn since the load.
    const Picture* picture() const;
    // Changes with every line and clear.
    std::uint64_t revision() const { return revision_; }

private:
    void start_polyline(double x, double y);
    void draw_waiting(int caps);
    void take_back_end();

    double x_ = 0, y_ = 0;
    Colour colour_ = 0;  // the system's button-text colour: black
    const int width_, height_;
    const double unit_pixels_;
    const Colour back_;
    std::uint64_t revision_ = 0;
    std::unique_ptr<Picture> picture_;

    // The lines of one colour run, as polylines. Whether a segment ends its
    // polyline (and gets the end's cap) is known only when the next line
    // comes, so the latest waits; a look at the picture draws it as an end,
    // and a line that continues it takes that end back first.
    mutable PolylinePen pen_;
    bool in_run_ = false;
    std::uint32_t run_pixel_ = 0;
    Colour run_colour_ = 0;
    double at_x_ = 0, at_y_ = 0;  // where the polyline stands, in pixels
    bool begins_ = false;         // the next segment begins its polyline
    struct Segment {
        double x1, y1, x2, y2;
        int caps;
    };
    bool waiting_ = false;
    Segment latest_{};
    mutable bool drawn_as_end_ = false;
    mutable PolylinePen::State before_end_{};
    mutable std::vector<PolylinePen::Written> end_pixels_;
};

}  // namespace platform
