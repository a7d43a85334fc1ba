#pragma once
// A form's drawing as pixels, and the one way lines get into it: one pixel wide and
// unsmoothed. A line runs from the pixel that holds its start to the pixel that holds its
// end, both drawn, so a line that goes on from where the last one ended starts on the
// pixel that one ended on: a polyline comes out as one 8-connected run of pixels, however
// short its lines.
#include <cstdint>
#include <vector>

#include "platform/design.h"

namespace platform {

// 0xFFRRGGBB, row by row: the layout the view shows without a copy.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Picture(int w, int h, Colour back);
    void fill(Colour c);
    static std::uint32_t pixel_of(Colour c);  // &H00BBGGRR -> 0xFFRRGGBB

    // The line from (x1, y1) to (x2, y2), in pixels: pixel (i, j) holds the points with
    // i <= x < i + 1 and j <= y < j + 1. Every pixel drawn lies within one pixel of the
    // line; what falls outside the picture is left out.
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour);
};

}  // namespace platform
