// The composition root: the application with the real services, the forms,
// the Qt view, and the start-up window shown first.
#include <QApplication>
#include <QLocale>

#include "app/art.h"
#include "app/program_standin.h"
#include "platform/qt/services.h"
#include "platform/qt/view.h"
#include "shell/pasek.h"
#include "shell/poczatek.h"
#include "text/liczby.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerion::set_decimal_separator(QLocale::system().decimalPoint().at(0).unicode());

    platform::qt::DesktopServices services;
    platform::Application app{services.services()};
    // Form objects only: a form's controls exist, its window does not until shown.
    auto& start = app.add<poczatek>();
    app.add<pasek>();
    app.add<program>();

    platform::qt::View view{app, draw_picture};
    start.Show();
    return QApplication::exec();
}
