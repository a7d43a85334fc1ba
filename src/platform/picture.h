#pragma once
// A form's drawing as pixels, and the one way lines get into it: one pixel
// wide and unsmoothed, as the desktop's raster painter strokes an open
// polyline with a square-capped pen (the view painted the drawing with it
// before the picture kept it, and the drawings must look as they did).
#include <climits>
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
};

// Draws the segments of polylines one after another. A segment joins the
// one before it: the painter leaves out a pixel drawn twice and fills a gap
// where the line turns, so its state goes from segment to segment.
class PolylinePen {
public:
    enum Caps { no_caps = 0, cap_begin = 1, cap_end = 2 };
    // Where the last segment ended; `none` where that is unknown (a new
    // polyline, or an end cut off at the picture's edge, which forgets x only).
    static constexpr int none = INT_MIN;
    struct State {
        int last_direction;
        bool last_axis_aligned;
        int last_x, last_y;
    };
    // One pixel written: where, and what it held (so a segment can be taken back).
    struct Written {
        std::size_t at;
        std::uint32_t before;
    };

    // A new run of one colour: the painter starts afresh.
    void new_run();
    // A new polyline within the run.
    void new_polyline() { s_.last_x = s_.last_y = none; }
    // The segment from (x1, y1) to (x2, y2), in pixels; `caps` says whether it
    // begins or ends its polyline. Each pixel written is added to `log` if given.
    void segment(Picture& p, double x1, double y1, double x2, double y2, int caps, std::uint32_t colour,
                 std::vector<Written>* log = nullptr);
    const State& state() const { return s_; }
    void set_state(const State& s) { s_ = s; }

private:
    State s_{};
};

}  // namespace platform
