// The windows' benchmarks share one application and the program's windows,
// offscreen, made once; each benchmark works on the bench bank. The
// offscreen screen is made large enough for the whole main window with its
// bank list (Qt's default, 800 x 800, would clamp it). With
// --screenshots=DIR the program writes the window's pictures instead
// (Screenshots.h), on the X display when there is one (Xvfb: its screen's
// size and QT_SCALE_FACTOR are then the ones the pictures show).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/ProgramWindows.h"
#include "bench/Screenshots.h"
#include "bench/WorkDir.h"
#include "forms/Application.h"

namespace {

constexpr char kScreen[] =
    R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1}]})";
constexpr char kScreenshots[] = "--screenshots=";

}  // namespace

int main(int argc, char** argv) {
    std::string screenshots;  // absolute: the benchmarks work in a directory of their own
    if (argc > 1 && std::strncmp(argv[1], kScreenshots, std::strlen(kScreenshots)) == 0)
        screenshots = std::filesystem::absolute(argv[1] + std::strlen(kScreenshots)).string();
    const tw::bench::WorkDir dir;
    if (!dir.Ready()) return 2;
    QFile screen(QStringLiteral("screen.json"));
    if (!screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0) return 2;
    screen.close();
    if (screenshots.empty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(QFileInfo(screen).absoluteFilePath()));
    tw::forms::Application app(argc, argv);
    tw::bench::StartProgramWindows();
    if (!screenshots.empty()) {
        const bool written = tw::bench::WriteScreenshots(screenshots.c_str());
        tw::bench::EndProgramWindows();
        return written ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tw::bench::EndProgramWindows();
    return 0;
}
