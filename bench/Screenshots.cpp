#include "bench/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/main/PanelZoom.h"
#include "bench/BenchBank.h"
#include "bench/ProgramWindows.h"

using namespace tw::app;

namespace tw::bench {

bool WriteScreenshots(const char* dir) {
    LoadBenchBank();
    QApplication::setCursorFlashTime(0);  // the patch number box's cursor shown, not blinking
    const QDir out(QString::fromLocal8Bit(dir));
    bool written = QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath("screen.png"));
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
    // The first patch again at each zoom, from Actual Size up to the largest
    // and back, as View > Zoom In and Actual Size leave it.
    MainForm->Editor->ShowPatch(0);
    for (;;) {
        ProcessAllEvents();
        const QString name = QStringLiteral("zoom-%1").arg(MainForm->Zoom->Percent());
        written &= MainForm->screen()->grabWindow(MainForm->winId()).save(out.filePath(name + "-shown.png"));
        written &= QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath(name + "-screen.png"));
        if (!MainForm->Zoom->ViewZoomIn->Enabled()) break;
        MainForm->Zoom->ViewZoomIn->Click();
    }
    MainForm->Zoom->ViewZoomReset->Click();
    // A value beyond every radio group's items and every switch's 0 and 1,
    // in the configurations that between them show every group: no item
    // selected and a mark with the value.
    PatchBankData bank = BenchBank();
    for (const int c : {0, 2, 3, 4}) {
        PatchRecord& r = bank[c];
        r.PreTone = 7, r.CabSim = 9, r.PrePostEq = 5, r.PitchMode = 12, r.PitchInput = 3, r.PitchWave = 4;
        r.ReverbType = 200, r.ReverbInput1 = 17, r.ReverbInput2 = 2, r.DelayMode = 5, r.DelayInput = 3;
        r.GEQPreset = 99, r.EqMode = 2, r.MixModType = 6, r.BassBoost = 2, r.EffectLoopIn = 255;
        r.ReverbGateOn = 3;
    }
    MainForm->Bank.SetBank(bank, ChangeSource::File, "Bench");
    for (const int c : {0, 2, 3, 4}) {
        MainForm->Editor->ShowPatch(c);
        ProcessAllEvents();
        written &= MainForm->grab().save(out.filePath(QStringLiteral("beyond-lists-config-%1.png").arg(c)));
    }
    return written;
}

}  // namespace tw::bench
