#pragma once
// What a screen reader calls each window, and the controls whose design gives
// them neither a caption in words nor a tooltip: the program's one table.
#include "platform/forms.h"

namespace numerion {

const platform::ReaderNames& nazwy_czytnika();

}  // namespace numerion
