#pragma once
// The one owner of the MIDI device pair the program talks to: opening and
// closing it, whether it is open and which, the pair opened last, and the
// queue of messages on their way to it. Whatever needs the device (the
// dialog, the transfers, Find Unit, Live Audition, the status bar) takes the
// session; the main window listens to it to switch its commands.
//
// It watches the ports on its timer (the MIDI services only count their
// changes, midi/PortWatch.h): when the open pair's ports go away it is
// lost, closed and told as lost; while Device > Reconnect Automatically is
// on, a lost pair is opened again once its ports are back under the same
// names (midi::FindPort).
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "midi/SendQueue.h"

namespace tw::app {

enum class DeviceState {
    Closed,
    Open,
    // Find Unit asks one pair after another: none is the user's.
    Searching,
};

enum class DeviceEvent {
    Opened,
    // Before the pair closes: what runs over it ends first.
    Closing,
    Closed,
    SearchBegun,
    // The open pair's ports went away: what runs over it ends with that
    // reason, before Closing and Closed.
    Lost,
    // A lost pair opened again, after Opened.
    Reconnected,
    // The services listed other ports than before.
    PortsChanged,
};

class DeviceSession {
public:
    DeviceSession();
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    using Listener = std::function<void(DeviceEvent)>;
    // Listeners hear in the order they were added.
    void Listen(Listener listener);

    DeviceState State() const { return state_; }
    bool IsOpen() const { return state_ == DeviceState::Open; }
    // The pair open, or being asked by a search, as the output lists it; ""
    // while none is.
    std::string Name() const;
    // The open input's name as the input lists it; "" while none is open.
    std::string InName() const;
    // The input and the output opened last, as remembered between runs; ""
    // before any.
    std::string LastOpened() const;
    std::string LastOpenedOutput() const;
    // The output's name of the pair that went away and is waited for; ""
    // once it is open again, another is opened, or none went away.
    const std::string& LostName() const { return lostOut_; }

    // Opens the input and the output of those names for the user (each
    // found as midi::FindPort finds a remembered port): remembered and told,
    // or the failure reported with the system's reason. True when it opened.
    bool Open(const std::string& in, const std::string& out);
    // The same for the input and the output of one name.
    bool Open(const std::string& name) { return Open(name, name); }
    // Closes the open pair, if any; a failure to close is reported.
    void Close();

    // Hands the message to the send queue and returns at once; done hears on
    // the window thread, from the session's timer, how it went: 0 once it was
    // out at that moment, or the device layer's code. The messages go in the
    // order handed, each paced after the one before.
    using SendDone = std::function<void(int code, std::chrono::steady_clock::time_point at)>;
    tw::SendQueue::Id Send(tw::OutMessage message, SendDone done = {});
    // The same for a command's one message: a failure is reported as the
    // failure of what ("sending SYSEX edit command to Midi output device").
    void Send(tw::OutMessage message, const std::string& what);
    // Stop: drops every message not yet begun (no done is told of them) and
    // returns their ids, with those of the messages that did not reach a
    // pair as it went away. Closing the pair does this first.
    std::vector<tw::SendQueue::Id> StopSends();
    // Tells what the queue has reported so far; the timer does this too, and
    // the receive path first, so that an answer finds its request out.
    void ApplySends();
    // At the program's end, before the windows go: what waits is dropped
    // and the message going out finished, so that nothing more is sent,
    // logged or told.
    void EndSends();
    // Whether a message handed has not yet been told.
    bool Sending() const { return !done_.empty(); }

    // Find Unit: closes the user's pair and asks pairs one by one without
    // reporting, remembering or telling, until EndSearch.
    void BeginSearch();
    bool Probe(const std::string& name);
    void EndProbe();
    void EndSearch();

private:
    void Tell(DeviceEvent event);
    // The timer's step: the ports listed again when the services told of a
    // change, and what that means for the pair.
    void Watch();
    void LookAtPorts();
    void Lose();
    void Reconnect();

    DeviceState state_ = DeviceState::Closed;
    std::vector<Listener> listeners_;
    tw::SendQueue sends_;
    std::map<tw::SendQueue::Id, SendDone> done_;  // of the messages handed, until told
    std::deque<tw::SendQueue::Report> reports_;   // taken from the queue, not yet told
    // While the ports are looked at and a loss is told: messages that will
    // not reach the pair (a send that failed, those dropped as it went).
    std::vector<tw::SendQueue::Id> unsent_;
    bool losing_ = false;  // while a loss is told, until its pair is closed
    QTimer applies_;
    QTimer watch_;
    std::uint64_t changesSeen_ = 0;
    std::string lostIn_;
    std::string lostOut_;
};

}  // namespace tw::app
