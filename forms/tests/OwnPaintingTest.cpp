// The controls that draw themselves from pieces kept between paints (a
// caption laid out once, a radio circle's cached picture) must show what Qt's
// own controls show beside them: the text as it is now, the selection as it
// is now, the focus frame, and at a zoom the larger circle, not the small one
// scaled; a tall bar or frame drawn in bands, as drawn in one go. Compared with a plain Qt control drawn in the same run, not with
// stored pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Font.h"
#include "forms/Form.h"
#include "forms/TrackBar.h"
#include "forms/Zoom.h"
#include "testing/QtApp.h"

using namespace tw::forms;

namespace {

// The widget drawn over its window's colour, as the window's repaint draws it.
QImage Drawn(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(widget.palette().window().color());
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

class OwnPaintingTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    QWidget own;    // the form layer's controls
    QWidget plain;  // Qt's, beside them

    void SetUp() override {
        for (QWidget* root : {&own, &plain}) root->setFont(DesignFont(kWindowFontPixels));
    }
};

// A bar taller than the bands it is drawn in looks as a plain slider does,
// enabled or greyed, wherever its handle stands.
TEST_F(OwnPaintingTest, ATallBarLooksAsAPlainSliderDoes) {
    auto* bar = new TrackBar(&own, "Tall", Qt::Vertical, 0, 127);
    auto* slider = new QSlider(Qt::Vertical, &plain);
    slider->setRange(0, 127);
    slider->setInvertedAppearance(true);
    for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(slider)}) w->resize(22, 300);
    for (const bool enabled : {true, false})
        for (const int position : {0, 40, 127}) {
            bar->setEnabled(enabled);
            slider->setEnabled(enabled);
            bar->SetPosition(position);
            slider->setValue(position);
            EXPECT_EQ(Drawn(*bar), Drawn(*slider)) << "enabled " << enabled << ", at " << position;
        }
}

// The looks a bar draws ahead of time, unseen, are the ones it shows.
TEST_F(OwnPaintingTest, ABarsLooksDrawnAheadAreTheOnesItShows) {
    auto* bar = new TrackBar(&own, "Bar", Qt::Vertical, 0, 127);
    bar->resize(22, 300);
    bar->SetPosition(40);
    for (const bool enabled : {true, false}) {
        QImage ahead(bar->size(), QImage::Format_RGB32);
        ahead.fill(bar->palette().window().color());
        QPainter painter(&ahead);
        bar->Draw(painter, bar->Look(enabled, false));  // its window is not shown, so not active
        painter.end();
        bar->setEnabled(enabled);
        EXPECT_EQ(ahead, Drawn(*bar)) << "enabled " << enabled;
    }
}

struct CaptionCase {
    Qt::Alignment alignment;
    const char* text;
    bool enabled;
};

// Left, centred and right, disabled, and a caption wider than its label
// (cut at the label's edge); then a new caption in place of the first.
TEST_F(OwnPaintingTest, LabelsDrawTheirCaptionAsQLabelDrawsItThroughChanges) {
    const CaptionCase cases[] = {{Qt::AlignLeft | Qt::AlignVCenter, "Resonator Number", true},
                                 {Qt::AlignCenter, "L.Delay", true},
                                 {Qt::AlignRight | Qt::AlignVCenter, "Post", true},
                                 {Qt::AlignCenter, "Diffusion", false},
                                 {Qt::AlignCenter, "A caption far wider than its label", true}};
    for (const CaptionCase& c : cases) {
        Label label(&own, "Label", QString::fromLatin1(c.text));
        QLabel qt(QString::fromLatin1(c.text), &plain);
        for (QLabel* l : {static_cast<QLabel*>(&label), &qt}) {
            l->setAlignment(c.alignment);
            l->setEnabled(c.enabled);
            l->setGeometry(0, 0, 60, 14);
        }
        EXPECT_EQ(Drawn(label), Drawn(qt)) << c.text;
        label.SetCaption(QStringLiteral("Speed"));
        qt.setText(QStringLiteral("Speed"));
        EXPECT_EQ(Drawn(label), Drawn(qt)) << c.text << ", then Speed";
    }
}

// The circle comes from a picture of the style's drawing: the same pixels
// but where the style's strokes overlap, there one or two levels in 255
// apart (the picture's own blending rounds once more).
TEST_F(OwnPaintingTest, RadioButtonsShowTheirSelectionAsQtsDoAtEveryZoom) {
    RadioButton* item = new RadioButton(&own, "Item", QStringLiteral("Ping Pong"));
    auto* qt = new QRadioButton(QStringLiteral("Ping Pong"), &plain);
    qt->setAutoExclusive(false);
    for (QRadioButton* b : {static_cast<QRadioButton*>(item), qt}) b->setGeometry(4, 4, 90, 18);
    const QImage unselected = Drawn(*item);
    for (const double zoom : {1.0, 2.0}) {
        SetZoom(&own, zoom);
        SetZoom(&plain, zoom);
        for (const bool checked : {true, false}) {
            item->SetChecked(checked);
            qt->setChecked(checked);
            for (const bool enabled : {true, false}) {
                item->setEnabled(enabled);
                qt->setEnabled(enabled);
                EXPECT_LE(LargestDifference(Drawn(*item), Drawn(*qt)), 2)
                    << "zoom " << zoom << (checked ? " selected" : " not selected") << (enabled ? "" : " disabled");
            }
        }
    }
    SetZoom(&own, 1);
    item->SetChecked(true);
    EXPECT_GT(LargestDifference(Drawn(*item), unselected), 100);  // the dot shows the new selection
}

// Focus moved by the keyboard draws the style's focus frame around the caption.
TEST_F(OwnPaintingTest, ARadioButtonFocusedByTheKeyboardShowsTheFocusFrame) {
    Form form("Main");
    RadioButton* item = new RadioButton(form.Client(), "Item", QStringLiteral("Stereo"));
    auto* qt = new QRadioButton(QStringLiteral("Stereo"), form.Client());
    item->setGeometry(4, 4, 90, 18);
    qt->setGeometry(4, 30, 90, 18);
    form.SetBounds(100, 100, 200, 100);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QImage unfocused = Drawn(*item);
    form.setAttribute(Qt::WA_KeyboardFocusChange);
    item->setFocus(Qt::TabFocusReason);
    const QImage focused = Drawn(*item);
    qt->setFocus(Qt::TabFocusReason);
    EXPECT_LE(LargestDifference(focused, Drawn(*qt)), 2);
    EXPECT_GT(LargestDifference(focused, unfocused), 20);
}

}  // namespace
