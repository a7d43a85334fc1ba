#include "windows/okna.h"

#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "shell/informacje.h"
#include "shell/menu_okna.h"
#include "shell/program.h"
#include "shell/zastepcze.h"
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
    app.add<kalkulator_maly>();
    app.add<jednostki>();
    zastepcze::dodaj_wszystkie(app);
    app.add<wykresy>();
}

}  // namespace numerion
