// The surface's picture against the lines drawn into it: every pixel lies within a pixel
// of a line of its colour, no stretch of a line is left out, and a polyline comes out as
// one 8-connected run of pixels however short its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/surface.h"
#include "support/connected_runs.h"
#include "support/lines_near.h"

namespace platform {
namespace {

using test::at;
using test::Segment;

constexpr int size = 667;
constexpr Colour back = 0xB7B7B7;
constexpr double twips = 1.0 / twips_per_pixel;
const std::uint32_t grey = Picture::pixel_of(back);
const Colour colours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};

// Lines in twips as the graph window draws them, kept in pixels beside the surface.
struct Lines {
    Surface surface{size, size, twips, back};
    std::vector<Segment> drawn;
    void set_colour(int c) { surface.set_ForeColor(colours[c]); }
    void line_to(double x, double y) {
        drawn.push_back({surface.CurrentX() * twips, surface.CurrentY() * twips, x * twips, y * twips,
                         Picture::pixel_of(surface.ForeColor())});
        surface.line_to(x, y);
    }
};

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
        const test::Misses away = test::away_from_lines(*picture, grey, l.drawn);
        EXPECT_EQ(away.count, 0) << "round " << round << ": pixels away from every line of their colour:" << away.first;
        const test::Misses left_out = test::left_out(*picture, grey, l.drawn);
        EXPECT_EQ(left_out.count, 0) << "round " << round << ": stretches of lines with no pixel near:" << left_out.first;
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

// Placing the pen starts a new polyline: a piece resumed beside the last one's end, or on
// the pixel before it, leaves that end's pixel drawn, which a polyline going on would take
// back.
TEST(Picture, APenPlacedAnewKeepsTheLastPiecesEnd) {
    const int resumed[][2] = {{20, 11}, {19, 9}, {19, 10}};
    for (const auto& [x, y] : resumed) {
        Surface surface{size, size, twips, back};
        surface.set_pen(10.5 / twips, 10.5 / twips);
        surface.line_to(20.5 / twips, 10.5 / twips);
        surface.set_pen((x + 0.5) / twips, (y + 0.5) / twips);
        surface.line_to((x + 0.5) / twips, (y + 10.5) / twips);
        ASSERT_NE(surface.picture(), nullptr);
        EXPECT_NE(at(*surface.picture(), 20, 10), grey) << "resumed at " << x << "," << y;
    }
}

// The 1-pixel pen: a line has one pixel in each column it crosses (each row, for a steep
// one), two at most where an end's own pixel lies beside it; the pixels of both ends are
// drawn, also where the line crosses into the end's pixel past the column's middle.
TEST(Picture, ALineIsOnePixelWide) {
    const Segment lines[] = {{10.3, 20.7, 400.9, 130.2, 0}, {600.5, 10.5, 20.5, 610.5, 0}, {5.2, 600.1, 650.8, 599.9, 0},
                             {333.3, 5.5, 301.1, 660.6, 0}, {100.0, 100.0, 300.0, 300.0, 0},
                             // short lines, whose end's pixel only the end itself draws
                             {10.0, 10.3, 11.9, 11.05, 0}, {10.3, 10.0, 11.05, 11.9, 0}, {11.1, 11.7, 10.4, 10.9, 0}};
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

// A line towards an end any distance beyond the picture, in any direction, runs the way
// that end lies: it is cut from its end inside, where nothing large cancels.
TEST(Picture, ALineTowardsAFarEndRunsWithinAPixelOfItsTrueLine) {
    constexpr int width = 64, height = 48;
    const double starts[][2] = {{10, 10}, {40.5, 30.25}, {0.5, 47.5}};
    const double directions[][2] = {{1, 0},  {1, 1},  {0, 1},    {-1, 1},   {-1, 0}, {-1, -1},
                                    {0, -1}, {1, -1}, {1, 0.3}, {-0.2, 1}, {3, -1}, {-1, -7}};
    for (const auto& start : starts)
        for (const auto& direction : directions)
            for (const int power : {3, 5, 10, 15, 16, 20, 50, 100, 200, 300}) {
                const double far = std::pow(10.0, power) / std::hypot(direction[0], direction[1]);
                const Segment towards{start[0], start[1], start[0] + far * direction[0], start[1] + far * direction[1],
                                      0xFF000000u};
                const Segment back_from{towards.x2, towards.y2, towards.x1, towards.y1, towards.colour};
                for (const Segment& s : {towards, back_from}) {
                    Picture p(width, height, back);
                    p.line(s.x1, s.y1, s.x2, s.y2, s.colour);
                    const test::Misses away = test::away_from_lines(p, grey, {s});
                    const test::Misses left_out = test::left_out(p, grey, {s});
                    EXPECT_EQ(away.count, 0) << "from (" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2
                                             << "): pixels away from the line:" << away.first;
                    EXPECT_EQ(left_out.count, 0) << "from (" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", "
                                                 << s.y2 << "): points with no pixel near:" << left_out.first;
                }
            }
    Picture p(width, height, back);
    p.line(10, 10, 1e20, 1e20, 0xFF000000u);
    EXPECT_NE(at(p, 47, 47), grey) << "down to the corner";
    EXPECT_EQ(at(p, 63, 0), grey);
}

}  // namespace
}  // namespace platform
