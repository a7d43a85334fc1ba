#include "platform/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

enum Direction {
    top_to_bottom = 1,
    bottom_to_top = 2,
    left_to_right = 4,
    right_to_left = 8,
    vertical = top_to_bottom | bottom_to_top,
    horizontal = left_to_right | right_to_left,
};

// Ends are placed in 1/64 pixel (cut towards zero), slopes in 1/65536.
int in_64ths(double v) { return static_cast<int>(v * 64.); }
std::int64_t slope(std::int64_t across, std::int64_t along) { return (across << 16) / along; }

int swap_caps(int caps) {
    return ((caps & PolylinePen::cap_begin) << 1) | ((caps & PolylinePen::cap_end) >> 1);
}

// Cuts the segment along one axis (a) to [lo, hi], moving the other (b) with
// it; false when nothing is left. An end cut off leaves no pixel to join.
bool cut_along(double& a1, double& b1, double& a2, double& b2, double lo, double hi, bool& end_cut) {
    if (a1 < lo) {
        if (a2 <= lo) return false;
        b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
        a1 = lo;
    } else if (a1 > hi) {
        if (a2 >= hi) return false;
        b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
        a1 = hi;
    }
    if (a2 < lo) {
        end_cut = true;
        b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
        a2 = lo;
    } else if (a2 > hi) {
        end_cut = true;
        b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
        a2 = hi;
    }
    return true;
}

// Cuts the segment to the picture and a pixel round it, where the painter cut
// it, first along x, then along y.
bool cut_to(const Picture& p, double& x1, double& y1, double& x2, double& y2, bool& end_cut) {
    return cut_along(x1, y1, x2, y2, -1, p.width + 1, end_cut) &&
           cut_along(y1, x1, y2, x2, -1, p.height + 1, end_cut);
}

}  // namespace

Picture::Picture(int w, int h, Colour back)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), pixel_of(back)) {}

void Picture::fill(Colour c) { std::fill(pixels.begin(), pixels.end(), pixel_of(c)); }

std::uint32_t Picture::pixel_of(Colour c) {
    const std::uint32_t bgr = static_cast<std::uint32_t>(c) & 0xFFFFFF;
    return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16);
}

void PolylinePen::new_run() { s_ = {0, false, none, none}; }

void PolylinePen::segment(Picture& p, double x1, double y1, double x2, double y2, int caps, std::uint32_t colour,
                          std::vector<Written>* log) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    bool end_cut = false;
    const bool left = cut_to(p, x1, y1, x2, y2, end_cut);
    if (!left || end_cut) s_.last_x = none;
    // Ends far beyond a double's range come back from the cut as no number.
    if (!left || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const int X1 = in_64ths(x1), Y1 = in_64ths(y1), X2 = in_64ths(x2), Y2 = in_64ths(y2);
    // One pixel per step along the longer axis (a), the other (b) following the slope.
    const bool steep = std::abs(X2 - X1) < std::abs(Y2 - Y1);
    int a1 = steep ? Y1 : X1, a2 = steep ? Y2 : X2;
    int b1 = steep ? X1 : Y1, b2 = steep ? X2 : Y2;
    if (a1 == a2) return;  // no length: nothing drawn, nothing changes
    int direction = steep ? top_to_bottom : left_to_right;
    const bool reversed = a1 > a2;
    if (reversed) {
        std::swap(a1, a2);
        std::swap(b1, b2);
        caps = swap_caps(caps);
        direction = steep ? bottom_to_top : right_to_left;
    }
    const std::int64_t step = slope(b2 - b1, a2 - a1);
    std::int64_t b = static_cast<std::int64_t>(b1) << 10;
    // Turning straight back, the joint is capped.
    if ((s_.last_direction ^ (steep ? vertical : horizontal)) == direction) caps |= reversed ? cap_end : cap_begin;
    if (caps & cap_begin) {
        a1 -= 32;
        b -= step >> 1;
    }
    if (caps & cap_end) a2 += 32;
    std::int64_t a = (a1 + 32) >> 6;
    std::int64_t a_end = (a2 + 32) >> 6;
    // A cap that took the start back onto the pixel the last segment ended on is undone.
    if ((caps & cap_begin) && (steep ? s_.last_y : s_.last_x) == a + 1) ++a;
    if (a == a_end) return;
    b += (((a << 6) + (step > 0 ? 32 : 0) - a1) * step) >> 6;

    const auto pixel = [steep](std::int64_t along, std::int64_t across) {
        return steep ? std::pair{static_cast<int>(across), static_cast<int>(along)}
                     : std::pair{static_cast<int>(along), static_cast<int>(across)};
    };
    auto first = pixel(a, b >> 16);
    auto last = pixel(a_end - 1, (b + (a_end - a - 1) * step) >> 16);
    if (reversed) std::swap(first, last);
    const bool axis_aligned = std::abs(step) < (1 << 14);
    if (s_.last_x != none) {
        const int lx = s_.last_x, ly = s_.last_y;
        if (first == std::pair{lx, ly}) {
            // The joint is drawn already.
            if (reversed) {
                --a_end;
            } else {
                ++a;
                b += step;
            }
        } else if (s_.last_direction != direction &&
                   ((axis_aligned && s_.last_axis_aligned && lx != first.first && ly != first.second) ||
                    std::abs(lx - first.first) > 1 || std::abs(ly - first.second) > 1)) {
            // The turn would leave a gap: one pixel more.
            if (reversed) {
                ++a_end;
            } else {
                --a;
                b -= step;
            }
        } else if (s_.last_direction == direction && std::abs(lx - first.first) <= 1 &&
                   std::abs(ly - first.second) > 1) {
            // Going on the same way after a jump: the line is moved half a step.
            b += step >> 1;
            const int across = static_cast<int>((reversed ? b : b + (a_end - a - 1) * step) >> 16);
            (steep ? last.first : last.second) = across;
        }
    }
    s_.last_direction = direction;
    s_.last_axis_aligned = axis_aligned;
    do {
        const auto [x, y] = pixel(a, b >> 16);
        if (x >= 0 && x < p.width && y >= 0 && y < p.height) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                                   static_cast<std::size_t>(x);
            if (log) log->push_back({at, p.pixels[at]});
            p.pixels[at] = colour;
        }
        b += step;
    } while (++a < a_end);
    s_.last_x = last.first;
    s_.last_y = last.second;
}

}  // namespace platform
