// Lines logged from other threads reach the log window on the window thread,
// each thread's in its order, and before any line the window thread logs
// after them.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <string>
#include <thread>

#include "app/windows/Debug.h"
#include "app/tests/AppFixture.h"
#include "common/Log.h"

using namespace tw::app;

using LogThreadsTest = AppFixture;

TEST_F(LogThreadsTest, TwoThreadsLogWhileTheWindowThreadRuns) {
    constexpr int kLines = 3000;
    const qsizetype before = FormDebug->MemoLog->Lines().size();
    auto logLines = [](char who) {
        for (int i = 0; i < kLines; ++i) tw::LogLine(std::string(1, who) + " " + std::to_string(i));
    };
    std::thread a(logLines, 'A'), b(logLines, 'B');
    // The window thread keeps serving its events meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (FormDebug->MemoLog->Lines().size() < before + 2 * kLines && waited.elapsed() < 60000)
        QCoreApplication::processEvents();
    a.join();
    b.join();
    tw::LogLine("window thread");

    const QStringList lines = FormDebug->MemoLog->Lines().mid(before);
    ASSERT_EQ(lines.size(), 2 * kLines + 1);
    int next[2] = {0, 0};
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        const int who = line.startsWith('A') ? 0 : 1;
        ASSERT_EQ(line, QString("%1 %2").arg(who ? 'B' : 'A').arg(next[who])) << i;
        ++next[who];
    }
    EXPECT_EQ(lines.last(), "window thread");
}
