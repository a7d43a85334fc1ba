#pragma once
// A form's drawing as pixels, and the one way lines get into it: one pixel wide and
// unsmoothed. A polyline comes out as a 1-pixel pen draws it: one 8-connected run of
// pixels however short its lines, one pixel to a column where it is flatter than 45° and
// one to a row where it is steeper.
#include <cstdint>
#include <vector>

#include "platform/design.h"

namespace platform {

// The last two pixels of a polyline being drawn, carried from each of its lines to the
// next. A run of short lines steps from pixel to pixel as one long line would: where a
// new pixel touches the one before the last, the last is needed neither to join them nor
// to stay near the lines, so it is taken back and shows again what it covered.
class Stroke {
public:
    // The next line starts a new polyline.
    void lift() { pixels_ = 0; }

private:
    friend struct Picture;
    struct Pixel {
        int x = 0, y = 0;
    };
    int pixels_ = 0;  // how many of `before_` and `last_` the run holds
    Pixel before_, last_;
    std::uint32_t under_last_ = 0;  // what the last pixel covered
    std::uint32_t colour_ = 0;
};

// 0xFFRRGGBB, row by row: the layout the view shows without a copy.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Picture(int w, int h, Colour back);
    void fill(Colour c);
    static std::uint32_t pixel_of(Colour c);  // &H00BBGGRR -> 0xFFRRGGBB

    // The line from (x1, y1) to (x2, y2), in pixels: pixel (i, j) holds the points with
    // i <= x < i + 1 and j <= y < j + 1. The pixels holding both ends are drawn, and every
    // pixel drawn lies within one pixel of the line; what falls outside the picture is
    // left out. The first draws the line alone; the second goes on with the polyline of
    // `stroke`, whose next line may take back a pixel this one drew, its end's among
    // them. A line in another colour, or one that does not start where the last one
    // ended, begins the polyline anew.
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour);
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour, Stroke& stroke);

private:
    void trace(Stroke& stroke, int x, int y);
};

}  // namespace platform
