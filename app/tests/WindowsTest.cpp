// The log, error and About windows.
#include <QDockWidget>
#include <QFontDatabase>
#include <QPushButton>
#include <QToolTip>
#include <cstdint>
#include <tuple>
#include <vector>

#include "app/device/Device.h"
#include "app/main/Main.h"
#include "app/windows/About.h"
#include "app/windows/Debug.h"
#include "app/windows/Error.h"
#include "app/tests/AppFixture.h"
#include "common/Log.h"
#include "forms/Font.h"
#include "forms/Screen.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

using tw::testing::ModalDriver;

using WindowsTest = AppFixture;

// The first two lines are in the log before start-up runs, written as the fixture sets up;
// start-up adds the third. Only the first three are compared, since more may follow.
TEST_F(WindowsTest, LogStartsWithTheCreationLinesThenStartup) {
    StartupCancellingTheDeviceDialog();
    const QStringList lines = FormDebug->MemoLog->Lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Create", "FormError create", "Starting..."}));
}

// The application's font is the windows' own, so that nothing loads another
// font for nothing; tooltips, shown outside any window, keep the desktop's.
TEST_F(WindowsTest, TheApplicationTakesTheWindowsFontAndTooltipsKeepTheDesktops) {
    EXPECT_EQ(QApplication::font(), tw::forms::DesignFont(tw::forms::kWindowFontPixels));
    EXPECT_EQ(QToolTip::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    EXPECT_EQ(MainForm->font(), QApplication::font());
}

// The windows the user has not asked for yet are not there: after start-up
// the main window, the log window and the device dialog alone; the About
// window comes with Help > About, the log's first lines as they were.
TEST_F(WindowsTest, SecondaryWindowsAreMadeWhenFirstShown) {
    StartupCancellingTheDeviceDialog();
    // Hidden windows are listed too, because topLevelWidgets() returns every top-level widget that
    // exists: the test is about which windows have been made, not which are in view. The type
    // check drops popups such as menus, and the sort is needed because Qt promises no order.
    const auto windows = [] {
        QStringList names;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) names << window->objectName();
        names.sort();
        return names;
    };
    // The cancelled device dialog still counts, being hidden and not destroyed. No FormError is
    // among them, although the log already holds the line "FormError create".
    EXPECT_EQ(windows(), (QStringList{"FormDebug", "FormDevice", "MainForm"}));
    EXPECT_EQ(MainForm->findChild<QDockWidget*>("DockCollection"), nullptr);
    // The driver has to be in place before the click, which does not return until the modal window
    // is closed.
    ModalDriver user([](QWidget* modal) { modal->close(); });
    MainForm->MenuHelpAbout->Click();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(windows(), (QStringList{"FormAbout", "FormDebug", "FormDevice", "MainForm"}));
    EXPECT_EQ(FormDebug->MemoLog->Lines().mid(0, 3), (QStringList{"Create", "FormError create", "Starting..."}));
}

// The count is kept apart from the vector's size so that a case can ask for fewer bytes than it
// holds, for none, or for a negative number. It must not exceed the size, as only a bare pointer
// is passed on with it.
struct BytesCase {
    const char* caption;
    std::vector<std::uint8_t> bytes;
    int count;
    const char* line;
};

class LogBytesTest : public AppFixture, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(LogBytesTest, AppendsCaptionAndEachByte) {
    const BytesCase& c = GetParam();
    tw::LogBytes(c.caption, c.count, c.bytes.data());
    EXPECT_EQ(FormDebug->MemoLog->Lines().last(), c.line);
}

// Bytes come out as two upper-case hex digits, each followed by a space, so a line ends in one.
// With 0x0E, 0xab, 0x7F and a count of 2 the third byte is left out: "[0x0E] [0xAB] ". Counts of 0
// and -3 leave just the caption and " : ".
INSTANTIATE_TEST_SUITE_P(
    Lines, LogBytesTest,
    ::testing::Values(BytesCase{"TX", {0xF0, 0x00, 0xF7}, 3, "TX : [0xF0] [0x00] [0xF7] "},
                      BytesCase{"TX", {0x0E, 0xab, 0x7F}, 2, "TX : [0x0E] [0xAB] "},
                      BytesCase{"TX", {0xF0}, 0, "TX : "},
                      BytesCase{"Request", {0xF0}, -3, "Request : "}));

TEST_F(WindowsTest, LinesKeepComingWhileTheLogIsClosed) {
    FormDebug->Show();
    FormDebug->Close();
    ASSERT_FALSE(FormDebug->Visible());
    tw::LogLine("Quad Patch [7] selected");
    tw::LogLine("name \xE9\xFF");  // bytes beyond ASCII, one character each
    FormDebug->SetCounterText("Short 3 Sysex 1 Other 0");
    // Skips the two creation lines; with no start-up in this test, nothing else comes before the
    // two lines logged here. The counter text goes to its own label and adds no line.
    EXPECT_EQ(FormDebug->MemoLog->Lines().mid(2),
              (QStringList{"Quad Patch [7] selected", QString::fromLatin1("name \xE9\xFF")}));
    EXPECT_EQ(FormDebug->LabelCounter->Caption(), "Short 3 Sysex 1 Other 0");
}

TEST_F(WindowsTest, LogWindowSitsNearTheTopLeftCorner) {
    // Multiplied before dividing, as 2 / 100 alone is 0 in integers; a width of 1920 gives 38.
    EXPECT_EQ(FormDebug->Left(), tw::forms::ScreenWidth() * 2 / 100);
    EXPECT_EQ(FormDebug->Top(), tw::forms::ScreenHeight() * 2 / 100);
}

enum class CloseBy { OkButton, TitleBar };

struct ErrorCase {
    int code;
    const char* text;
    const char* label;
};

class ShowErrorTest : public AppFixture, public ::testing::WithParamInterface<std::tuple<ErrorCase, CloseBy>> {};

TEST_P(ShowErrorTest, ShowsCodeAndTextModallyAndReturnsWhenClosed) {
    const auto& [error, closeBy] = GetParam();
    QString shown;
    bool fits = false;
    // The text and the fit are taken while the window is up, since ShowError returns only after it
    // has closed. The label fits when its text, wrapped at the label's width, needs no more than
    // its height, and the label lies inside the client area.
    ModalDriver user([&](QWidget* modal) {
        EXPECT_EQ(modal, FormError);
        shown = FormError->LabelError->Caption();
        fits = FormError->LabelError->heightForWidth(FormError->LabelError->width()) <=
                   FormError->LabelError->height() &&
               FormError->Client()->rect().contains(FormError->LabelError->geometry());
        if (closeBy == CloseBy::OkButton)
            FormError->ButtonOk->click();
        else
            modal->close();
    });
    ErrorWindow().ShowError(error.code, error.text);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(shown, error.label);
    EXPECT_TRUE(fits);
    // Ok is the result for the title bar as well, unlike the About window, where closing that way
    // gives Cancel.
    EXPECT_EQ(FormError->ModalResult(), tw::forms::kModalOk);
    EXPECT_FALSE(FormError->Visible());
}

// Each error is closed in both ways, eight cases in all. The lowest int is written as a
// subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShowErrorTest,
    ::testing::Combine(::testing::Values(ErrorCase{16, "reading bank file ", "Error [16] reading bank file "},
                                         ErrorCase{-5, "x", "Error [-5] x"},
                                         ErrorCase{0, "writing bank file ", "Error [0] writing bank file "},
                                         ErrorCase{-2147483647 - 1, "sending SYSEX data request to Midi output device",
                                                   "Error [-2147483648] sending SYSEX data request to Midi "
                                                   "output device"}),
                       ::testing::Values(CloseBy::OkButton, CloseBy::TitleBar)));

// The windows' titles say what they are.
TEST_F(WindowsTest, WindowTitles) {
    // The error and About windows are reached through their functions, which make them on first
    // use.
    const std::pair<tw::forms::Form*, const char*> windows[] = {{FormDebug, "Tonewright Log"},
                                                                {FormDevice, "MIDI Device"},
                                                                {&ErrorWindow(), "Tonewright Error"},
                                                                {&AboutWindow(), "About Tonewright"}};
    for (const auto& [window, title] : windows) EXPECT_EQ(window->Caption(), title) << window->objectName().toStdString();
}

TEST_F(WindowsTest, AboutShowsNameVersionLicenceAndWhatItIs) {
    for (const bool useOk : {true, false}) {
        // Overwritten before each showing, so the expected text can appear only if showing the
        // window sets the caption anew. The call also makes the window, which FormAbout below
        // relies on.
        AboutWindow().LabelAbout1->SetCaption("changed");
        QString shown;
        ModalDriver user([&](QWidget* modal) {
            shown = FormAbout->LabelAbout1->Caption();
            if (useOk)
                FormAbout->ButtonAboutOk->click();
            else
                modal->close();
        });
        const int result = FormAbout->ShowModal();
        EXPECT_EQ(shown, "Tonewright 1.0.0.0");
        EXPECT_EQ(result, useOk ? tw::forms::kModalOk : tw::forms::kModalCancel);
    }
    EXPECT_EQ(FormAbout->LabelAbout2->Caption(), "Patch editor for the Alesis Quadraverb GT.\n"
                                                 "Licensed under the GNU General Public License, version 3 or later.");
}

TEST_F(WindowsTest, AboutShowsTheProgramIconStretched) {
    // The label keeps the picture at its full 128 by 128 and scales it only when painting, into
    // the 33 by 33 rectangle checked below.
    const QPixmap picture = AboutWindow().Image1->pixmap();
    EXPECT_EQ(picture.size(), QSize(128, 128));
    EXPECT_TRUE(FormAbout->Image1->hasScaledContents());
    EXPECT_EQ(FormAbout->Image1->geometry(), QRect(168, 8, 33, 33));
}
