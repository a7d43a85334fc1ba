#include "platform/surface.h"

namespace platform {

Surface::Surface(int width, int height, double unit_pixels, Colour back)
    : width_(width),
      height_(height),
      unit_pixels_(unit_pixels),
      // A form without a colour of its own shows the system's button face.
      back_(back == default_colour ? rgb(240, 240, 240) : back) {}

void Surface::line_to(double x, double y) {
    const double ax = x_ * unit_pixels_, ay = y_ * unit_pixels_;
    const double bx = x * unit_pixels_, by = y * unit_pixels_;
    x_ = x;
    y_ = y;
    ++revision_;
    if (!picture_) picture_ = std::make_unique<Picture>(width_, height_, back_);
    if (ax == bx && ay == by) return;  // no length: nothing drawn
    picture_->line(ax, ay, bx, by, Picture::pixel_of(colour_), stroke_);
}

void Surface::Cls() {
    if (picture_) picture_->fill(back_);
    stroke_.lift();
    x_ = 0;
    y_ = 0;
    ++revision_;
}

void Surface::reset() {
    picture_.reset();
    stroke_.lift();
    x_ = 0;
    y_ = 0;
    colour_ = 0;
    ++revision_;
}

}  // namespace platform
