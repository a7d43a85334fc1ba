#pragma once
// The round window frame: a borderless square cut to its inscribed ellipse,
// dragged by its bare background with the left button, closed by `koniec`.
#include <cstdint>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform {

// The drag's window variables.
struct DragState {
    bool przeciaganie = false;
    std::int16_t mysz_x = 0;  // press point, in the surface unit
    std::int16_t mysz_y = 0;
};

// X or Y of the press point, rounded to the nearest integer, halves to even.
std::int16_t press_coordinate(double v);
void drag_press(DragState& s, int button, double x, double y);
struct WindowPosition {
    int left, top;  // twips
    bool operator==(const WindowPosition&) const = default;
};
// Where a movement to (x, y) puts the window; nothing while no drag runs.
// The offsets are converted from the surface unit into twips.
std::optional<WindowPosition> drag_move(const DragState& s, WindowPosition now, double x, double y,
                                        int twips_per_unit);
void drag_release(DragState& s);

enum class CloseBehaviour { ends_program, closes_own_window };

class RoundWindow : public Form {
public:
    RoundWindow(Application& app, FormDesign design, CloseBehaviour close)
        : Form(app, std::move(design)), close_(close) {}

    // Cuts the round picture (if any) to its ellipse, then the window to the
    // ellipse of its square.
    void make_round();
    void make_round(PictureBox& picture, Ellipse picture_ellipse);
    // What the window's `koniec` does.
    void close_window();

    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;

    const DragState& drag_state() const { return drag; }

protected:
    Variables<DragState> drag{*this};

private:
    CloseBehaviour close_;
};

}  // namespace platform
