#include "platform/surface.h"

namespace platform {

void Surface::line_to(double x, double y) {
    ops_.push_back({DrawOp::line, x_, y_, x, y, colour_});
    x_ = x;
    y_ = y;
}

void Surface::point(double x, double y) {
    ops_.push_back({DrawOp::point, x, y, x, y, colour_});
    x_ = x;
    y_ = y;
}

void Surface::Cls() {
    ops_.clear();
    x_ = 0;
    y_ = 0;
}

void Surface::reset() {
    std::vector<DrawOp>().swap(ops_);
    x_ = 0;
    y_ = 0;
    colour_ = 0;
}

}  // namespace platform
