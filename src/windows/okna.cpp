#include "windows/okna.h"

#include "formula_editor/wzory.h"
#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/informacje.h"
#include "shell/menu_okna.h"
#include "shell/program.h"
#include "tool_windows/dziel.h"
#include "tool_windows/lpierwsze.h"
#include "tool_windows/row.h"
#include "tool_windows/statystyka.h"
#include "tool_windows/systemy.h"
#include "small_calculator/kalkulator_maly.h"

namespace numerion {

void dodaj_okna(platform::Application& app) {
    app.add<procent_menu>();
    app.add<zmienne_menu>();
    app.add<glowne_menu>();
    app.add<www_menu>();
    app.add<opis_p>();
    app.add<pomoc_p>();
    app.add<autor_p>();
    app.add<program>();
    app.add<wzory>();
    app.add<dziel>();
    app.add<systemy>();
    app.add<row>();
    app.add<statystyka>();
    app.add<lpierwsze>();
    app.add<kalkulator_maly>();
    app.add<jednostki>();
    app.add<wykresy>();
}

}  // namespace numerion
