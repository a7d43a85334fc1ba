#include "app/start.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace numerion {

void prepare_qt() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    set_decimal_separator(QLocale::system().decimalPoint().at(0).unicode());
}

void start(platform::Application& app, platform::qt::View& view) {
    app.add<poczatek>().Show();
    app.add<pasek>();
    QMetaObject::invokeMethod(&view, [&app] { dodaj_okna(app); }, Qt::QueuedConnection);
    QTimer::singleShot(300, &view, [&app, &view] { view.build_ahead(app.form(u"program")); });
}

}  // namespace numerion
