#pragma once
// The simulator's MIDI connection, on whichever service it runs: messages
// queued to send with the words its "TX" line shows, and the messages that
// came, SysEx parts joined. Everything is called on the simulator's thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::sim {

class Link {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct Sent {
        std::string label;
        std::size_t size;
        bool written;  // false when the port had no room for it
    };

    virtual ~Link() = default;

    // On: no faster than a MIDI cable at 31,250 bit/s would carry the bytes.
    virtual void SetWireRate(bool on) = 0;
    virtual void Send(Bytes bytes, std::string label) = 0;
    // Messages received since the last call, SysEx parts joined.
    virtual std::vector<Bytes> TakeReceived() = 0;
    // Messages that have left since the last call, in order.
    virtual std::vector<Sent> TakeSent() = 0;
    // True when every queued message has left.
    virtual bool AllSent() = 0;
    // Events that arrived while there was no room for them.
    virtual std::size_t Lost() const = 0;
    // True once the service has gone (a JACK server that stopped).
    virtual bool ServiceGone() const = 0;
    // Where the editor finds the simulator, for its "ready" line.
    virtual std::string Where() const = 0;
};

}  // namespace tw::sim
