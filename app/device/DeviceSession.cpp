#include "app/device/DeviceSession.h"

#include <utility>

#include "app/settings/SettingKeys.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "midi/Midi.h"
#include "midi/PortNames.h"

namespace tw::app {

namespace {
// How soon a message's outcome is told after it is out: well within the
// pacing of the next one.
constexpr int kApplyEveryMs = 2;
// Well within the second a lost device is to be noticed in.
constexpr int kWatchMs = 100;
}  // namespace

DeviceSession::DeviceSession() {
    applies_.setInterval(kApplyEveryMs);
    applies_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&applies_, &QTimer::timeout, [this] { ApplySends(); });
    QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
    watch_.start(kWatchMs);
}

tw::SendQueue::Id DeviceSession::Send(tw::OutMessage message, SendDone done) {
    const tw::SendQueue::Id id = sends_.Send(std::move(message));
    // A newer edit-buffer dump in place of one waiting: the newer is told.
    done_[id] = std::move(done);
    if (!applies_.isActive()) applies_.start();
    return id;
}

void DeviceSession::Send(tw::OutMessage message, const std::string& what) {
    Send(std::move(message), [what](int code, std::chrono::steady_clock::time_point) {
        if (code != 0) ReportSendFailure(code, what);
    });
}

std::vector<tw::SendQueue::Id> DeviceSession::StopSends() {
    std::vector<tw::SendQueue::Id> dropped = sends_.Clear();
    dropped.insert(dropped.end(), unsent_.begin(), unsent_.end());
    for (tw::SendQueue::Id id : dropped) done_.erase(id);
    if (done_.empty()) applies_.stop();
    return dropped;
}

void DeviceSession::EndSends() {
    sends_.Close();
    done_.clear();
    reports_.clear();
    applies_.stop();
}

void DeviceSession::ApplySends() {
    for (const tw::SendQueue::Report& report : sends_.TakeReports()) reports_.push_back(report);
    // One at a time from the member: a done that shows an error window runs
    // the event loop, and this again, in the same order.
    while (!reports_.empty()) {
        const tw::SendQueue::Report report = reports_.front();
        reports_.pop_front();
        // A send that failed may be the first sign of the pair gone, before
        // the services' count has moved: gone, it is told as the loss alone,
        // as a message that did not reach the device.
        if (report.code != 0 && state_ == DeviceState::Open) {
            unsent_ = {report.id};
            LookAtPorts();
            unsent_.clear();
        }
        const auto it = done_.find(report.id);
        if (it == done_.end()) continue;
        const SendDone done = std::move(it->second);
        done_.erase(it);
        if (done) done(report.code, report.at);
    }
    if (done_.empty()) applies_.stop();
}

void DeviceSession::Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

void DeviceSession::Tell(DeviceEvent event) {
    for (const Listener& listener : listeners_) listener(event);
}

std::string DeviceSession::Name() const { return state_ == DeviceState::Closed ? std::string() : MidiDeviceName(); }

std::string DeviceSession::InName() const {
    return state_ == DeviceState::Closed ? std::string() : MidiInDeviceName();
}

std::string DeviceSession::LastOpened() const { return settings::LastDevice.Get(); }

std::string DeviceSession::LastOpenedOutput() const {
    const std::string out = settings::LastOutput.Get();
    return out.empty() ? LastOpened() : out;
}

bool DeviceSession::Open(const std::string& in, const std::string& out) {
    // The user's choice: the pair lost is no longer waited for, and one
    // opened again meanwhile gives way.
    lostIn_.clear();
    lostOut_.clear();
    if (state_ == DeviceState::Open) Close();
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
    StopSends();
    if (const Result result = MidiClose(); !result.Ok()) ReportError(result);
    state_ = DeviceState::Closed;
    Tell(DeviceEvent::Closed);
}

void DeviceSession::BeginSearch() {
    lostIn_.clear();
    lostOut_.clear();
    if (state_ == DeviceState::Open) Close();
    state_ = DeviceState::Searching;
    Tell(DeviceEvent::SearchBegun);
}

bool DeviceSession::Probe(const std::string& name) { return MidiOpen(name).Ok(); }

void DeviceSession::EndProbe() {
    StopSends();
    MidiClose();
}

void DeviceSession::EndSearch() {
    StopSends();
    MidiClose();
    state_ = DeviceState::Closed;
    Tell(DeviceEvent::Closed);
}

// A search lists and opens for itself, and a loss is told to its end (its
// error window up as long as the user reads it): what changed meanwhile is
// looked at once they are over.
void DeviceSession::Watch() {
    if (MidiPortChanges() == changesSeen_ || state_ == DeviceState::Searching || losing_) return;
    LookAtPorts();
}

void DeviceSession::LookAtPorts() {
    changesSeen_ = MidiPortChanges();
    RelistDevices();
    Tell(DeviceEvent::PortsChanged);
    if (state_ == DeviceState::Open && !MidiPairListed())
        Lose();
    else if (state_ == DeviceState::Closed && !lostOut_.empty() && settings::Reconnect.Get())
        Reconnect();
}

// Closed before the pair is: from here on nothing is sent to it, and the
// status bar names it lost while what ran over it reports.
void DeviceSession::Lose() {
    lostIn_ = MidiInDeviceName();
    lostOut_ = MidiDeviceName();
    state_ = DeviceState::Closed;
    losing_ = true;
    // Nothing more begins, so that nothing is logged as sent after the loss;
    // the transfer hears of what was dropped when it empties the queue.
    const std::vector<tw::SendQueue::Id> dropped = sends_.Clear();
    unsent_.insert(unsent_.end(), dropped.begin(), dropped.end());
    LogLine("The MIDI device " + lostOut_ + " went away");
    Tell(DeviceEvent::Lost);
    StopSends();
    unsent_.clear();
    done_.clear();  // the loss is the report of every message handed to the pair
    Tell(DeviceEvent::Closing);
    MidiClose();  // what closing ports that are gone says is of no use
    losing_ = false;
    Tell(DeviceEvent::Closed);
}

// Tried again at the next change when the ports listed do not open yet.
void DeviceSession::Reconnect() {
    if (midi::FindPort(MidiInNames(), lostIn_) < 0 || midi::FindPort(MidiOutNames(), lostOut_) < 0) return;
    if (!MidiOpen(lostIn_, lostOut_).Ok()) return;
    lostIn_.clear();
    lostOut_.clear();
    state_ = DeviceState::Open;
    LogLine("Reconnected to " + Name());
    Tell(DeviceEvent::Opened);
    Tell(DeviceEvent::Reconnected);
}

}  // namespace tw::app
