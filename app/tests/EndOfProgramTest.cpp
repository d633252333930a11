// The end of the program as the user meets it: with a number box of the
// editor focused, File > Exit or the close button ends the message loop and
// the windows go without any handler running on the way.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main/Main.h"
#include "app/tests/MainBank.h"
#include "app/tests/AppFixture.h"
#include "forms/Application.h"
#include "patch/PatchBank.h"
#include "testing/Capture.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

using tw::forms::Application;

namespace {

enum class EndBy { FileExit, CloseButton };

struct EndCase {
    const char* box;
    int config;     // one that shows the box (the resonator number takes no input yet)
    int delayMode;
    EndBy by;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.box << (c.by == EndBy::FileExit ? " File > Exit" : " close button");
}

class EndOfProgramTest : public AppFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfProgramTest, NoHandlerRunsWhileTheWindowsGo) {
    const EndCase& c = GetParam();
    tw::InitPatchBank(Records());
    Records()[5].QuadConfig = static_cast<std::uint8_t>(c.config);
    Records()[5].DelayMode = static_cast<std::uint8_t>(c.delayMode);
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    editor.ShowPatch(5);
    MainForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));

    auto* box = editor.Control<tw::forms::MaskEdit>(c.box);
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), box);

    // An edit made in a box is put aside when the user is asked.
    tw::testing::ModalUser user([](QWidget* modal) {
        if (auto* question = qobject_cast<QMessageBox*>(modal)) question->button(QMessageBox::Discard)->click();
    });
    QTimer::singleShot(0, [&c] {
        if (c.by == EndBy::FileExit)
            MainForm->MenuFileExit->Click();
        else
            MainForm->close();
    });
    Application::Run(*MainForm);

    const tw::testing::CapturingLog afterTheLoop;
    FreeForms();
    EXPECT_TRUE(afterTheLoop.lines.empty()) << afterTheLoop.lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EndOfProgramTest,
    ::testing::Values(EndCase{"QuadPatchNum", 0, 0, EndBy::FileExit}, EndCase{"QuadPatchNum", 0, 0, EndBy::CloseButton},
                      EndCase{"ModNumber", 0, 0, EndBy::FileExit}, EndCase{"ModNumber", 0, 0, EndBy::CloseButton},
                      EndCase{"ModSource", 0, 0, EndBy::FileExit}, EndCase{"ModSource", 0, 0, EndBy::CloseButton},
                      EndCase{"TapNumber", 3, 3, EndBy::FileExit}, EndCase{"TapNumber", 3, 3, EndBy::CloseButton}));

using KeyboardTest = AppFixture;

// The window opens with the focus in the patch number box; the menus read as
// they always did and answer their mnemonics; Ctrl+Q is File > Exit.
TEST_F(KeyboardTest, FocusStartsInThePatchNumberAndCtrlQEndsTheProgram) {
    MainForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    EXPECT_EQ(QApplication::focusWidget(), MainForm->Editor->QuadPatchNum);
    const std::pair<QString, QString> menus[] = {
        {MainForm->MenuFile->title(), "&File"}, {MainForm->Device->title(), "&Device"},
        {MainForm->MenuHelp->title(), "&Help"}, {MainForm->MenuFileExit->text(), "E&xit"},
        {MainForm->Open->text(), "&Open"}, {MainForm->Close->text(), "&Close"},
        {MainForm->MenuHelpAbout->text(), "&About"}};
    for (const auto& [caption, expected] : menus) EXPECT_EQ(caption, expected);
    EXPECT_EQ(MainForm->MenuFileExit->Caption(), "Exit");
    EXPECT_EQ(MainForm->MenuFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QTimer::singleShot(0, [] { QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_Q, Qt::ControlModifier); });
    Application::Run(*MainForm);  // returns only when the loop ends
    EXPECT_FALSE(Application::Terminated());
}

}  // namespace
