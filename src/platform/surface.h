#pragma once
// A form's drawing surface: a pen, and a picture of the form's size into which
// each line is drawn once. Nothing else keeps the lines, so a drawing costs
// the same memory and repaint however many lines came before it.
#include <cstdint>
#include <memory>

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
    // Places the pen; draws nothing. The next line starts a new polyline.
    void set_pen(double x, double y) {
        x_ = x;
        y_ = y;
        stroke_.lift();
    }
    // A line from the pen to (x, y) in the fore colour; the pen moves there. Lines drawn
    // one after another, with no pen placed between them, are one polyline.
    void line_to(double x, double y);
    // Fills the picture with the back colour; the pen returns to the origin.
    void Cls();
    void reset();  // a fresh surface, as at load: no picture at all

    // What is drawn; null while nothing has been drawn since the load.
    const Picture* picture() const { return picture_.get(); }
    // Changes with every line and clear.
    std::uint64_t revision() const { return revision_; }

private:
    double x_ = 0, y_ = 0;
    Colour colour_ = 0;  // the system's button-text colour: black
    const int width_, height_;
    const double unit_pixels_;
    const Colour back_;
    std::uint64_t revision_ = 0;
    std::unique_ptr<Picture> picture_;
    Stroke stroke_;
};

}  // namespace platform
