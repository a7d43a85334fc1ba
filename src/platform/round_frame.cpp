/*
 * Moves a borderless round window with the left mouse button and closes it in one of two ways.
 * drag_press records the press point in the window's DragState, each drag_move turns the pointer's
 * offset from that point into a new window position in twips, and drag_release ends the drag.
 * RoundWindow's mouse handlers call these three in that order. make_round cuts the window, and
 * optionally a picture first, to elliptic regions.
 */
#include "platform/round_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"

namespace platform {

namespace {
// Far beyond any screen, yet a window's position plus its size still fits an int.
constexpr double position_limit = 1e9;

// Clamping before rounding keeps the cast to int in range for huge offsets; a sum such as 3e9
// becomes 1000000000.
int clamped_position(double twips) {
    return static_cast<int>(std::nearbyint(std::clamp(twips, -position_limit, position_limit)));
}
}  // namespace

std::int16_t press_coordinate(double v) {
    // The press lies on the window, so the clamp only guards odd input.
    if (!std::isfinite(v)) return 0;
    // Clamped to the int16 range before the cast, so 40000.7 gives 32767 instead of an
    // out-of-range conversion. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    return static_cast<std::int16_t>(r);
}

void drag_press(DragState& s, int button, double x, double y) {
    if (button != button_left) return;
    if (!std::isfinite(x) || !std::isfinite(y)) return;  // no press point, no drag
    s.przeciaganie = true;
    s.mysz_x = press_coordinate(x);
    s.mysz_y = press_coordinate(y);
}

std::optional<WindowPosition> drag_move(const DragState& s, WindowPosition now, double x, double y,
                                        int twips_per_unit) {
    if (!s.przeciaganie || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    // The offset is taken from the press point in the window's own coordinates. The window moves
    // with the pointer, so that point stays under it. With mysz_x 10, x 13 and 15 twips per unit,
    // dx is 45, and a left of 1200 becomes 1245.
    const double dx = (x - s.mysz_x) * twips_per_unit;
    const double dy = (y - s.mysz_y) * twips_per_unit;
    return WindowPosition{clamped_position(now.left + std::nearbyint(dx)),
                          clamped_position(now.top + std::nearbyint(dy))};
}

void drag_release(DragState& s) { s.przeciaganie = false; }

void RoundWindow::make_round() { set_region({0, 0, width_px(), height_px()}); }

void RoundWindow::make_round(PictureBox& picture, Ellipse picture_ellipse) {
    picture.set_region(picture_ellipse);
    make_round();
}

void RoundWindow::close_window() {
    if (close_ == CloseBehaviour::ends_program) {
        app().end_program();
        return;
    }
    // Hidden first, then unloaded.
    Hide();
    Unload();
}

void RoundWindow::Form_MouseDown(int Button, int, double X, double Y) { drag_press(drag, Button, X, Y); }

void RoundWindow::Form_MouseMove(int, int, double X, double Y) {
    if (auto p = drag_move(drag, {Left(), Top()}, X, Y, twips_per_unit())) Move(p->left, p->top);
}

void RoundWindow::Form_MouseUp(int, int, double, double) { drag_release(drag); }

}  // namespace platform
