#include "midi/alsa/SeqInput.h"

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
    SeqInput* self = in.get();
    err = in->reader_.Start(in->seq_.get(), [self](const snd_seq_event_t* event, int failure) {
        return self->Handle(event, failure);
    });
    if (err < 0) {
        error = std::string("cannot start reading the port: ") + snd_strerror(err);
        return nullptr;
    }
    return in;
}

SeqInput::~SeqInput() {
    reader_.Stop();
    if (decoder_) snd_midi_event_free(decoder_);
}

// False once nothing more comes.
bool SeqInput::Handle(const snd_seq_event_t* event, int error) {
    if (error == -ENOSPC) {
        // The input buffer holds any event the pool does: this is the pool
        // that overflowed, and what was dropped is gone.
        Report(MMSYSERR_NOMEM, "MIDI input lost events: the ALSA sequencer's input pool was full");
        return true;
    }
    if (error < 0) {
        Report(MMSYSERR_ERROR, std::string("MIDI input failed: ") + snd_strerror(error));
        receiver_->Failed();
        return false;
    }
    return Take(*event);
}

// False once the connection to the port has gone.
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
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED: {
        if (event.data.connect.sender.client != source_.client || event.data.connect.sender.port != source_.port)
            return true;
        DeliverJoined();
        // The kernel takes a port out of its client's list before it
        // removes the port's connections: a port still found was only
        // disconnected (by another program), and that is the input's to say.
        snd_seq_port_info_t* info;
        snd_seq_port_info_alloca(&info);
        if (snd_seq_get_any_port_info(seq_.get(), source_.client, source_.port, info) == 0) {
            Report(MMSYSERR_NODRIVER, "MIDI input disconnected: its connection to the device was removed");
            receiver_->Failed();
        }
        return false;
    }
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
