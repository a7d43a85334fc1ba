/*
 * Turns Qt's modifiers and buttons into the model's codes and passes the mouse phases to a
 * control's handlers.
 */
#include "platform/qt/input.h"

#include <QMouseEvent>

#include "platform/control.h"
#include "platform/event.h"

namespace platform::qt {

int shift_state(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? shift_key : 0) | (m & Qt::ControlModifier ? ctrl_key : 0) |
           (m & Qt::AltModifier ? alt_key : 0);
}

int button_code(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return button_left;
    case Qt::RightButton: return button_right;
    case Qt::MiddleButton: return button_middle;
    default: return 0;
    }
}

void feed_control_mouse(Control& c, int phase, const QMouseEvent& e, QPointF at, bool inside, bool clicks_itself) {
    const int shift = shift_state(e.modifiers());
    if (phase == 1) {
        // On a move, the mask keeps the left, right and middle bits; with two held, such as left
        // plus right (3), no single button matches and the code is 0.
        c.user_mouse(1, button_code(static_cast<Qt::MouseButton>(static_cast<int>(e.buttons() & 7))), shift, at.x(),
                     at.y());
        return;
    }
    c.user_mouse(phase, button_code(e.button()), shift, at.x(), at.y());
    // The click follows the release handler, and only for a left release inside the control.
    if (phase == 2 && e.button() == Qt::LeftButton && !clicks_itself && inside) c.user_click();
}

}  // namespace platform::qt
