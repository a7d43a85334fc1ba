#include "windows/okna.h"
#include "windows/nazwy_czytnika.h"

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
    app.set_reader_names(nazwy_czytnika());
    app.add<procent_menu>();
    app.add<zmienne_menu>();
    app.add<glowne_menu>();
    app.add<www_menu>();
    app.add<program>();
    // Windows the user opens are made when first asked for, or ahead once
    // the program has time, in this order: the tool row's first.
    app.add_when_asked<dziel>(u"dziel");
    app.add_when_asked<systemy>(u"systemy");
    app.add_when_asked<row>(u"row");
    app.add_when_asked<statystyka>(u"statystyka");
    app.add_when_asked<lpierwsze>(u"lpierwsze");
    app.add_when_asked<kalkulator_maly>(u"kalkulator_maly");
    app.add_when_asked<wzory>(u"wzory");
    app.add_when_asked<jednostki>(u"jednostki");
    app.add_when_asked<wykresy>(u"wykresy");
    app.add_when_asked<opis_p>(u"opis_p");
    app.add_when_asked<pomoc_p>(u"pomoc_p");
    app.add_when_asked<autor_p>(u"autor_p");
}

}  // namespace numerion
