// The keys of the dialogs and message windows, pressed as the user presses
// them in the shown, focused window: Enter presses the default button,
// Escape cancels or closes, Alt and a caption's marked letter press its button.
#include <QMessageBox>
#include <QTest>

#include "app/windows/About.h"
#include "app/windows/Error.h"
#include "app/tests/MidiWindowsFixture.h"
#include "forms/Application.h"

using namespace tw::app;

using tw::testing::ModalDriver;

namespace {

// To the focused control, or to the window when none has the focus.
void PressIn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

struct DeviceKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
};

class DeviceDialogKeysTest : public MidiWindowsFixture, public ::testing::WithParamInterface<DeviceKeyCase> {};

TEST_P(DeviceDialogKeysTest, OpenOrCancel) {
    const DeviceKeyCase& c = GetParam();
    bool answered = false;
    ModalDriver user([&](QWidget* modal) {
        ASSERT_EQ(modal, FormDevice);
        PressIn(modal, c.key, c.modifiers);
        // A mnemonic presses its button as a click seen, a moment later.
        answered = QTest::qWaitFor([] { return FormDevice->ModalResult() != 0; }, 1000);
        if (!answered) modal->close();  // the key did nothing; the test fails below
    });
    MainForm->Startup();
    EXPECT_TRUE(answered);
    EXPECT_EQ(service.openOut, c.opens ? 0 : -1);
    EXPECT_EQ(MainForm->Close->Enabled(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Keys, DeviceDialogKeysTest,
                         ::testing::Values(DeviceKeyCase{Qt::Key_Return, Qt::NoModifier, true},
                                           DeviceKeyCase{Qt::Key_Enter, Qt::KeypadModifier, true},
                                           DeviceKeyCase{Qt::Key_O, Qt::AltModifier, true},
                                           DeviceKeyCase{Qt::Key_Escape, Qt::NoModifier, false},
                                           DeviceKeyCase{Qt::Key_C, Qt::AltModifier, false}));

enum class Window { About, Error, MessageBox };

class MessageWindowKeysTest : public MidiWindowsFixture,
                              public ::testing::WithParamInterface<std::tuple<Window, Qt::Key>> {};

// Each closes its window, and the call that showed it returns.
TEST_P(MessageWindowKeysTest, EnterAndEscapeCloseIt) {
    const auto [window, key] = GetParam();
    bool messageBox = false;
    bool answered = false;
    ModalDriver user([&](QWidget* modal) {
        messageBox = qobject_cast<QMessageBox*>(modal) != nullptr;
        PressIn(modal, key, Qt::NoModifier);
        // Our windows end their display when given a result; a message box
        // hides itself.
        const auto* form = dynamic_cast<tw::forms::Form*>(modal);
        answered = form ? form->ModalResult() != 0 : !modal->isVisible();
        if (!answered) modal->close();  // the key did nothing; the test fails below
    });
    switch (window) {
    case Window::About:
        AboutWindow().ShowModal();
        break;
    case Window::Error:
        ErrorWindow().ShowError(3, "reading bank file ");
        break;
    case Window::MessageBox:
        tw::forms::Application::ShowException("Invalid floating point operation");
        break;
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(messageBox, window == Window::MessageBox);
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageWindowKeysTest,
                         ::testing::Combine(::testing::Values(Window::About, Window::Error, Window::MessageBox),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Escape)));

}  // namespace
