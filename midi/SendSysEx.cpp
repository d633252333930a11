/*
 * Hands one whole message to the device layer, then polls until that layer is done with it or a
 * deadline passes, blocking the calling thread meanwhile. A refusal at the hand-over returns at
 * once, without a wait. SendFailureReason turns the resulting codes into text.
 */
#include "midi/SendSysEx.h"

#include <chrono>
#include <thread>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"

namespace tw {

namespace {
using Clock = std::chrono::steady_clock;
// Beyond the wire time: the service's own delays (a JACK period among them).
constexpr auto kSendMargin = std::chrono::milliseconds(500);
constexpr auto kPoll = std::chrono::milliseconds(1);

using namespace midi;

struct Reason {
    int code;
    const char* text;
};

const Reason kSendReasons[] = {
    {MMSYSERR_ERROR, "the MIDI service failed to send it"},
    {MMSYSERR_INVALHANDLE, "no MIDI output device is open"},
    {MMSYSERR_NODRIVER, "no MIDI service is running"},
    {MMSYSERR_NOMEM, "no memory left to send it"},
    {MMSYSERR_INVALPARAM, "the output device does not take a message of this length"},
    {MIDIERR_STILLPLAYING, "the output device did not finish sending it"},
    {MIDIERR_NOTREADY, "the output device is still busy with the message before"},
};

}  // namespace

int SendSysEx(const std::uint8_t* bytes, std::size_t count) {
    const int result = midi::OutLongMsg(bytes, count);
    if (result != midi::MMSYSERR_NOERROR) return result;
    // Counted from after the hand-over: 255 bytes take 81,600 microseconds on the wire, so the
    // limit is about 582 ms.
    const Clock::time_point deadline = Clock::now() + WireTime(count) + kSendMargin;
    while (!midi::OutDone()) {
        // Reached only after OutDone has said no, so a message that finished during the last sleep
        // succeeds even past the deadline.
        if (Clock::now() >= deadline) {
            LogLine("***ERROR: MIDI output device did not finish sending");
            return midi::MIDIERR_STILLPLAYING;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return result;
}

std::string SendFailureReason(int code) {
    for (const Reason& r : kSendReasons)
        if (r.code == code) return r.text;
    // A code the table lacks still yields a text.
    return "the MIDI service gave code " + std::to_string(code);
}

}  // namespace tw
