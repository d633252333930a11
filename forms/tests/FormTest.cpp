// Forms shown modally and normally, the application's message loop and its
// display of exceptions that escape an event handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Lazy.h"
#include "testing/ModalDriver.h"
#include "testing/QtApp.h"

using namespace tw::forms;
using tw::testing::MessageBoxReader;
using tw::testing::ModalDriver;

// Drives a form with one button through its modal and normal displays and checks the log of events
// it raised. The fixture's handlers append to events as they fire, so comparing one vector checks
// order and values together. ShowModal blocks, so a test sets up its ModalDriver first and ends
// the display from the driver's callback. HandlerExceptionTest reuses the button to throw from a
// click.
class FormTest : public ::testing::Test {
protected:
    // Members initialise in this order: Qt needs its application before any widget, and the
    // button's initialiser reads form.
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<Form> form = std::make_unique<Form>("Dialog");
    Button* ok = new Button(form->Client(), "ButtonOk", "Ok");
    std::vector<std::string> events;

    void SetUp() override {
        form->OnShow = [this](QObject*) { events.push_back("show"); };
        // Reads the result during the hide, so it must be set by then: 1 after ok, 2 after a title
        // bar close, 0 for a normal display.
        form->OnHide = [this](QObject*) { events.push_back("hide " + std::to_string(form->ModalResult())); };
        form->OnClose = [this](QObject*) { events.push_back("close"); };
        ok->OnClick = [this](QObject*) { form->SetModalResult(kModalOk); };
    }
};

TEST_F(FormTest, ButtonSettingTheResultEndsTheModalDisplay) {
    ModalDriver user([&](QWidget* modal) {
        EXPECT_EQ(modal, form.get());
        ok->click();
    });
    EXPECT_EQ(form->ShowModal(), kModalOk);
    EXPECT_TRUE(user.Done());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide 1"}));
}

TEST_F(FormTest, TitleBarCloseOfAModalFormSetsCancelThenHides) {
    ModalDriver user([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(form->ShowModal(), kModalCancel);
    EXPECT_FALSE(form->Visible());
    // Unlike a normal close, this one raises no close event, and cancel is already in place when
    // the hide handler reads it.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide 2"}));
}

TEST_F(FormTest, HideHandlerHasTheLastWordOnTheResult) {
    // Replaces the logging handler. The close has set cancel by now, so ShowModal returns ok only
    // if it reads the result after this handler has run.
    form->OnHide = [this](QObject*) { form->SetModalResult(kModalOk); };
    ModalDriver user([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(form->ShowModal(), kModalOk);
}

TEST_F(FormTest, ModalDisplayCanBeRepeated) {
    for (int round = 0; round < 2; ++round) {
        ModalDriver user([&](QWidget*) { ok->click(); });
        EXPECT_EQ(form->ShowModal(), kModalOk);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide 1", "show", "hide 1"}));
}

TEST_F(FormTest, ClosingAFormShownNormallyRaisesCloseThenHide) {
    form->Show();
    EXPECT_TRUE(form->Visible());
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close", "hide 0"}));
}

TEST_F(FormTest, AVisibleFormCannotBeShownModally) {
    form->Show();
    EXPECT_THROW(form->ShowModal(), std::logic_error);
}

TEST_F(FormTest, BoundsAreTheOuterPositionAndSize) {
    form->SetBounds(40, 30, 363, 198);
    EXPECT_EQ(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(40, 30, 363, 198));
}

TEST_F(FormTest, TerminateEndsModalDisplaysAndTheMessageLoop) {
    Form main("Main");
    int result = 0;
    // The timer fires once Run delivers events, so this modal display nests inside the main loop.
    // Terminate has to end both: ShowModal returns cancel first, then Run returns.
    QTimer::singleShot(0, [&] {
        ModalDriver user([](QWidget*) { Application::Terminate(); });
        result = form->ShowModal();
        EXPECT_TRUE(Application::Terminated());
    });
    Application::Run(main);  // returns only once terminated
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(result, kModalCancel);
    EXPECT_FALSE(Application::Terminated());
}

struct Thrown {
    const char* name;
    std::function<void()> raise;
    QString message;
};

class HandlerExceptionTest : public FormTest, public ::testing::WithParamInterface<Thrown> {};

TEST_P(HandlerExceptionTest, IsShownInAnErrorBoxAndTheProgramGoesOn) {
    Application::SetTitle("Tonewrighter");
    ok->OnClick = [](QObject*) { GetParam().raise(); };
    // Must exist before the click, which shows the box and returns only after it is dismissed.
    MessageBoxReader user;
    ok->click();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.title, "Tonewrighter");
    EXPECT_EQ(user.text, GetParam().message);
    EXPECT_EQ(user.icon, QMessageBox::Critical);
    // The program goes on: the next click is handled as usual.
    bool handled = false;
    ok->OnClick = [&](QObject*) { handled = true; };
    ok->click();
    EXPECT_TRUE(handled);
}

// A standard exception shows its what() text unchanged; the int has none, so a fixed text stands
// in.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HandlerExceptionTest,
    ::testing::Values(Thrown{"Standard", [] { throw std::runtime_error("List index out of bounds (7)"); },
                             "List index out of bounds (7)"},
                      Thrown{"Other", [] { throw 42; }, "Unknown exception"}),
    [](const ::testing::TestParamInfo<Thrown>& kind) { return kind.param.name; });

// A window made when first reached: not before, and once.
TEST(LazyTest, MakesItOnceWhenFirstReached) {
    tw::testing::EnsureQtApp();
    int made = 0;
    Lazy<Form> lazy([&made] {
        ++made;
        return std::make_unique<Form>("Later");
    });
    EXPECT_EQ(lazy.Made(), nullptr);
    EXPECT_EQ(made, 0);
    // Dereferencing runs the factory; Made only looks, and the later accesses reuse the same form,
    // so made stays at 1.
    Form* first = &*lazy;
    EXPECT_EQ(lazy->objectName(), "Later");
    EXPECT_EQ(lazy.Made(), first);
    EXPECT_EQ(made, 1);
}
