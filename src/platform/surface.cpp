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
    if (!in_run_ || colour_ != run_colour_) {
        draw_waiting(PolylinePen::cap_end);
        pen_.new_run();
        in_run_ = true;
        run_colour_ = colour_;
        run_pixel_ = Picture::pixel_of(colour_);
        start_polyline(ax, ay);
    } else if (ax != at_x_ || ay != at_y_) {
        draw_waiting(PolylinePen::cap_end);
        start_polyline(ax, ay);
    }
    if (bx == at_x_ && by == at_y_) return;  // no length: no segment at all
    draw_waiting(PolylinePen::no_caps);
    latest_ = {at_x_, at_y_, bx, by, begins_ ? PolylinePen::cap_begin : PolylinePen::no_caps};
    waiting_ = true;
    begins_ = false;
    at_x_ = bx;
    at_y_ = by;
}

void Surface::start_polyline(double x, double y) {
    pen_.new_polyline();
    at_x_ = x;
    at_y_ = y;
    begins_ = true;
}

void Surface::draw_waiting(int caps) {
    if (!waiting_) return;
    waiting_ = false;
    if (drawn_as_end_ && caps == PolylinePen::cap_end) {
        drawn_as_end_ = false;  // it is drawn so already
        return;
    }
    take_back_end();
    pen_.segment(*picture_, latest_.x1, latest_.y1, latest_.x2, latest_.y2, latest_.caps | caps, run_pixel_);
}

void Surface::take_back_end() {
    if (!drawn_as_end_) return;
    drawn_as_end_ = false;
    for (auto it = end_pixels_.rbegin(); it != end_pixels_.rend(); ++it) picture_->pixels[it->at] = it->before;
    pen_.set_state(before_end_);
}

const Picture* Surface::picture() const {
    if (waiting_ && !drawn_as_end_) {
        before_end_ = pen_.state();
        end_pixels_.clear();
        pen_.segment(*picture_, latest_.x1, latest_.y1, latest_.x2, latest_.y2,
                     latest_.caps | PolylinePen::cap_end, run_pixel_, &end_pixels_);
        drawn_as_end_ = true;
    }
    return picture_.get();
}

void Surface::Cls() {
    if (picture_) picture_->fill(back_);
    waiting_ = false;
    drawn_as_end_ = false;
    in_run_ = false;
    x_ = 0;
    y_ = 0;
    ++revision_;
}

void Surface::reset() {
    picture_.reset();
    std::vector<PolylinePen::Written>().swap(end_pixels_);
    waiting_ = false;
    drawn_as_end_ = false;
    in_run_ = false;
    x_ = 0;
    y_ = 0;
    colour_ = 0;
    ++revision_;
}

}  // namespace platform
