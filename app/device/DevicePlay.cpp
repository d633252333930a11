/*
 * Puts the commands that use the unit while editing on the Device menu, and decides at start
 * whether the last pair can be opened without asking. Each of the two checkable items takes its
 * tick from its setting and writes the setting back on a click.
 */
#include "app/device/DevicePlay.h"

#include "app/settings/SettingKeys.h"
#include "common/Log.h"
#include "midi/Midi.h"
#include "midi/PortNames.h"

namespace tw::app {

DevicePlay::DevicePlay(DeviceSession& device, DeviceTransfers& transfers, tw::BankDocument& bank,
                       tw::editor::QuadEditor& editor, tw::forms::Menu& deviceMenu, QWidget& window)
    : device_(device) {
    deviceMenu.addSeparator();
    Find = std::make_unique<FindUnit>(device, transfers, deviceMenu, window);
    Test = std::make_unique<TestConnection>(device, transfers, deviceMenu, window);
    Live = std::make_unique<LiveAudition>(device, transfers, bank, editor, deviceMenu);
    DeviceOpenAtStart = deviceMenu.AddItem("DeviceOpenAtStart", "Open at &Start");
    DeviceOpenAtStart->setCheckable(true);
    DeviceOpenAtStart->setChecked(settings::OpenAtStart.Get());
    DeviceOpenAtStart->OnClick = [this](QObject*) { settings::OpenAtStart.Set(DeviceOpenAtStart->isChecked()); };
    DeviceReconnect = deviceMenu.AddItem("DeviceReconnect", "&Reconnect Automatically");
    DeviceReconnect->setCheckable(true);
    DeviceReconnect->setChecked(settings::Reconnect.Get());
    DeviceReconnect->OnClick = [this](QObject*) { settings::Reconnect.Set(DeviceReconnect->isChecked()); };
}

bool DevicePlay::OpenAtStart() {
    // The tick is read, not the setting.
    if (!DeviceOpenAtStart->isChecked()) return false;
    const std::string in = device_.LastOpened(), out = device_.LastOpenedOutput();
    // Listed first, as FindPort below searches the names of the last listing.
    tw::ListDevices();
    // Matched without the numbers an interface plugged in again changes.
    if (in.empty() || tw::midi::FindPort(tw::MidiInNames(), in) < 0 ||
        tw::midi::FindPort(tw::MidiOutNames(), out) < 0) {
        tw::LogLine("Open at Start: the device opened last is not listed");
        return false;
    }
    // Both ports are listed, but opening can still fail; the session has then reported why, and
    // false lets the dialog ask.
    return device_.Open(in, out);
}

}  // namespace tw::app
