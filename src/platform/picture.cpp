#include "platform/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Cuts the segment along one axis (a) to [lo, hi], moving the other (b) with it; false
// when nothing is left.
bool cut_along(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
    for (int end = 0; end < 2; ++end) {
        double& a = end == 0 ? a1 : a2;
        double& b = end == 0 ? b1 : b2;
        const double other_a = end == 0 ? a2 : a1, other_b = end == 0 ? b2 : b1;
        const double edge = a < lo ? lo : a > hi ? hi : a;
        if (edge == a) continue;
        if ((a < lo && other_a <= lo) || (a > hi && other_a >= hi)) return false;
        // From the other end: where that one lies inside, nothing large cancels however
        // far away this one lies.
        b = other_b + (b - other_b) / (a - other_a) * (edge - other_a);
        a = edge;
    }
    return true;
}

// Cuts the segment to the picture and a pixel round it, first along x, then along y: an
// end cut off lies outside the picture, so the pixels inside stay as they were, and a
// line costs at most a picture's width or height of pixels however long it is.
bool cut_to(const Picture& p, double& x1, double& y1, double& x2, double& y2) {
    return cut_along(x1, y1, x2, y2, -1, p.width + 1) && cut_along(y1, x1, y2, x2, -1, p.height + 1);
}

bool finite(double x1, double y1, double x2, double y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

}  // namespace

Picture::Picture(int w, int h, Colour back)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), pixel_of(back)) {}

void Picture::fill(Colour c) { std::fill(pixels.begin(), pixels.end(), pixel_of(c)); }

std::uint32_t Picture::pixel_of(Colour c) {
    const std::uint32_t bgr = static_cast<std::uint32_t>(c) & 0xFFFFFF;
    return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16);
}

void Picture::line(double x1, double y1, double x2, double y2, std::uint32_t colour) {
    Stroke alone;
    line(x1, y1, x2, y2, colour, alone);
}

void Picture::line(double x1, double y1, double x2, double y2, std::uint32_t colour, Stroke& stroke) {
    // A line wholly inside needs no cut. Ends far beyond a double's range come back from
    // the cut as no number.
    const bool inside = x1 >= 0 && y1 >= 0 && x2 >= 0 && y2 >= 0 && x1 < width && x2 < width && y1 < height &&
                        y2 < height;
    if (!inside && (!finite(x1, y1, x2, y2) || !cut_to(*this, x1, y1, x2, y2) || !finite(x1, y1, x2, y2))) {
        stroke.lift();
        return;
    }
    if (stroke.colour_ != colour) {
        stroke.lift();
        stroke.colour_ = colour;
    }
    // floor, cheaply: the cut keeps every coordinate within a pixel of the picture
    const auto pixel = [](double v) {
        const int i = static_cast<int>(v);
        return i - (v < i);
    };
    // From the pixel holding the start, one pixel in each column (each row, for a steep
    // line) along the longer axis a, where the line passes nearest the column's middle,
    // to the pixel holding the end; the other axis b moves at most one pixel per step.
    trace(stroke, pixel(x1), pixel(y1));
    const bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    const double a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
    const double b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
    const int first = pixel(a1), last = pixel(a2);
    if (first != last) {
        const double low = std::min(a1, a2), high = std::max(a1, a2);
        const double slope = (b2 - b1) / (a2 - a1);
        const int step = first < last ? 1 : -1;
        int b_before = pixel(b1);
        for (int a = first;; a += step) {
            const double at = std::clamp(a + 0.5, low, high);
            // Rounding never lets the run skip a pixel across.
            const int b = std::clamp(pixel(b1 + (at - a1) * slope), b_before - 1, b_before + 1);
            steep ? trace(stroke, b, a) : trace(stroke, a, b);
            b_before = b;
            if (a == last) break;
        }
    }
    trace(stroke, pixel(x2), pixel(y2));
}

void Picture::trace(Stroke& s, int x, int y) {
    const auto touches = [x, y](Stroke::Pixel p) { return std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1; };
    if (s.pixels_ > 0 && s.last_.x == x && s.last_.y == y) return;
    // Only the picture's pixels make a run: a line that leaves it starts a new one where
    // it comes back, as does a line cut at its start.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        s.lift();
        return;
    }
    if (s.pixels_ > 0 && !touches(s.last_)) s.lift();
    const auto at = [this](int px, int py) -> std::uint32_t& {
        return pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
    };
    if (s.pixels_ == 2 && touches(s.before_)) {
        at(s.last_.x, s.last_.y) = s.under_last_;
        if (s.before_.x == x && s.before_.y == y) {  // back where it was: nothing new to draw
            s.last_ = s.before_;
            s.pixels_ = 1;
            return;
        }
    } else {
        if (s.pixels_ > 0) s.before_ = s.last_;
        s.pixels_ = std::min(s.pixels_ + 1, 2);
    }
    s.last_ = {x, y};
    s.under_last_ = at(x, y);
    at(x, y) = s.colour_;
}

}  // namespace platform
