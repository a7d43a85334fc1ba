#pragma once
// Qt's mouse buttons and modifiers as the forms model's handlers see them.
#include <Qt>

namespace platform::qt {

int shift_state(Qt::KeyboardModifiers m);
int button_code(Qt::MouseButton b);

}  // namespace platform::qt
