// The round frame: the drag in pixel and twips windows, the regions, the two
// behaviours of the close key.
#include <limits>

#include "fixture.h"

namespace sample {
namespace {

// Each case presses, moves once from a window at Left 1000, Top 2000, releases, and then moves
// again. In a pixel window, 15 twips per unit turn a move of +10, -5 pixels into +150, -75 twips,
// giving {1150, 1925}. A twips window with a unit of 1 reaches the same point from a move of +150,
// -75.
TEST(DragArithmetic, PressMoveRelease) {
    struct Case {
        const char* what;
        int button;
        double press_x, press_y;
        double move_x, move_y;
        int twips_per_unit;
        std::optional<WindowPosition> moved;  // from Left 1000, Top 2000
    };
    // The press point is rounded half to even. 100.5 becomes 100 and 49.5 becomes 50, so a move to
    // 101, 50 is +1, 0 pixels, or +15 twips: 1015. 101.5 becomes 102, so a move to 102 is zero.
    const Case cases[] = {
        {"pixels", button_left, 100, 50, 110, 45, 15, WindowPosition{1150, 1925}},
        {"twips", button_left, 1500, 750, 1650, 675, 1, WindowPosition{1150, 1925}},
        {"press rounds halves to even", button_left, 100.5, 49.5, 101, 50, 15, WindowPosition{1015, 2000}},
        {"press rounds 101.5 up to even", button_left, 101.5, 0, 102, 0, 15, WindowPosition{1000, 2000}},
        {"right button starts no drag", button_right, 100, 50, 110, 45, 15, std::nullopt},
        {"middle button starts no drag", button_middle, 100, 50, 110, 45, 15, std::nullopt},
    };
    for (const Case& c : cases) {
        DragState s;
        drag_press(s, c.button, c.press_x, c.press_y);
        EXPECT_EQ(drag_move(s, {1000, 2000}, c.move_x, c.move_y, c.twips_per_unit), c.moved) << c.what;
        // Release ends the drag, so the repeat move below must return nothing.
        drag_release(s);
        EXPECT_EQ(drag_move(s, {1000, 2000}, c.move_x, c.move_y, c.twips_per_unit), std::nullopt) << c.what;
    }
}

// Odd coordinates from a device or a test never reach an integer conversion
// unchecked: no drag starts from them, and no movement goes beyond any screen.
TEST(DragArithmetic, NonFiniteAndHugeCoordinates) {
    // A non-finite press starts no drag, and a non-finite move returns nothing. A huge move stops
    // at ±1000000000 twips. A press at 1e300 is clamped to 32767, so a move to 32767 is zero and
    // the window stays at 1000.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double press_x, move_x;
        std::optional<WindowPosition> moved;  // from Left 1000, Top 2000; press and move at y 0
    };
    const Case cases[] = {
        {"NaN press starts no drag", nan, 10, std::nullopt},
        {"infinite press starts no drag", inf, 10, std::nullopt},
        {"NaN movement moves nothing", 0, nan, std::nullopt},
        {"infinite movement moves nothing", 0, -inf, std::nullopt},
        {"huge movement stops far beyond the screen", 0, 1e300, WindowPosition{1000000000, 2000}},
        {"huge negative movement likewise", 0, -1e300, WindowPosition{-1000000000, 2000}},
        {"huge press point is clamped", 1e300, 32767, WindowPosition{1000, 2000}},
    };
    for (const Case& c : cases) {
        DragState s;
        // Every press and move here is at y 0, so Top stays 2000 whenever a move happens.
        drag_press(s, button_left, c.press_x, 0);
        EXPECT_EQ(drag_move(s, {1000, 2000}, c.move_x, 0, 15), c.moved) << c.what;
    }
}

// The offsets 37 and -12 count in pixels, so the pixel window and the twips window both move by 37
// * 15 and -12 * 15 twips. The later right-button drag must leave the window where the first drag
// put it.
TEST_F(Model, ThePressedPointStaysUnderThePointer) {
    struct Case {
        const char* what;
        FormDesign design;
        double x, y;  // press point in the form's unit
    };
    const Case cases[] = {
        {"pixel window", design::kolo, 40, 300},
        {"twips window", design::kolo_twips, 600, 4500},
    };
    for (const Case& c : cases) {
        auto& k = app.add<kolo>(c.design, CloseBehaviour::closes_own_window);
        k.Show();
        const int left = k.Left(), top = k.Top();
        drive.drag(k, c.x, c.y, 37, -12, 5);
        EXPECT_EQ(k.Left(), left + 37 * 15) << c.what;
        EXPECT_EQ(k.Top(), top - 12 * 15) << c.what;
        // The drag ends with its release, clearing przeciaganie.
        EXPECT_FALSE(k.drag_state().przeciaganie) << c.what;
        drive.drag(k, c.x, c.y, 20, 20, 3, button_right);
        EXPECT_EQ(k.Left(), left + 37 * 15) << c.what << ": right button";
        k.Unload();
    }
}

TEST_F(Model, AMoveWithoutAPressOnTheBackgroundMovesNothing) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Show();
    // A move with the left button down but no press first leaves Left at the design's 2505.
    drive.mouse(k, 1, button_left, 200, 200);
    EXPECT_EQ(k.Left(), 2505);
    // A press on a control goes to the control, not to the frame.
    k.logo.user_mouse(0, button_left, 0, 5, 5);
    drive.mouse(k, 1, button_left, 200, 200);
    EXPECT_EQ(k.Left(), 2505);
}

TEST_F(Model, DragStateStartsClearAtEveryLoad) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Show();
    // A background press starts a drag and leaves it running through the Unload below; reloading
    // must clear it.
    drive.mouse(k, 0, button_left, 10, 10);
    EXPECT_TRUE(k.drag_state().przeciaganie);
    k.Unload();
    k.Show();
    EXPECT_FALSE(k.drag_state().przeciaganie);
}

TEST_F(Model, LoadCutsTheWindowAndItsPictureRound) {
    auto& k = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    k.Load();
    // The frame is cut to an ellipse of its own design size, and the logo to the one Form_Load
    // passes.
    EXPECT_EQ(k.state().region, (Ellipse{0, 0, 325, 325}));
    EXPECT_EQ(k.logo.region(), (Ellipse{6, 6, 69, 69}));
}

TEST_F(Model, TheTwoBehavioursOfTheCloseKey) {
    auto& own = app.add<kolo>(design::kolo, CloseBehaviour::closes_own_window);
    auto& all = app.add<kolo>(design::kolo_twips, CloseBehaviour::ends_program);
    own.Show();
    all.Show();
    w.Show();
    // closes_own_window unloads only its own window. The other window stays shown and the program
    // keeps running.
    drive.click(own.koniec);
    EXPECT_FALSE(own.is_loaded());
    EXPECT_TRUE(all.is_shown());
    EXPECT_FALSE(app.ended());
    // Shown again, so that ending the program also has to hide this window.
    own.Show();
    drive.click(all.koniec);
    EXPECT_TRUE(app.ended());
    // Ending by the close key calls the program-end service exactly once.
    EXPECT_EQ(fakes.program_end.ends, 1);
    for (auto& f : app.forms()) EXPECT_FALSE(f->is_shown()) << "every window disappears";
}

}  // namespace
}  // namespace sample
