// Writes the program's icon into a hicolor icon tree, one PNG per size, drawn by the code
// that draws the windows' icon, so the installed icon is the one the windows show.
// Usage: numerion_icon_png <tree> <name> <size>...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "app/art.h"

int main(int argc, char** argv) {
    QGuiApplication qt(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <tree> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QString tree = QString::fromLocal8Bit(argv[1]), name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(tree).arg(size);
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        draw_picture(painter, icon.rect(), u"numerion");
        painter.end();
        if (!QDir().mkpath(folder) || !icon.save(folder + '/' + name + ".png", "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %s icon\n", argv[0], argv[i]);
            return 1;
        }
    }
    return 0;
}
