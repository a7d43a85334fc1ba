#include "platform/qt/input.h"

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

}  // namespace platform::qt
