/*
 * Turns MIDI bytes into sequencer events for the port's subscribers. Open comes first: it supplies
 * the client and encoder and starts the queue that SendPaced schedules on. SendPaced buffers all
 * events of a message before draining them, and doneAt_ carries the end of one message into the
 * start of the next. SendWhole uses neither queue nor doneAt_, so its event can overtake paced
 * ones still waiting.
 */
#include "midi/alsa/SeqSender.h"

#include <algorithm>

namespace tw::midi::alsa {

namespace {

constexpr std::size_t kMaxEvent = 256;
// At the MIDI rate: 31,250 bit/s, 10 bits a byte.
constexpr auto kWireTimePerByte = std::chrono::microseconds(320);

void AddressTo(snd_seq_event_t& event, int port) {
    snd_seq_ev_set_source(&event, static_cast<unsigned char>(port));
    snd_seq_ev_set_subs(&event);
}

}  // namespace

SeqSender::~SeqSender() {
    if (queue_ >= 0) snd_seq_free_queue(seq_, queue_);
    if (encoder_) snd_midi_event_free(encoder_);
}

int SeqSender::Open(snd_seq_t* seq, int port) {
    seq_ = seq;
    port_ = port;
    if (int err = snd_midi_event_new(kMaxEvent, &encoder_); err < 0) return err;
    queue_ = snd_seq_alloc_queue(seq);
    if (queue_ < 0) return queue_;
    if (int err = snd_seq_start_queue(seq, queue_, nullptr); err < 0) return err;
    return snd_seq_drain_output(seq);
}

int SeqSender::SendPaced(const std::uint8_t* bytes, std::size_t count) {
    const Clock::time_point now = Clock::now();
    const Clock::time_point start = std::max(now, doneAt_);
    snd_midi_event_reset_encode(encoder_);
    for (std::size_t i = 0; i < count; ++i) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        if (snd_midi_event_encode_byte(encoder_, bytes[i], &event) != 1) continue;
        // Relative to now, when this event's last byte is due. On an idle line, a 600-byte SysEx
        // gives events after bytes 256, 512 and 600, at 81.92, 163.84 and 192 ms.
        const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
            start - now + kWireTimePerByte * static_cast<long>(i + 1));
        const snd_seq_real_time_t time{static_cast<unsigned>(at.count() / 1'000'000'000),
                                       static_cast<unsigned>(at.count() % 1'000'000'000)};
        AddressTo(event, port_);
        snd_seq_ev_schedule_real(&event, static_cast<unsigned char>(queue_), 1, &time);
        if (int err = snd_seq_event_output_buffer(seq_, &event); err < 0) {
            snd_seq_drop_output_buffer(seq_);
            return err;
        }
    }
    // Nonblocking: a full output pool fails here instead of waiting for room.
    if (int err = snd_seq_drain_output(seq_); err < 0) {
        // Part of the message may have reached the kernel, so this clears its pool as well as the
        // library's buffer.
        snd_seq_drop_output(seq_);
        return err;
    }
    doneAt_ = start + kWireTimePerByte * static_cast<long>(count);
    return 0;
}

int SeqSender::SendWhole(const std::uint8_t* bytes, std::size_t count) {
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    // SysEx skips the encoder, which would split it at kMaxEvent; the event points at the caller's
    // bytes instead.
    if (count > 0 && bytes[0] == 0xF0) {
        snd_seq_ev_set_sysex(&event, static_cast<unsigned>(count), const_cast<std::uint8_t*>(bytes));
    } else {
        snd_midi_event_reset_encode(encoder_);
        if (snd_midi_event_encode(encoder_, bytes, static_cast<long>(count), &event) <= 0 ||
            event.type == SND_SEQ_EVENT_NONE)
            return -EINVAL;
    }
    AddressTo(event, port_);
    snd_seq_ev_set_direct(&event);
    const int err = snd_seq_event_output_direct(seq_, &event);
    // Success gives a byte count, reduced here to 0.
    return err < 0 ? err : 0;
}

}  // namespace tw::midi::alsa
