#include "app/start.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "text/liczby.h"
#include "windows/nazwy_czytnika.h"
#include "windows/okna.h"

namespace numerion {

void prepare_qt() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    set_decimal_separator(QLocale::system().decimalPoint().at(0).unicode());
}

void start(platform::Application& app, platform::qt::View& view) {
    app.set_reader_names(nazwy_czytnika());
    app.add<poczatek>().Show();
    app.add<pasek>();
    // Nothing else may stand between the start-up window and its first frame.
    QTimer::singleShot(300, &view, [&app, &view] {
        dodaj_okna(app);
        platform::Form& main = app.form(u"program");
        view.build_ahead(main);
        // Every switch comes back to it.
        view.keep_pixels(main);
        // The other windows once the main window is on the screen, so that
        // no first visit pays for making one.
        view.make_ahead(main);
    });
}

}  // namespace numerion
