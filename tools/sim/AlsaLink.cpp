/*
 * Exchanges MIDI messages through one port of an ALSA sequencer client. Open makes the client, the
 * port, the sender and the decoder in that order, each needing the one before or the client. Send
 * passes bytes to the sender at once and queues a record with the time they leave; TakeSent and
 * AllSent only compare such times with the clock. TakeReceived turns waiting events into bytes,
 * from which the joiner builds whole messages.
 */
#include "tools/sim/AlsaLink.h"

#include <cerrno>

namespace tw::sim {

std::unique_ptr<AlsaLink> AlsaLink::Open(const std::string& name, std::string& error) {
    std::unique_ptr<AlsaLink> link(new AlsaLink);
    link->seq_ = midi::alsa::OpenSeqClient(name.c_str(), error);
    if (!link->seq_) return nullptr;
    const int port = link->port_ = midi::alsa::MakePort(link->seq_.get(), name.c_str(), true, true);
    // err holds the first negative code, so a failed step skips the later ones and one branch
    // reports it. Returning nullptr destroys link, which frees what was already made.
    int err = port;
    if (err >= 0) err = link->sender_.Open(link->seq_.get(), port);
    if (err >= 0) err = snd_midi_event_new(16, &link->decoder_);
    if (err < 0) {
        error = std::string("cannot make the sequencer port: ") + snd_strerror(err);
        return nullptr;
    }
    // Turns running status off, so that each decoded message carries its status byte even when it
    // repeats the last one.
    snd_midi_event_no_status(link->decoder_, 1);
    link->where_ = "ALSA sequencer port " + name + ":" + name + " " +
                   std::to_string(snd_seq_client_id(link->seq_.get())) + ":" + std::to_string(port);
    return link;
}

AlsaLink::~AlsaLink() {
    if (decoder_) snd_midi_event_free(decoder_);
}

bool AlsaLink::Connect(const std::string& address) {
    snd_seq_addr_t other;
    return snd_seq_parse_address(seq_.get(), &other, address.c_str()) >= 0 &&
           snd_seq_connect_to(seq_.get(), port_, other.client, other.port) >= 0 &&
           snd_seq_connect_from(seq_.get(), port_, other.client, other.port) >= 0;
}

void AlsaLink::Send(Bytes bytes, std::string label) {
    const int err = wireRate_ ? sender_.SendPaced(bytes.data(), bytes.size())
                              : sender_.SendWhole(bytes.data(), bytes.size());
    // A message sent unpaced, or one that failed, counts as gone now, so the next TakeSent can
    // report it.
    const Clock::time_point leaves = wireRate_ && err == 0 ? sender_.DoneAt() : Clock::now();
    pending_.push_back({{std::move(label), bytes.size(), err == 0}, leaves});
}

std::vector<Link::Sent> AlsaLink::TakeSent() {
    std::vector<Sent> sent;
    const Clock::time_point now = Clock::now();
    for (; !pending_.empty() && pending_.front().leaves <= now; pending_.pop_front())
        sent.push_back(std::move(pending_.front().sent));
    return sent;
}

bool AlsaLink::AllSent() { return pending_.empty() || pending_.back().leaves <= Clock::now(); }

std::vector<Link::Bytes> AlsaLink::TakeReceived() {
    std::vector<Bytes> messages;
    const auto feed = [&](const std::uint8_t* bytes, std::size_t count) {
        for (Bytes& m : joiner_.Feed(bytes, count)) messages.push_back(std::move(m));
    };
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int err = snd_seq_event_input(seq_.get(), &event);
        // The input pool overran and events were dropped. Those still waiting can be read, so the
        // loop goes on.
        if (err == -ENOSPC) {
            ++lost_;
            continue;
        }
        if (err < 0) break;  // nothing more now
        // One SysEx message may arrive split over several events, so its pieces go to the joiner
        // as they are.
        if (event->type == SND_SEQ_EVENT_SYSEX) {
            feed(static_cast<const std::uint8_t*>(event->data.ext.ptr), event->data.ext.len);
            continue;
        }
        std::uint8_t bytes[16];
        const long count = snd_midi_event_decode(decoder_, bytes, sizeof bytes, event);
        if (count > 0) feed(bytes, static_cast<std::size_t>(count));  // not the sequencer's own notices
    }
    return messages;
}

}  // namespace tw::sim
