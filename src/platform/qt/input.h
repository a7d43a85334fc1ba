#pragma once
// Qt's mouse buttons and modifiers as the forms model's handlers see them.
#include <QPointF>
#include <Qt>

class QMouseEvent;

namespace platform {
class Control;
}

namespace platform::qt {

int shift_state(Qt::KeyboardModifiers m);
int button_code(Qt::MouseButton b);

// The mouse over a control as its events see it: phase 0 down, 1 move, 2 up,
// `at` in the control's pixels. A left release inside is its click, unless
// the control reports its clicks itself.
void feed_control_mouse(Control& c, int phase, const QMouseEvent& e, QPointF at, bool inside, bool clicks_itself);

}  // namespace platform::qt
