#pragma once
// A form's drawing surface: a pen and what has been drawn, kept as a display
// list in the form's scale unit for the view to paint.
#include <vector>

#include "platform/design.h"

namespace platform {

struct DrawOp {
    enum Kind { line, point } kind;
    double x1, y1, x2, y2;
    Colour colour;
};

class Surface {
public:
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    Colour ForeColor() const { return colour_; }
    void set_ForeColor(Colour c) { colour_ = c; }
    // Places the pen; draws nothing.
    void set_pen(double x, double y) { x_ = x; y_ = y; }
    // A line from the pen to (x, y) in the fore colour; the pen moves there.
    void line_to(double x, double y);
    void point(double x, double y);
    // Forgets everything drawn; the pen returns to the origin.
    void Cls();
    const std::vector<DrawOp>& ops() const { return ops_; }
    void reset();  // a fresh surface, as at load

private:
    double x_ = 0, y_ = 0;
    Colour colour_ = 0;  // the system's button-text colour: black
    std::vector<DrawOp> ops_;
};

}  // namespace platform
