#include "app/device/DeviceSession.h"

#include <utility>

#include "app/settings/SettingKeys.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "midi/Midi.h"
#include "midi/PortNames.h"

namespace tw::app {

void DeviceSession::Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

void DeviceSession::Tell(DeviceEvent event) {
    for (const Listener& listener : listeners_) listener(event);
}

std::string DeviceSession::Name() const { return MidiDeviceName(); }

std::string DeviceSession::InName() const { return MidiInDeviceName(); }

std::string DeviceSession::LastOpened() const { return settings::LastDevice.Get(); }

std::string DeviceSession::LastOpenedOutput() const {
    const std::string out = settings::LastOutput.Get();
    return out.empty() ? LastOpened() : out;
}

bool DeviceSession::Open(const std::string& in, const std::string& out) {
    const Result result = MidiOpen(in, out);
    if (!result.Ok()) {
        ReportError(result, midi::SameName(in, out) ? in : in + " and " + out);
        state_ = DeviceState::Closed;
        Tell(DeviceEvent::Closed);
        return false;
    }
    LogLine("Midi devices succesfully opened");
    settings::LastDevice.Set(in);
    settings::LastOutput.Set(out);
    state_ = DeviceState::Open;
    Tell(DeviceEvent::Opened);
    return true;
}

void DeviceSession::Close() {
    Tell(DeviceEvent::Closing);
    if (const Result result = MidiClose(); !result.Ok()) ReportError(result);
    state_ = DeviceState::Closed;
    Tell(DeviceEvent::Closed);
}

void DeviceSession::BeginSearch() {
    if (state_ == DeviceState::Open) Close();
    state_ = DeviceState::Searching;
    Tell(DeviceEvent::SearchBegun);
}

bool DeviceSession::Probe(const std::string& name) { return MidiOpen(name).Ok(); }

void DeviceSession::EndProbe() { MidiClose(); }

void DeviceSession::EndSearch() {
    MidiClose();
    state_ = DeviceState::Closed;
    Tell(DeviceEvent::Closed);
}

}  // namespace tw::app
