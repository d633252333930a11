#pragma once
// Playing the unit while editing: Device > Find Unit, Test Connection, Live
// Audition, Open at Start and Reconnect Automatically.
#include <memory>

#include "app/device/DeviceSession.h"
#include "app/device/FindUnit.h"
#include "app/device/LiveAudition.h"
#include "app/device/TestConnection.h"
#include "forms/Menu.h"

namespace tw::app {

class DevicePlay {
public:
    // Adds the five items to the Device menu; window is where Find Unit
    // asks and Test Connection answers.
    DevicePlay(DeviceSession& device, DeviceTransfers& transfers, tw::BankDocument& bank,
               tw::editor::QuadEditor& editor, tw::forms::Menu& deviceMenu, QWidget& window);

    std::unique_ptr<FindUnit> Find;
    std::unique_ptr<TestConnection> Test;
    std::unique_ptr<LiveAudition> Live;
    tw::forms::MenuItem* DeviceOpenAtStart;
    // While checked, the session opens a pair that went away again when its
    // ports come back.
    tw::forms::MenuItem* DeviceReconnect;

    // At start: while Open at Start is checked and the pair opened last is
    // listed, opens it without asking. False when the device dialog is to
    // ask instead.
    bool OpenAtStart();

private:
    DeviceSession& device_;
};

}  // namespace tw::app
