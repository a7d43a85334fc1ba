#pragma once
// The catalog's lists in a window: a category step copied into the item list, the quantity
// list and the hidden body list. The main window uses it; the formula editor's catalog
// takes the same steps.
#include "formulas/pliki.h"
#include "formulas/wybor.h"
#include "platform/forms.h"

namespace numerion {

// Empties the item list and fills it, enables or disables it, does to the quantity list
// what the step says, shows the placeholder in both; with a file pair, reads it: the names
// into the item list, and the bodies into the body list when they were reached.
void pokaz_krok_kategorii(const formulas::KrokKategorii& krok, platform::ComboBox& wzory2,
                          platform::ComboBox& wzory3, platform::ComboBox& wzor,
                          formulas::SystemPlikow& pliki);

// The program's own files, in the working directory.
formulas::SystemPlikow& pliki_robocze();

}  // namespace numerion
