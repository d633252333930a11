#pragma once
// The one owner of the MIDI device pair the program talks to: opening and
// closing it, whether it is open and which, and the pair opened last.
// Whatever needs the device (the dialog, the transfers, Find Unit, Live
// Audition, the status bar) takes the session; the main window listens to
// it to switch its commands.
#include <functional>
#include <string>
#include <vector>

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
};

class DeviceSession {
public:
    DeviceSession() = default;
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

    // Opens the input and the output of those names for the user (each
    // found as midi::FindPort finds a remembered port): remembered and told,
    // or the failure reported with the system's reason. True when it opened.
    bool Open(const std::string& in, const std::string& out);
    // The same for the input and the output of one name.
    bool Open(const std::string& name) { return Open(name, name); }
    // Closes the open pair, if any; a failure to close is reported.
    void Close();

    // Find Unit: closes the user's pair and asks pairs one by one without
    // reporting, remembering or telling, until EndSearch.
    void BeginSearch();
    bool Probe(const std::string& name);
    void EndProbe();
    void EndSearch();

private:
    void Tell(DeviceEvent event);

    DeviceState state_ = DeviceState::Closed;
    std::vector<Listener> listeners_;
};

}  // namespace tw::app
