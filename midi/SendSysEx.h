#pragma once
// The program's one MIDI output path: a whole SysEx message on the open
// output device.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tw {

// The time count bytes take on the MIDI wire: 31,250 bit/s, 10 bits a byte.
constexpr std::chrono::microseconds WireTime(std::size_t count) {
    return std::chrono::microseconds(320 * static_cast<long>(count));
}

// Sends the message and waits until the device is done with it: 0, or the
// device layer's code
// (MMSYSERR_INVALHANDLE with no device open). A device that is not done
// within the message's time on the MIDI line plus a margin gives
// MIDIERR_STILLPLAYING and a log line. It waits, so only the send queue's
// thread (SendQueue) and the tests call it, never the window thread. The
// caller's bytes are free again on return.
int SendSysEx(const std::uint8_t* bytes, std::size_t count);

// Why the device layer's code stopped a message: "no MIDI output device is
// open", ...
std::string SendFailureReason(int code);

}  // namespace tw
