// The yardstick: a window with one QLabel, the least a Qt program with text
// does before its first frame (fontconfig's first use included).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("NUMERION"));
    label.resize(667, 667);
    label.show();
    return QApplication::exec();
}
