#pragma once
// Sends MIDI messages from a port to those subscribed to it, either as a
// MIDI cable carries them or as one event each. Paced, a message goes out in
// events of at most 256 bytes, the size a kernel's raw MIDI port takes and
// gives (it cuts off the rest of a larger event without a word), scheduled on
// a queue of the client's own for the moment the cable would have carried
// their last byte at 31,250 bit/s after whatever was sent before; real-time
// bytes inside a message leave as events of their own at their moment. The
// kernel keeps the time, so the sender never waits.
#include <alsa/asoundlib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tw::midi::alsa {

class SeqSender {
public:
    using Clock = std::chrono::steady_clock;
    // The longest message that fits the client's output pool when paced.
    static constexpr std::size_t kMaxMessage = 32 * 1024;

    SeqSender() = default;
    SeqSender(const SeqSender&) = delete;
    SeqSender& operator=(const SeqSender&) = delete;
    ~SeqSender();

    // Makes the queue and the encoder for the client's port: 0 or a negative
    // errno.
    int Open(snd_seq_t* seq, int port);
    // Schedules a whole message (SysEx or a short one) after what is still
    // going: 0 or a negative errno, with nothing of it sent.
    int SendPaced(const std::uint8_t* bytes, std::size_t count);
    // Sends it now in one event: 0 or a negative errno.
    int SendWhole(const std::uint8_t* bytes, std::size_t count);
    // When the last byte sent paced will have left.
    Clock::time_point DoneAt() const { return doneAt_; }

private:
    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
    int queue_ = -1;
    snd_midi_event_t* encoder_ = nullptr;
    Clock::time_point doneAt_{};
};

}  // namespace tw::midi::alsa
