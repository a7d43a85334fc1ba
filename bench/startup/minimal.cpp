// The yardstick: the least a Qt 6 program does to put one window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(667, 667);
    w.show();
    return QApplication::exec();
}
