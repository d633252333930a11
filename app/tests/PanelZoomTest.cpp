// View > Zoom In, Zoom Out and Actual Size, driven by the keys and the menu:
// the panel and the buttons beside it laid out anew at each step, fonts and
// all, back to the design at Actual Size, remembered between runs, and the
// window kept on the screen with its status bar in sight.
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <map>

#include "app/main/Main.h"
#include "app/main/PanelZoom.h"
#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "forms/Screen.h"

using namespace tw::app;

namespace {

class PanelZoomTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        MainForm->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }

    static void Press(Qt::Key key) { QTest::keyClick(MainForm, key, Qt::ControlModifier); }
    // Alt+V, then the item's mnemonic.
    static void FromViewMenu(Qt::Key mnemonic) {
        QTest::keyClick(MainForm, Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(MainForm->MenuView->isVisible());
        QTest::keyClick(MainForm->MenuView, mnemonic);
    }
    // Of every widget on the window (a list's popup is a window of its own).
    static std::map<QWidget*, QRect> Places() {
        std::map<QWidget*, QRect> places;
        for (QWidget* w : MainForm->Client()->findChildren<QWidget*>()) {
            if (w->window() == MainForm) places[w] = w->geometry();
        }
        return places;
    }
    static std::map<QWidget*, int> FontSizes() {
        std::map<QWidget*, int> sizes;
        for (QWidget* w : MainForm->Client()->findChildren<QWidget*>()) {
            if (w->window() == MainForm) sizes[w] = w->font().pixelSize();
        }
        return sizes;
    }
};

struct Placed {
    const char* name;
    QRect at150;
    QRect at200;
    int fontAt150;
    int fontAt200;
};

// Each edge at the design's pixels times the factor, rounded; the fonts
// rounded down, so that a text still fits the box made for it.
const Placed kPlaced[] = {
    {"PanelQuad", {0, 0, 1494, 902}, {0, 0, 1992, 1202}, 16, 22},
    {"QuadPatchNum", {126, 11, 39, 33}, {168, 14, 52, 44}, 16, 22},
    {"EditQuadPatchName", {201, 8, 300, 39}, {268, 10, 400, 52}, 24, 32},
    {"QuadBankRead", {3, 819, 113, 38}, {4, 1092, 150, 50}, 16, 22},  // on the window, not the panel
};

TEST_F(PanelZoomTest, KeysZoomInStepsAndActualSizeGivesTheDesignBack) {
    const std::map<QWidget*, QRect> design = Places();
    const std::map<QWidget*, int> fonts = FontSizes();
    EXPECT_EQ(MainForm->Zoom->Percent(), 100);
    Press(Qt::Key_Plus);
    EXPECT_EQ(MainForm->Zoom->Percent(), 125);
    Press(Qt::Key_Equal);  // the same key without Shift
    EXPECT_EQ(MainForm->Zoom->Percent(), 150);
    for (const Placed& p : kPlaced) {
        auto* w = MainForm->findChild<QWidget*>(p.name);
        EXPECT_EQ(w->geometry(), p.at150) << p.name;
        EXPECT_EQ(w->font().pixelSize(), p.fontAt150) << p.name;
    }
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    EXPECT_EQ(MainForm->Zoom->Percent(), 200);
    for (const Placed& p : kPlaced) {
        auto* w = MainForm->findChild<QWidget*>(p.name);
        EXPECT_EQ(w->geometry(), p.at200) << p.name;
        EXPECT_EQ(w->font().pixelSize(), p.fontAt200) << p.name;
    }
    EXPECT_FALSE(MainForm->Zoom->ViewZoomIn->Enabled());
    Press(Qt::Key_Plus);
    EXPECT_EQ(MainForm->Zoom->Percent(), 200);
    Press(Qt::Key_Minus);
    EXPECT_EQ(MainForm->Zoom->Percent(), 175);
    Press(Qt::Key_0);
    EXPECT_EQ(MainForm->Zoom->Percent(), 100);
    QApplication::processEvents();  // the layouts inside the controls settle
    for (const auto& [w, place] : Places()) {
        EXPECT_EQ(place, design.at(w)) << w->objectName().toStdString() << " in "
                                        << w->parentWidget()->objectName().toStdString();
    }
    for (const auto& [w, size] : FontSizes()) EXPECT_EQ(size, fonts.at(w)) << w->objectName().toStdString();
    EXPECT_FALSE(MainForm->Zoom->ViewZoomOut->Enabled());
    EXPECT_FALSE(MainForm->Zoom->ViewZoomReset->Enabled());
}

// What the style draws at a fixed size (a radio item's circle, a bar's
// handle) grows too, again after Actual Size.
TEST_F(PanelZoomTest, IndicatorsAndHandlesGrowWithTheZoom) {
    QWidget* item = MainForm->Editor->QuadConfig->Button(0);
    QWidget* bar = MainForm->findChild<QWidget*>("PreComp");
    ASSERT_TRUE(bar);
    const auto metric = [](QWidget* w, QStyle::PixelMetric m) { return w->style()->pixelMetric(m, nullptr, w); };
    const int circle = metric(item, QStyle::PM_ExclusiveIndicatorWidth);
    const int handle = metric(bar, QStyle::PM_SliderLength);
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Plus);
    EXPECT_EQ(metric(item, QStyle::PM_ExclusiveIndicatorWidth), 2 * circle);
    EXPECT_EQ(metric(bar, QStyle::PM_SliderLength), 2 * handle);
    Press(Qt::Key_0);
    EXPECT_EQ(metric(item, QStyle::PM_ExclusiveIndicatorWidth), circle);
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    EXPECT_EQ(metric(item, QStyle::PM_ExclusiveIndicatorWidth), std::lround(1.5 * circle));
}

TEST_F(PanelZoomTest, ViewMenuZoomsInAndOutAndToActualSize) {
    FromViewMenu(Qt::Key_I);
    FromViewMenu(Qt::Key_I);
    EXPECT_EQ(MainForm->Zoom->Percent(), 150);
    EXPECT_EQ(MainForm->PanelQuad->geometry(), kPlaced[0].at150);
    FromViewMenu(Qt::Key_O);
    EXPECT_EQ(MainForm->Zoom->Percent(), 125);
    FromViewMenu(Qt::Key_A);
    EXPECT_EQ(MainForm->Zoom->Percent(), 100);
    EXPECT_EQ(MainForm->PanelQuad->geometry(), QRect(0, 0, 996, 601));
}

// The delay box moves with the configuration: at the zoom in force, and to
// its design place at any later zoom.
TEST_F(PanelZoomTest, TheDelayBoxMovesAtTheZoomInForce) {
    Records()[6].QuadConfig = 6;  // Resonator-Delay-Reverb: the delay box at 660
    Records()[7].QuadConfig = 0;  // at 420
    QWidget* delay = MainForm->findChild<QWidget*>("PanelQuadDelay");
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    MainForm->Editor->ShowPatch(6);
    EXPECT_EQ(delay->x(), 990);
    MainForm->Editor->ShowPatch(7);
    EXPECT_EQ(delay->x(), 630);
    MainForm->Editor->ShowPatch(6);
    Press(Qt::Key_0);
    EXPECT_EQ(delay->geometry(), QRect(660, 1, 238, 217));
}

// So do the resonator box's place and width: at the form's place in the
// resonator configuration, narrower beside the pitch box with the EQ's
// resonators.
TEST_F(PanelZoomTest, TheResonatorBoxIsPlacedAtTheZoomInForce) {
    Records()[6].QuadConfig = 6;
    Records()[7].QuadConfig = 0;
    Records()[7].EqMode = 1;
    QWidget* resonator = MainForm->findChild<QWidget*>("QuadResonator");
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    MainForm->Editor->ShowPatch(7);
    EXPECT_EQ(resonator->geometry(), QRect(1299, 2, 192, 325));
    MainForm->Editor->ShowPatch(6);
    EXPECT_EQ(resonator->geometry(), QRect(630, 2, 305, 325));
    MainForm->Editor->ShowPatch(7);
    Press(Qt::Key_0);
    EXPECT_EQ(resonator->geometry(), QRect(866, 1, 128, 217));
}

TEST_F(PanelZoomTest, TheZoomIsRememberedForTheNextRun) {
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    FreeForms();  // the zoom is kept as it changes, not only at a clean end
    SetupApplication();
    CreateForms();
    EXPECT_EQ(MainForm->Zoom->Percent(), 150);
    EXPECT_EQ(MainForm->PanelQuad->geometry(), kPlaced[0].at150);
    EXPECT_TRUE(MainForm->Zoom->ViewZoomOut->Enabled());
}

// Larger than the screen, the window is as large as the screen's free area
// and on it, its status bar in sight, and the panel scrolls.
TEST_F(PanelZoomTest, AtTheLargestZoomTheWindowStaysOnTheScreenAndThePanelScrolls) {
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Plus);
    ASSERT_EQ(MainForm->Zoom->Percent(), 200);
    QApplication::processEvents();
    const QRect area = tw::forms::AvailableArea();
    ASSERT_LT(area.height(), 1202);  // the test screen is smaller than the zoomed panel
    EXPECT_TRUE(area.contains(MainForm->frameGeometry()));
    const QStatusBar* status = MainForm->statusBar();
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    const auto* scroll = static_cast<const QScrollArea*>(MainForm->centralWidget());
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), 1202);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

}  // namespace
