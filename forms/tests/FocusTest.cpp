// An edit box's exit event: raised when the focus moves on to another control
// of the same window, and only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "forms/Buttons.h"
#include "forms/EditBox.h"
#include "forms/Form.h"
#include "forms/Menu.h"
#include "testing/QtApp.h"

using namespace tw::forms;

namespace {

// A shown, active window with the focus in box, and a count of box's exits. The controls are
// created in the order Tab visits them, since Qt's default tab order follows construction.
class FocusTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<Form> form = std::make_unique<Form>("Main");
    EditBox* box = new EditBox(form->Client(), "Box");
    EditBox* other = new EditBox(form->Client(), "Other");
    Button* button = new Button(form->Client(), "Button", "Ok");
    int exits = 0;

    void SetUp() override {
        box->setGeometry(0, 0, 80, 20);
        other->setGeometry(0, 30, 80, 20);
        button->setGeometry(0, 60, 80, 24);
        form->SetBounds(100, 100, 300, 200);
        form->Show();
        // Keyboard focus belongs to the active window, so nothing about the focus can be tested
        // before the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        box->setFocus(Qt::OtherFocusReason);
        // Set after box has the focus, so that focus changes during the set-up do not count.
        box->OnExit = [this](QObject* sender) {
            EXPECT_EQ(sender, box);
            ++exits;
        };
    }
};

TEST_F(FocusTest, TabToTheNextControlIsAnExit) {
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(exits, 1);
}

TEST_F(FocusTest, ClickingAnotherControlIsAnExit) {
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(exits, 1);
}

// The focus leaves box here because its whole window stops being active, and box stays the focus
// widget of that window. That is why it has the focus again once the form is back in front,
// without a setFocus call.
TEST_F(FocusTest, AnotherWindowTakingTheFocusIsNoExit) {
    Form log("Log");
    auto* memo = new EditBox(log.Client(), "Memo");
    log.SetBounds(500, 100, 200, 100);
    log.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&log));
    memo->setFocus();
    EXPECT_EQ(exits, 0);
    // Coming back and leaving for a control of the window is one exit.
    form->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(exits, 1);
}

TEST_F(FocusTest, AMenuOrAPopupIsNoExit) {
    auto* menu = new MainMenu(form.get(), "Menu");
    Menu* file = menu->AddMenu("File", "File");
    file->AddItem("Exit", "Exit");
    // exec blocks until the menu closes, so the close is queued beforehand and runs inside exec's
    // own event loop.
    QTimer::singleShot(0, file, [file] { file->close(); });
    file->exec(form->mapToGlobal(QPoint(0, 0)));
    QMenu popup;
    popup.addAction("Copy");
    QTimer::singleShot(0, &popup, [&popup] { popup.close(); });
    popup.exec(form->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(exits, 0);
}

TEST_F(FocusTest, ClosingOrDestroyingTheWindowIsNoExit) {
    form->Close();
    EXPECT_EQ(exits, 0);
    form->Show();
    // The focus is put back so that box holds it when the form is destroyed, which is the case
    // under test. exits belongs to the fixture and can still be read afterwards; box, other and
    // button must not be used any more.
    box->setFocus();
    form.reset();
    EXPECT_EQ(exits, 0);
}

}  // namespace
