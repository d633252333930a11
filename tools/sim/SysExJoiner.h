#pragma once
// Puts MIDI messages back together from the events a JACK port delivers: a
// sender may split a long SysEx message over several events (a bridge to a
// hardware port does), while real-time bytes may arrive between the parts.
#include <cstdint>
#include <vector>

namespace tw::sim {

class SysExJoiner {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Takes one event; returns the messages it completes, in order. A SysEx
    // message cut short by the start of the next one is returned as it is.
    std::vector<Bytes> Feed(const std::uint8_t* event, std::size_t size);

private:
    Bytes partial_;  // an unfinished SysEx message
};

}  // namespace tw::sim
