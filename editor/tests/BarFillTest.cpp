// The filled part of a bar's groove grows with the bar's value, whichever way
// the bar runs: read from the pixels of the groove's two ends, the bar drawn
// as the window shows it, at its lowest and at its highest value.
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "editor/tests/EditorFixture.h"
#include "editor/tests/FindBar.h"
#include "forms/TrackBar.h"

using namespace tw;
using namespace tw::editor;

namespace {

class BarFillTest : public EditorFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The groove's colour 3 pixels inside its Min end and its Max end.
    static std::pair<QColor, QColor> GrooveEnds(tw::forms::TrackBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.upsideDown = bar->orientation() == Qt::Horizontal ? bar->invertedAppearance() : !bar->invertedAppearance();
        const QRect groove = bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
        const QImage image = bar->grab().toImage();
        const QPoint centre = groove.center();
        QPoint minEnd = bar->orientation() == Qt::Horizontal ? QPoint(groove.left() + 3, centre.y())
                                                            : QPoint(centre.x(), groove.top() + 3);
        QPoint maxEnd = bar->orientation() == Qt::Horizontal ? QPoint(groove.right() - 3, centre.y())
                                                            : QPoint(centre.x(), groove.bottom() - 3);
        if (option.upsideDown) std::swap(minEnd, maxEnd);
        const qreal ratio = image.devicePixelRatio();
        return {image.pixelColor(minEnd * ratio), image.pixelColor(maxEnd * ratio)};
    }

    // The fill is drawn in the highlight's hue; the bare groove is grey.
    static bool Filled(const QColor& c) { return c.blue() - c.red() > 40; }
};

TEST_P(BarFillTest, TheFillGrowsWithTheValue) {
    const BarDescriptor* row = FindBar(GetParam());
    ASSERT_NE(row, nullptr);
    auto* bar = panel->findChild<tw::forms::TrackBar*>(GetParam());
    ASSERT_NE(bar, nullptr);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // The positions of the lowest and the highest value.
    const bool falls = ReadValue(row->param->kind, row->param->max, bar->Min()) > ReadValue(row->param->kind, row->param->max, bar->Max());
    const int lowest = falls ? bar->Max() : bar->Min();
    const int highest = falls ? bar->Min() : bar->Max();

    bar->SetPosition(lowest);  // the handle at the lowest value's end
    const auto [minEndLow, maxEndLow] = GrooveEnds(bar);
    const QColor farEndAtLowest = falls ? minEndLow : maxEndLow;
    bar->SetPosition(highest);  // the handle at the highest value's end
    const auto [minEndHigh, maxEndHigh] = GrooveEnds(bar);
    const QColor farEndAtHighest = falls ? maxEndHigh : minEndHigh;

    EXPECT_FALSE(Filled(farEndAtLowest)) << farEndAtLowest.name().toStdString();
    EXPECT_TRUE(Filled(farEndAtHighest)) << farEndAtHighest.name().toStdString();
}

// A vertical bar that stores the distance from its maximum, a signed
// vertical one, and a horizontal one whose position is its value.
INSTANTIATE_TEST_SUITE_P(Bars, BarFillTest, ::testing::Values("MixDirect", "DelayInMix", "ModAmp"));

}  // namespace
