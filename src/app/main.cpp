// The composition root: the application with the real services, the forms,
// the Qt view, and the start-up window shown first.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/art.h"
#include "platform/qt/services.h"
#include "platform/qt/view.h"
#include "windows/okna.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "text/liczby.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerion::set_decimal_separator(QLocale::system().decimalPoint().at(0).unicode());

    platform::qt::DesktopServices services;
    platform::Application app{services.services()};
    auto& start = app.add<poczatek>();
    app.add<pasek>();
    platform::qt::View view{app, draw_picture};
    start.Show();
    // The other windows are needed only when the start-up window hands over,
    // so they are made once it is on the screen. The main window's widgets
    // are built during the start-up window's two seconds, once that window
    // has been painted, so the hand-over only maps a finished window.
    QMetaObject::invokeMethod(&view, [&app] { numerion::dodaj_okna(app); }, Qt::QueuedConnection);
    QTimer::singleShot(300, &view, [&app, &view] { view.build_ahead(app.form(u"program")); });
    return QApplication::exec();
}
