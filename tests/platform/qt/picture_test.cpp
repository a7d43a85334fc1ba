// The surface's picture against the pixels Qt's painter gives the same lines:
// a drawing must look as it did when the view painted it itself.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/surface.h"
#include "support/painted_lines.h"

namespace platform {
namespace {

constexpr int size = 667;
constexpr Colour back = 0xB7B7B7;
constexpr double twips = 1.0 / twips_per_pixel;

std::string where(const test::Differences& d) {
    std::ostringstream s;
    s << d.count << " pixels differ, first:";
    for (const QPoint& p : d.first) s << " (" << p.x() << ", " << p.y() << ")";
    return s.str();
}

// Lines in twips as the graph window draws them: polylines of short steps,
// some long jumps and turns, pens placed anew, colours changed.
struct Lines {
    Surface surface{size, size, twips, back};
    test::PaintedLines painted{twips};
    void line_to(double x, double y) {
        painted.line(surface.ForeColor(), surface.CurrentX(), surface.CurrentY(), x, y);
        surface.line_to(x, y);
    }
};

TEST(Picture, RandomPolylinesLookAsQtPaintsThem) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> anywhere(-300, size * 15 + 300);
    std::uniform_real_distribution<double> step(-1, 1);
    std::uniform_int_distribution<int> choice(0, 99);
    const Colour colours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
    for (int round = 0; round < 40; ++round) {
        Lines l;
        l.surface.set_pen(anywhere(rng), anywhere(rng));
        double scale = 1;
        for (int n = 0; n < 3000; ++n) {
            const int c = choice(rng);
            if (c < 2) l.surface.set_ForeColor(colours[choice(rng) % 4]);
            if (c < 5) l.surface.set_pen(anywhere(rng), anywhere(rng));
            if (c == 5) scale = std::pow(10.0, choice(rng) % 5 - 1);  // sub-pixel to long steps
            if (c == 6) {
                (void)l.surface.picture();  // a look at the picture in the middle of a polyline
            }
            const double x = c == 7 ? l.surface.CurrentX() : l.surface.CurrentX() + step(rng) * 15 * scale;
            const double y = c == 8 ? l.surface.CurrentY() : l.surface.CurrentY() + step(rng) * 15 * scale;
            l.line_to(x, y);
        }
        const Picture* picture = l.surface.picture();
        ASSERT_NE(picture, nullptr);
        const test::Differences d = test::differences(*picture, l.painted.image(size, size, back));
        EXPECT_EQ(d.count, 0) << "round " << round << ": " << where(d);
    }
}

}  // namespace
}  // namespace platform
