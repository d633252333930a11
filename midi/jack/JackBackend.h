#pragma once
// The JACK server's MIDI ports, over libjack: each open port on a client of
// its own (JackPort.h), the ports watched from a program of their own
// (JackPortWatch.h). A port is named by its full JACK name; the device
// dialog pairs the two of a device by JackDeviceName.
#include <jack/jack.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"
#include "midi/jack/JackPort.h"
#include "midi/jack/JackPortWatch.h"

namespace tw::midi::jack {

class JackBackend : public MidiBackend {
public:
    JackBackend();
    ~JackBackend() override;

    // Counting the inputs right after the outputs takes the inputs from the
    // outputs' listing: the device list counts the two one after the other,
    // and each look at JACK costs milliseconds, server or none.
    int Count(Direction direction) override;
    int Name(Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override;
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, InputReceiver* receiver) override;
    void CloseIn() override;
    std::uint64_t PortChanges() override;

    struct Port {
        std::string fullName;  // as the server names it
        std::string name;      // as the device dialog pairs it
    };

private:
    struct Open {
        std::unique_ptr<JackPort> port;
        std::uint64_t serverEnds = 0;  // the watch's count as it opened
    };

    // The client the ports are listed with, kept from one listing to the
    // next while a port of ours is open: opening one costs libjack's set-up,
    // some 10 ms of the window thread, at every port that comes or goes.
    // With none open it goes, so that no client of ours outlives a server
    // unseen.
    struct Lister {
        jack_client_t* client = nullptr;
        std::uint64_t serverEnds = 0;  // the watch's count as it opened
        std::atomic<bool> ended = false;
    };

    std::vector<Port>& Ports(Direction direction);
    bool List(std::vector<Port>& outs, std::vector<Port>& ins);
    bool OpenLister();
    void CloseLister();
    // True while a client of ours is open on a server that has ended since:
    // libjack breaks such clients when the process opens another, so then
    // nothing is listed or opened until they are closed.
    bool HoldsDeadClients() const;
    bool Dead(const Open& open) const;
    bool ListerDead() const;
    int OpenPort(Direction direction, int port, InputReceiver* receiver, Open& open);

    std::vector<Port> outPorts_;
    std::vector<Port> inPorts_;
    std::optional<std::vector<Port>> insAhead_;  // listed with the outputs
    JackPortWatch watch_;
    Lister lister_;
    Open out_;
    Open in_;
};

}  // namespace tw::midi::jack
