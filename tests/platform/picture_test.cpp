// The surface's picture against the lines drawn into it: every pixel lies within a pixel
// of a line of its colour, no stretch of a line is left out, and a polyline comes out as
// one 8-connected run of pixels however short its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "platform/surface.h"
#include "support/connected_runs.h"

namespace platform {
namespace {

constexpr int size = 667;
constexpr Colour back = 0xB7B7B7;
constexpr double twips = 1.0 / twips_per_pixel;
const std::uint32_t grey = Picture::pixel_of(back);

struct Segment {
    double x1, y1, x2, y2;  // pixels
    int colour;             // index into `colours`
};
const Colour colours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};

double distance(double px, double py, const Segment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// Lines in twips as the graph window draws them, kept in pixels beside the surface.
struct Lines {
    Surface surface{size, size, twips, back};
    std::vector<Segment> drawn;
    int colour = 0;
    void set_colour(int c) {
        colour = c;
        surface.set_ForeColor(colours[c]);
    }
    void line_to(double x, double y) {
        drawn.push_back({surface.CurrentX() * twips, surface.CurrentY() * twips, x * twips, y * twips, colour});
        surface.line_to(x, y);
    }
    // For each pixel, the colours of the lines whose distance from its centre is at most 1.
    std::vector<unsigned> near_lines() const {
        std::vector<unsigned> near(static_cast<std::size_t>(size * size), 0);
        for (const Segment& s : drawn) {
            const bool steep = std::fabs(s.y2 - s.y1) > std::fabs(s.x2 - s.x1);
            const double a1 = std::max(-2.0, std::min(steep ? s.y1 : s.x1, steep ? s.y2 : s.x2));
            const double a2 = std::min(size + 2.0, std::max(steep ? s.y1 : s.x1, steep ? s.y2 : s.x2));
            for (double a = std::floor(a1) - 1; a <= a2 + 1; ++a) {
                if (a < 0 || a >= size) continue;
                // where the line crosses the middle of this column (or row)
                const double da = steep ? s.y2 - s.y1 : s.x2 - s.x1, db = steep ? s.x2 - s.x1 : s.y2 - s.y1;
                const double t = da == 0 ? 0 : std::clamp((a + 0.5 - (steep ? s.y1 : s.x1)) / da, 0.0, 1.0);
                const double b = (steep ? s.x1 : s.y1) + t * db;
                for (double c = std::floor(b) - 3; c <= b + 3; ++c) {
                    if (c < 0 || c >= size) continue;
                    const double x = steep ? c : a, y = steep ? a : c;
                    if (distance(x + 0.5, y + 0.5, s) <= 1)
                        near[static_cast<std::size_t>(y * size + x)] |= 1u << s.colour;
                }
            }
        }
        return near;
    }
};

std::uint32_t at(const Picture& p, int x, int y) { return p.pixels[static_cast<std::size_t>(y * p.width + x)]; }

// The graph window's kind of drawing: polylines of sub-pixel to long steps, long jumps
// and turns, pens placed anew, colours changed, and a look at the picture now and then.
TEST(Picture, RandomPolylinesLieWithinAPixelOfTheirLinesAndLeaveNoneOut) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> anywhere(-300, size * 15 + 300);
    std::uniform_real_distribution<double> step(-1, 1);
    std::uniform_int_distribution<int> choice(0, 99);
    for (int round = 0; round < 40; ++round) {
        Lines l;
        l.surface.set_pen(anywhere(rng), anywhere(rng));
        double scale = 1;
        for (int n = 0; n < 3000; ++n) {
            const int c = choice(rng);
            if (c < 2) l.set_colour(choice(rng) % 4);
            if (c < 5) l.surface.set_pen(anywhere(rng), anywhere(rng));
            if (c == 5) scale = std::pow(10.0, choice(rng) % 6 - 2);  // a hundredth of a pixel to long steps
            if (c == 6) (void)l.surface.picture();
            const double x = c == 7 ? l.surface.CurrentX() : l.surface.CurrentX() + step(rng) * 15 * scale;
            const double y = c == 8 ? l.surface.CurrentY() : l.surface.CurrentY() + step(rng) * 15 * scale;
            l.line_to(x, y);
        }
        const Picture* picture = l.surface.picture();
        ASSERT_NE(picture, nullptr);
        const std::vector<unsigned> near = l.near_lines();
        int stray = 0, left_out = 0;
        std::ostringstream first;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::uint32_t p = at(*picture, x, y);
                if (p == grey) continue;
                unsigned colour_bits = 0;
                for (unsigned k = 0; k < 4; ++k)
                    if (Picture::pixel_of(colours[k]) == p) colour_bits |= 1u << k;
                if (!(near[static_cast<std::size_t>(y * size + x)] & colour_bits) && ++stray <= 5)
                    first << " (" << x << ", " << y << ")";
            }
        // Every quarter pixel of every line has a pixel drawn next to it.
        for (const Segment& s : l.drawn) {
            const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            if (s.x1 == s.x2 && s.y1 == s.y2) continue;
            for (double d = 0; d <= length && d < 4 * size; d += 0.25) {
                const double x = s.x1 + (s.x2 - s.x1) * d / length, y = s.y1 + (s.y2 - s.y1) * d / length;
                const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
                if (px < 1 || py < 1 || px >= size - 1 || py >= size - 1) continue;
                bool drawn = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) drawn = drawn || at(*picture, px + dx, py + dy) != grey;
                left_out += !drawn;
            }
        }
        EXPECT_EQ(stray, 0) << "round " << round << ": pixels away from every line of their colour:" << first.str();
        EXPECT_EQ(left_out, 0) << "round " << round << ": stretches of lines with no pixel near";
    }
}

TEST(Picture, APolylineIsOneRunOfPixelsHoweverShortItsLines) {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> choice(0, 99);
    const double inside = (size - 40) * 15.0;
    for (int round = 0; round < 30; ++round) {
        Surface surface{size, size, twips, back};
        surface.set_ForeColor(colours[round % 4]);
        surface.set_pen(300 + (inside - 300) * (unit(rng) + 1) / 2, 300 + (inside - 300) * (unit(rng) + 1) / 2);
        double scale = 0.01;  // pixels per step, sub-pixel most of the time
        const double heading = unit(rng) * 3.2;
        for (int n = 0; n < 3000; ++n) {
            if (choice(rng) < 3) scale = std::pow(10.0, choice(rng) % 5 - 3);
            // a random walk with a drift, as a curve goes, that stays inside the picture
            const double dx = (std::cos(heading) + unit(rng)) * scale * 15, dy = (std::sin(heading) + unit(rng)) * scale * 15;
            const double x = std::clamp(surface.CurrentX() + dx, 300.0, inside);
            const double y = std::clamp(surface.CurrentY() + dy, 300.0, inside);
            surface.line_to(x, y);
        }
        ASSERT_NE(surface.picture(), nullptr);
        EXPECT_EQ(test::pieces(*surface.picture(), grey), 1) << "round " << round;
    }
}

// The 1-pixel pen: a line has one pixel in each column it crosses (each row, for a steep
// one), two at most where an end's own pixel lies beside it.
TEST(Picture, ALineIsOnePixelWide) {
    const Segment lines[] = {{10.3, 20.7, 400.9, 130.2, 0}, {600.5, 10.5, 20.5, 610.5, 0}, {5.2, 600.1, 650.8, 599.9, 0},
                             {333.3, 5.5, 301.1, 660.6, 0}, {100.0, 100.0, 300.0, 300.0, 0}};
    for (const Segment& s : lines) {
        Picture p(size, size, back);
        p.line(s.x1, s.y1, s.x2, s.y2, 0xFF000000u);
        const bool steep = std::fabs(s.y2 - s.y1) > std::fabs(s.x2 - s.x1);
        const int first = static_cast<int>(std::floor(steep ? std::min(s.y1, s.y2) : std::min(s.x1, s.x2)));
        const int last = static_cast<int>(std::floor(steep ? std::max(s.y1, s.y2) : std::max(s.x1, s.x2)));
        for (int a = 0; a < size; ++a) {
            int count = 0;
            for (int b = 0; b < size; ++b) count += (steep ? at(p, b, a) : at(p, a, b)) != grey;
            const int expected_most = a < first || a > last ? 0 : a == first || a == last ? 2 : 1;
            EXPECT_LE(count, expected_most) << s.x1 << "," << s.y1 << " at " << a;
            if (a > first && a < last) {
                EXPECT_EQ(count, 1) << s.x1 << "," << s.y1 << " at " << a;
            }
        }
        EXPECT_NE(at(p, static_cast<int>(s.x1), static_cast<int>(s.y1)), grey) << "the pixel of each end";
        EXPECT_NE(at(p, static_cast<int>(s.x2), static_cast<int>(s.y2)), grey);
    }
}

}  // namespace
}  // namespace platform
