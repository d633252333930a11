#pragma once
// What a MIDI service offers the device layer: its output and input ports by
// number, one open output that takes whole messages, and one open input that
// delivers whole messages on a thread of the service. The program uses the
// system's services (the ALSA sequencer and JACK); tests install a double
// of their own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "midi/MidiCodes.h"

namespace tw::midi {

enum class Direction { Out, In };

// Told of what an open input port receives, on the service's thread.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;
    // One message as the service delivers it: a short message, or SysEx.
    virtual void Received(const std::uint8_t* bytes, std::size_t count) = 0;
    // The service reports a failure of the open port.
    virtual void Failed() = 0;
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;

    // Lists the ports of one direction afresh and returns their number;
    // ports are numbered from 0 in the order of that listing.
    virtual int Count(Direction direction) = 0;
    // The name of a port of the last listing; a result code.
    virtual int Name(Direction direction, int port, std::string& name) = 0;

    virtual int OpenOut(int port) = 0;
    virtual void CloseOut() = 0;
    // The longest message the open output carries in one piece.
    virtual std::size_t MaxMessage() = 0;
    // Hands one whole message to the open output without waiting for it to
    // go out; the caller's bytes are free again on return.
    virtual int Send(const std::uint8_t* bytes, std::size_t count) = 0;
    // True while the output is still passing on the last message.
    virtual bool Sending() = 0;

    // Opens an input port that delivers to receiver until CloseIn, which
    // returns only once no delivery runs any more.
    virtual int OpenIn(int port, InputReceiver* receiver) = 0;
    virtual void CloseIn() = 0;

    // How many times the service has told of its ports changing since first
    // asked (PortWatch.h): when the number has moved, the ports are listed
    // again. A service that tells nothing (a test's own) keeps 0.
    virtual std::uint64_t PortChanges() { return 0; }
};

// Name for a service that keeps its last listing as ports with a name.
template <typename Port>
int PortName(const std::vector<Port>& ports, int port, std::string& name) {
    if (port < 0 || port >= static_cast<int>(ports.size())) return MMSYSERR_BADDEVICEID;
    name = ports[port].name;
    return MMSYSERR_NOERROR;
}

// The service the device layer uses: the installed one, or the system's.
MidiBackend& Backend();
// Installs a service (tests); nullptr goes back to the system's.
void SetBackend(MidiBackend* backend);

}  // namespace tw::midi
