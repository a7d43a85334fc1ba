#pragma once
// Lines, in pixels, beside the picture drawn from them: whether every pixel drawn lies
// within a pixel of a line of its colour, and every stretch of every line has a pixel
// drawn next to it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace platform::test {

struct Segment {
    double x1, y1, x2, y2;  // pixels
    std::uint32_t colour;   // as the picture holds it
};

// The same line measured from its end nearer the picture: from a far end, large terms
// would cancel.
inline Segment from_nearer_end(const Segment& s) {
    const auto reach = [](double x, double y) { return std::max(std::fabs(x), std::fabs(y)); };
    return reach(s.x1, s.y1) <= reach(s.x2, s.y2) ? s : Segment{s.x2, s.y2, s.x1, s.y1, s.colour};
}

// From a point to a line, however far away its ends lie.
inline double distance(double px, double py, const Segment& line) {
    const Segment s = from_nearer_end(line);
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(px - s.x1, py - s.y1);
    const double ux = dx / length, uy = dy / length;
    const double along = std::clamp((px - s.x1) * ux + (py - s.y1) * uy, 0.0, length);
    return std::hypot(px - s.x1 - along * ux, py - s.y1 - along * uy);
}

inline std::uint32_t at(const Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
}

// How many pixels, and the first few, break the rule.
struct Misses {
    int count = 0;
    std::string first;
    void add(double x, double y) {
        if (++count > 5) return;
        std::ostringstream o;
        o << " (" << x << ", " << y << ")";
        first += o.str();
    }
};

// Pixels drawn over `back` whose centre lies more than a pixel from every line of their colour.
inline Misses away_from_lines(const Picture& p, std::uint32_t back, const std::vector<Segment>& lines) {
    // For each pixel, the colours (as bits of their place in `colours`) of the lines near it.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint32_t> near(p.pixels.size(), 0);
    for (const Segment& line : lines) {
        const Segment s = from_nearer_end(line);
        const auto found = std::find(colours.begin(), colours.end(), s.colour);
        const auto bit = 1u << (found - colours.begin());
        if (found == colours.end()) colours.push_back(s.colour);
        const bool steep = std::fabs(s.y2 - s.y1) > std::fabs(s.x2 - s.x1);
        const double a1 = steep ? s.y1 : s.x1, a2 = steep ? s.y2 : s.x2, b1 = steep ? s.x1 : s.y1;
        const double da = a2 - a1, db = (steep ? s.x2 : s.y2) - b1;
        const int size_a = steep ? p.height : p.width, size_b = steep ? p.width : p.height;
        const double from = std::max(-2.0, std::min(a1, a2)), to = std::min(size_a + 2.0, std::max(a1, a2));
        for (double a = std::floor(from) - 1; a <= to + 1; ++a) {
            if (a < 0 || a >= size_a) continue;
            // where the line crosses the middle of this column (or row)
            const double t = da == 0 ? 0 : std::clamp((a + 0.5 - a1) / da, 0.0, 1.0);
            const double b = b1 + t * db;
            for (double c = std::floor(b) - 3; c <= b + 3; ++c) {
                if (c < 0 || c >= size_b) continue;
                const double x = steep ? c : a, y = steep ? a : c;
                if (distance(x + 0.5, y + 0.5, s) <= 1)
                    near[static_cast<std::size_t>(y * p.width + x)] |= bit;
            }
        }
    }
    Misses m;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t pixel = at(p, x, y);
            if (pixel == back) continue;
            const auto found = std::find(colours.begin(), colours.end(), pixel);
            const std::uint32_t bit = found == colours.end() ? 0 : 1u << (found - colours.begin());
            if (!(near[static_cast<std::size_t>(y * p.width + x)] & bit)) m.add(x, y);
        }
    return m;
}

// Points every quarter pixel along the lines, inside the picture, with no pixel drawn in
// their own pixel or the eight round it.
inline Misses left_out(const Picture& p, std::uint32_t back, const std::vector<Segment>& lines) {
    Misses m;
    for (const Segment& line : lines) {
        const Segment s = from_nearer_end(line);
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (length == 0) continue;
        for (double d = 0; d <= length && d < 4 * (p.width + p.height); d += 0.25) {
            const double x = s.x1 + (s.x2 - s.x1) * d / length, y = s.y1 + (s.y2 - s.y1) * d / length;
            const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
            if (px < 1 || py < 1 || px >= p.width - 1 || py >= p.height - 1) continue;
            bool drawn = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) drawn = drawn || at(p, px + dx, py + dy) != back;
            if (!drawn) m.add(x, y);
        }
    }
    return m;
}

}  // namespace platform::test
