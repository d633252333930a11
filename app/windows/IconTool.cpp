// Writes the program's icon for the desktop into a hicolor icon theme folder:
// a PNG file at each usual size, drawn at that size, and an SVG drawing.
// icon_tool <folder>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "app/windows/Icon.h"

using namespace tw::app;

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kDrawingSize = 128;

bool WriteSvg(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(kDrawingSize, kDrawingSize));
    svg.setViewBox(QRect(0, 0, kDrawingSize, kDrawingSize));
    svg.setTitle(QStringLiteral("Tonewright"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintIcon(painter, kDrawingSize);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon theme folder>\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(folder) || !ProgramIcon(size).save(theme.filePath(folder + "/tonewright.png"), "PNG"))
            return 1;
    }
    if (!theme.mkpath(QStringLiteral("scalable/apps"))) return 1;
    return WriteSvg(theme.filePath(QStringLiteral("scalable/apps/tonewright.svg"))) ? 0 : 1;
}
