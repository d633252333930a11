// Qt's own floor for a program's start: an empty window shown, the process
// ending at the first turn of the message loop, as the start-up harness.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, [&window] { std::_Exit(window.isVisible() ? 0 : 1); });
    QApplication::exec();
    return 1;
}
