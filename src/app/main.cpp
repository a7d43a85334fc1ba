// The composition root: the application with the real services, the Qt view,
// and the start-up window shown first.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/art.h"
#include "app/data_folder.h"
#include "app/start.h"
#include "platform/qt/services.h"

int main(int argc, char** argv) {
    // Before anything reads or writes the working directory.
    const std::string fault = numerion::enter_data_folder_if_asked(argc, argv);
    QApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(NUMERION_APP_ID));
    if (!fault.empty()) {
        // Started from the menu with no folder to work in: nothing may be written into
        // whatever folder the launcher left us in.
        std::fprintf(stderr, "numerion: %s\n", fault.c_str());
        QMessageBox::critical(nullptr, QStringLiteral("NUMERION"), QString::fromStdString(fault));
        return 1;
    }
    numerion::prepare_qt();
    platform::qt::DesktopServices services;
    platform::Application app{services.services()};
    platform::qt::View view{app, draw_picture};
    numerion::start(app, view);
    return QApplication::exec();
}
