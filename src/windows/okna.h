#pragma once
// Every window of the program, added to the application once for the whole run.
#include "platform/forms.h"

namespace numerion {

void dodaj_okna(platform::Application& app);

}  // namespace numerion
