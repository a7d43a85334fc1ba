// The composition root: the application with the real services, the Qt view,
// and the start-up window shown first.
#include <QApplication>

#include "app/art.h"
#include "app/start.h"
#include "platform/qt/services.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    numerion::prepare_qt();
    platform::qt::DesktopServices services;
    platform::Application app{services.services()};
    platform::qt::View view{app, draw_picture};
    numerion::start(app, view);
    return QApplication::exec();
}
