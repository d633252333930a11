// The main window frame: placement, menus, timers, the end
// of the program and the application settings.
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <stdexcept>

#include "app/windows/About.h"
#include "app/windows/Icon.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

using tw::forms::Application;
using tw::testing::MessageBoxReader;
using tw::testing::ModalDriver;

using MainFormTest = AppFixture;

// Centred on what the desktop leaves free, the frame and the menu bar on the
// screen; the status bar below the design, the bank list beside it. A screen
// smaller than the window gets a window as large as the screen, whose panel
// scrolls.
TEST_F(MainFormTest, CentredOnTheScreenWithItsFrameOnIt) {
    // The window has to be shown before it is measured: until then Qt does not know the size of
    // the frame around it.
    MainForm->Show();
    const QRect area = tw::forms::AvailableArea();
    const QRect frame = MainForm->frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    // The bank list widens the window by its own size hint plus the separator that Qt draws beside
    // a dock. The height works the same way with the status bar. std::min caps both: with 600
    // pixels of height free, the expected frame height is 600 and not 661 plus the status bar.
    const int list = MainForm->Librarian->List->sizeHint().width() +
                     MainForm->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, MainForm);
    EXPECT_EQ(frame.width(), std::min(1004 + list, area.width()));
    const int status = MainForm->statusBar()->sizeHint().height();
    EXPECT_EQ(frame.height(), std::min(661 + status, area.height()));
    // Integer division puts an odd pixel on the right or at the bottom: an area 1920 wide and a
    // frame 1205 wide leave 715, so 357 on the left and 358 on the right.
    EXPECT_EQ(frame.left() - area.left(), (area.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top() - area.top(), (area.height() - frame.height()) / 2);
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
    EXPECT_EQ(MainForm->PanelQuad->size(), QSize(996, 601));
    // The cast is unchecked, so the central widget has to stay a QScrollArea.
    const auto* scroll = static_cast<const QScrollArea*>(MainForm->centralWidget());
    // Comparing two truth values covers large and small screens alike: the bar has a range exactly
    // when the client's minimum height exceeds the viewport.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, MainForm->Client()->minimumHeight() > scroll->viewport()->height());
    // The scroll range plus the viewport height is all that can be reached by scrolling, so it
    // must cover the 601 pixels of the panel.
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), 601);
}

TEST_F(MainFormTest, StartupLeavesNoDeviceOpen) {
    StartupCancellingTheDeviceDialog();
    EXPECT_FALSE(MainForm->QuadPatchRead->isEnabled());
    EXPECT_TRUE(MainForm->Open->Enabled());
    EXPECT_FALSE(MainForm->Close->Enabled());
}

TEST_F(MainFormTest, BankButtonsLieOnTheWindowTheOthersOnThePanel) {
    int onWindow = 0;
    // findChildren searches at every depth, so a button nested in some other container fails the
    // parent check in the else branch.
    for (auto* button : MainForm->findChildren<tw::forms::Button*>()) {
        if (button->parentWidget() == MainForm->Client()) {
            ++onWindow;
            EXPECT_TRUE(button->objectName().startsWith("QuadBank")) << button->objectName().toStdString();
        } else {
            EXPECT_EQ(button->parentWidget(), MainForm->PanelQuad) << button->objectName().toStdString();
        }
    }
    // The loop alone would accept a bank button moved onto the panel, since it checks names only
    // for buttons on the window. The count catches that, and also a search that finds nothing.
    EXPECT_EQ(onWindow, 4);
    // Panel and window share their origin, so the window's stacking keeps the
    // bank buttons over the bottom of the panel.
    EXPECT_EQ(MainForm->PanelQuad->geometry(), QRect(0, 0, 996, 601));
}

TEST_F(MainFormTest, HintsKeepTheirBlanks) {
    EXPECT_EQ(MainForm->QuadPatchSave->toolTip(), "Save the currently selected  patch to a file");
    EXPECT_EQ(MainForm->RawQuadGtBankLoad->toolTip(),
              "Read the entire bank of 100 patches from  a Quadraverb bank file");
    // A button that had none says what it does.
    EXPECT_EQ(MainForm->QuadBankLoad->toolTip(),
              "Load an entire bank of 100 patches from a bank file; nothing is sent to the Quadraverb");
}

// Each load's dialog says what it opens.
TEST_F(MainFormTest, FileDialogsSayWhatTheyOpen) {
    const struct {
        tw::forms::OpenDialog* dialog;
        const char* title;
        const char* fileName;
        const char* filter;
    } dialogs[] = {
        {MainForm->InternalOpenDialog, "Open Bank", "*.tnw", "Quadraverb GT files|*.tnw|All files|*.*"},
        {MainForm->SysexOpenDialog, "Import SysEx Bank", "*.ssx", "Raw SysEx files|*.ssx|All files|*.*"},
        {MainForm->QuadGtOpenDialog, "Import QuadGT Bank", "*.bnk", "Raw Quadraverb GT files|*.bnk|All files|*.*"},
    };
    for (const auto& d : dialogs) {
        EXPECT_EQ(d.dialog->Title(), d.title);
        EXPECT_EQ(d.dialog->FileName(), d.fileName);
        EXPECT_EQ(d.dialog->Filter(), d.filter);
    }
}

TEST_F(MainFormTest, TimersRunFromTheStart) {
    EXPECT_TRUE(MainForm->TimerProcess->Enabled());
    // Intervals are in milliseconds: ten ticks a second here, two a second for the counts.
    EXPECT_EQ(MainForm->TimerProcess->Interval(), 100);
    EXPECT_TRUE(MainForm->TimerMidiCounts->Enabled());
    EXPECT_EQ(MainForm->TimerMidiCounts->Interval(), 500);
}

TEST_F(MainFormTest, HelpAboutIsModalAndTheTimersKeepRunning) {
    bool aboutUp = false;
    bool tickedWhileUp = false;
    ModalDriver user([&](QWidget* modal) {
        aboutUp = modal == FormAbout;
        // Dismiss at the next tick of the receive timer, proving it still runs.
        QObject::connect(MainForm->TimerProcess, &QTimer::timeout, FormAbout->ButtonAboutOk, [&] {
            // Visible() is read before the click, because the click closes the window and the
            // answer would then be false.
            tickedWhileUp = FormAbout->Visible();
            FormAbout->ButtonAboutOk->click();
        });
    });
    // The click comes back only after the window has been dismissed, so the driver must already be
    // in place, and the flags can be checked straight after.
    MainForm->MenuHelpAbout->Click();
    EXPECT_TRUE(aboutUp);
    EXPECT_TRUE(tickedWhileUp);
    EXPECT_FALSE(FormAbout->Visible());
}

enum class EndBy { FileExit, CloseButton };

class EndOfProgramTest : public AppFixture, public ::testing::WithParamInterface<EndBy> {};

TEST_P(EndOfProgramTest, EndsTheMessageLoop) {
    // A zero timer fires only once an event loop runs, so the program is ended from inside Run()
    // and not before it starts.
    QTimer::singleShot(0, [] {
        if (GetParam() == EndBy::FileExit)
            MainForm->MenuFileExit->Click();
        else
            MainForm->close();
    });
    Application::Run(*MainForm);  // returns only when the loop ends
    EXPECT_FALSE(Application::Terminated());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndOfProgramTest, ::testing::Values(EndBy::FileExit, EndBy::CloseButton));

TEST_F(MainFormTest, ExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    int ticks = 0;
    MainForm->TimerProcess->OnTimer = [&](QObject*) {
        if (++ticks == 1) throw std::runtime_error("Invalid floating point operation");
        // Carry on ticking after the box has been dismissed.
        if (ticks >= 3 && !QApplication::activeModalWidget()) Application::Terminate();
    };
    MessageBoxReader user;
    Application::Run(*MainForm);
    EXPECT_EQ(user.title, "Tonewright");
    EXPECT_EQ(user.text, "Invalid floating point operation");
    EXPECT_EQ(user.icon, QMessageBox::Critical);
    EXPECT_GE(ticks, 3);
}

TEST_F(MainFormTest, ApplicationSettings) {
    EXPECT_EQ(Application::Title(), "Tonewright");
    EXPECT_EQ(QCoreApplication::applicationName(), "Tonewright");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.0");
    const QImage icon = ProgramIcon();
    EXPECT_EQ(icon.size(), QSize(128, 128));
    EXPECT_EQ(icon.format(), QImage::Format_RGB888);
    EXPECT_NE(icon.pixel(2, 2), icon.pixel(64, 52));  // a picture, not a blank square
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}
