#pragma once
// Device > Test Connection: asks the open device for program 0 and says, in
// a message window and the log, what came back: the unit's dump (with the
// program's name), nothing, something that is not the unit's dump, or the
// request itself (the computer's MIDI Out joined to its own MIDI In). What
// comes back passes through the transfers, which keep it out of the bank,
// the editor and the collection. Enabled while the device is open and no
// transfer runs.
#include <QMessageBox>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/device/DeviceSession.h"
#include "forms/Menu.h"

class QWidget;

namespace tw::app {

class DeviceTransfers;

class TestConnection {
public:
    // Adds DeviceTestConnection to the Device menu; the answer is shown over
    // window.
    TestConnection(DeviceSession& device, DeviceTransfers& transfers, tw::forms::Menu& deviceMenu,
                   QWidget& window);

    tw::forms::MenuItem* DeviceTestConnection;

    void DeviceTestConnectionClick();

private:
    // What the message window says, and with which icon.
    struct Told {
        QMessageBox::Icon icon;
        std::string text;
    };
    // What a message that came back to the request is.
    static Told AnswerOf(const std::uint8_t* bytes, std::size_t count);
    void Enable();
    // The message window of a test that has ended.
    void Tell(const Told& told);

    const DeviceSession& device_;
    DeviceTransfers& transfers_;
    QWidget& window_;
    QObject context_;  // the window, queued while the transfer ends
    std::optional<Told> told_;  // what the test says as it ends; none when stopped, not sent or lost
};

}  // namespace tw::app
