#include "midi/alsa/SeqInput.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "midi/Midi.h"
#include "midi/MidiCodes.h"
#include "midi/alsa/SeqClient.h"

namespace tw::midi::alsa {

namespace {

// Room for the longest SysEx message joined; a longer one is delivered in
// parts of this size.
constexpr std::size_t kJoinBytes = 64 * 1024;
constexpr std::uint8_t kEox = 0xF7;

void Report(int code, const std::string& text) {
    ReportFromMidiThread(MidiReport::Kind::Error, code, text.c_str());
}

}  // namespace

std::unique_ptr<SeqInput> SeqInput::Open(const char* clientName, int client, int port, InputReceiver* receiver,
                                         std::string& error) {
    std::unique_ptr<SeqInput> in(new SeqInput);
    in->receiver_ = receiver;
    in->source_ = {static_cast<unsigned char>(client), static_cast<unsigned char>(port)};
    in->joined_.reserve(kJoinBytes);
    in->seq_ = OpenSeqClient(clientName, error);
    if (!in->seq_) return nullptr;
    in->port_ = MakePort(in->seq_.get(), "in", true, false);
    int err = in->port_;
    if (err >= 0) err = snd_midi_event_new(16, &in->decoder_);
    if (err >= 0) {
        // Real-time bytes and SysEx come as they are, no running status.
        snd_midi_event_no_status(in->decoder_, 1);
        err = snd_seq_connect_from(in->seq_.get(), in->port_, client, port);
    }
    if (err < 0) {
        error = std::string("cannot subscribe to the port: ") + snd_strerror(err);
        return nullptr;
    }
    in->wake_ = eventfd(0, EFD_CLOEXEC);
    if (in->wake_ < 0) {
        error = "cannot make the input thread's wake-up";
        return nullptr;
    }
    in->thread_ = std::thread(&SeqInput::Read, in.get());
    return in;
}

SeqInput::~SeqInput() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        thread_.join();
    }
    if (wake_ >= 0) close(wake_);
    if (decoder_) snd_midi_event_free(decoder_);
}

void SeqInput::Read() {
    const int count = snd_seq_poll_descriptors_count(seq_.get(), POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    snd_seq_poll_descriptors(seq_.get(), fds.data(), static_cast<unsigned>(count), POLLIN);
    fds.back() = {wake_, POLLIN, 0};
    for (;;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        if (fds.back().revents) return;
        for (;;) {
            snd_seq_event_t* event = nullptr;
            const int err = snd_seq_event_input(seq_.get(), &event);
            if (err == -EAGAIN) break;
            if (err == -ENOSPC) {
                // The input buffer holds any event the pool does: this is the
                // pool that overflowed, and what was dropped is gone.
                Report(MMSYSERR_NOMEM, "MIDI input lost events: the ALSA sequencer's input pool was full");
                continue;
            }
            if (err < 0) {
                Report(MMSYSERR_ERROR, std::string("MIDI input failed: ") + snd_strerror(err));
                receiver_->Failed();
                return;
            }
            if (!Take(*event)) return;
        }
    }
}

// False once the port has gone.
bool SeqInput::Take(const snd_seq_event_t& event) {
    switch (event.type) {
    case SND_SEQ_EVENT_SYSEX: {
        const auto* bytes = static_cast<const std::uint8_t*>(event.data.ext.ptr);
        std::size_t count = event.data.ext.len;
        if (count > 0 && bytes[0] == 0xF0) DeliverJoined();  // one that lacked its EOX
        while (count > 0) {
            const std::size_t take = std::min(count, kJoinBytes - joined_.size());
            joined_.insert(joined_.end(), bytes, bytes + take);
            bytes += take;
            count -= take;
            if (joined_.size() == kJoinBytes || joined_.back() == kEox) DeliverJoined();
        }
        return true;
    }
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
        if (event.data.connect.sender.client != source_.client || event.data.connect.sender.port != source_.port)
            return true;
        DeliverJoined();
        Report(MMSYSERR_NODRIVER, "MIDI input device gone");
        receiver_->Failed();
        return false;
    default: {
        std::uint8_t bytes[16];
        const long count = snd_midi_event_decode(decoder_, bytes, sizeof bytes, &event);
        if (count <= 0) return true;  // no MIDI message (the sequencer's own notices)
        // A real-time byte stays inside the SysEx message under way, as on the
        // cable; the device layer takes it out.
        if (!joined_.empty() && bytes[0] >= 0xF8 && joined_.size() < kJoinBytes)
            joined_.push_back(bytes[0]);
        else {
            DeliverJoined();
            receiver_->Received(bytes, static_cast<std::size_t>(count));
        }
        return true;
    }
    }
}

void SeqInput::DeliverJoined() {
    if (joined_.empty()) return;
    receiver_->Received(joined_.data(), joined_.size());
    joined_.clear();
}

}  // namespace tw::midi::alsa
