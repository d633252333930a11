#include "bench/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "bench/ProgramWindows.h"

namespace tw::bench {

bool WriteScreenshots(const char* dir) {
    LoadBenchBank();
    QApplication::setCursorFlashTime(0);  // the patch number box's cursor shown, not blinking
    const QDir out(QString::fromLocal8Bit(dir));
    bool written = true;
    // Patch n has configuration n % 8 (see BenchBank); each is shown after
    // the one before, as a user steps through the bank.
    for (int c = 0; c < 8; ++c) {
        MainForm->Editor->ShowPatch(c);
        ProcessAllEvents();
        const QString name = QStringLiteral("config-%1-").arg(c);
        written &= MainForm->screen()->grabWindow(MainForm->winId()).save(out.filePath(name + "shown.png"));
        written &= MainForm->grab().save(out.filePath(name + "drawn.png"));
        written &= FormDebug->screen()->grabWindow(FormDebug->winId()).save(out.filePath(name + "log-shown.png"));
        written &= FormDebug->grab().save(out.filePath(name + "log-drawn.png"));
    }
    return written;
}

}  // namespace tw::bench
