#include "midi/SendSysEx.h"

#include <chrono>
#include <thread>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"

namespace tw {

namespace {
using Clock = std::chrono::steady_clock;
// At the MIDI rate: 31,250 bit/s, 10 bits a byte.
constexpr auto kWireTimePerByte = std::chrono::microseconds(320);
// Beyond the wire time: the service's own delays (a JACK period among them).
constexpr auto kSendMargin = std::chrono::milliseconds(500);
constexpr auto kPoll = std::chrono::milliseconds(1);
}  // namespace

int SendSysEx(const std::uint8_t* bytes, std::size_t count, std::string_view caption) {
    LogBytes(caption, static_cast<int>(count), bytes);
    const int result = midi::OutLongMsg(bytes, count);
    if (result != midi::MMSYSERR_NOERROR) return result;
    const Clock::time_point deadline = Clock::now() + kWireTimePerByte * static_cast<long>(count) + kSendMargin;
    while (!midi::OutDone()) {
        if (Clock::now() >= deadline) {
            LogLine("***ERROR: MIDI output device did not finish sending");
            return midi::MIDIERR_STILLPLAYING;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return result;
}

}  // namespace tw
