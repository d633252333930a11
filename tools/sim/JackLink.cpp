/*
 * Carries MIDI messages through one input and one output port of a JACK client. Events coming in
 * pass from ReadInput, on JACK's process thread, through a ring buffer to TakeReceived on the
 * caller's. Messages going out wait in pending_ until WriteOutput takes one, at most one a cycle,
 * and stay there until TakeSent reports them. sendLock_ guards pending_ and leftCount_, the number
 * of entries at its front that have been handed over but not yet reported.
 */
#include "tools/sim/JackLink.h"

#include <jack/midiport.h>

#include <cerrno>

namespace tw::sim {

namespace {

constexpr std::size_t kReceiveBufferBytes = 1 << 20;  // room for many bank dumps
constexpr jack_nframes_t kWireBytesPerSecond = 3125;  // 31,250 bit/s, 10 bits a byte
using SizePrefix = std::uint32_t;

}  // namespace

std::unique_ptr<JackLink> JackLink::Open(const std::string& clientName, std::string& error) {
    std::unique_ptr<JackLink> link(new JackLink);
    jack_status_t status{};
    // JACK renames a client whose name is taken (JackUseExactName fails with
    // a status that does not say why), so a new name tells the clash.
    link->client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!link->client_) {
        error = "no JACK server is running";
        return nullptr;
    }
    if (jack_get_client_name(link->client_) != clientName) {
        error = "a JACK client named " + clientName + " already exists";
        return nullptr;
    }
    link->in_ = jack_port_register(link->client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    link->out_ =
        jack_port_register(link->client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    link->received_ = jack_ringbuffer_create(kReceiveBufferBytes);
    if (!link->in_ || !link->out_ || !link->received_) {
        error = "cannot register the MIDI ports";
        return nullptr;
    }
    // The callbacks use the ports, the ring buffer and this object, so all must exist before
    // jack_activate, after which JACK may call from its own thread. The pointer stays good when
    // the unique_ptr is returned, as the object itself does not move.
    jack_set_process_callback(link->client_, &JackLink::ProcessThunk, link.get());
    jack_on_shutdown(link->client_, &JackLink::ShutdownThunk, link.get());
    if (jack_activate(link->client_) != 0) {
        error = "cannot activate the JACK client";
        return nullptr;
    }
    return link;
}

JackLink::~JackLink() {
    if (client_) {
        // After a shutdown there is no server left to deactivate with, but the client must still
        // be closed to free it.
        if (!gone_) jack_deactivate(client_);
        jack_client_close(client_);
    }
    // Freed last, because the process callback may write to it until the client is closed.
    if (received_) jack_ringbuffer_free(received_);
}

std::string JackLink::InPort() const { return jack_port_name(in_); }
std::string JackLink::OutPort() const { return jack_port_name(out_); }
std::string JackLink::Where() const { return "ports " + InPort() + " and " + OutPort(); }

bool JackLink::Connect(const std::string& from, const std::string& to) {
    const int r = jack_connect(client_, from.c_str(), to.c_str());
    // EEXIST means the two ports are already connected, which is what was asked for.
    return r == 0 || r == EEXIST;
}

void JackLink::Send(Bytes bytes, std::string label) {
    std::lock_guard lock(sendLock_);
    pending_.push_back({std::move(bytes), std::move(label)});
}

bool JackLink::AllSent() {
    std::lock_guard lock(sendLock_);
    // True as soon as each message has been handed to JACK, even if TakeSent has yet to report
    // some.
    return leftCount_ == pending_.size();
}

std::vector<JackLink::Sent> JackLink::TakeSent() {
    std::vector<Sent> sent;
    std::lock_guard lock(sendLock_);
    for (; leftCount_ > 0; --leftCount_) {
        Pending& p = pending_.front();
        sent.push_back({std::move(p.label), p.bytes.size(), p.written});
        pending_.pop_front();
    }
    return sent;
}

std::vector<JackLink::Bytes> JackLink::TakeReceived() {
    std::vector<Bytes> messages;
    SizePrefix size = 0;
    // The writer stores the size and the event in two steps, so the size can be visible before its
    // bytes are. Peeking leaves it in the buffer until the whole event is there.
    while (jack_ringbuffer_peek(received_, reinterpret_cast<char*>(&size), sizeof size) ==
               sizeof size &&
           jack_ringbuffer_read_space(received_) >= sizeof size + size) {
        jack_ringbuffer_read_advance(received_, sizeof size);
        Bytes event(size);
        jack_ringbuffer_read(received_, reinterpret_cast<char*>(event.data()), size);
        for (Bytes& m : joiner_.Feed(event.data(), event.size())) messages.push_back(std::move(m));
    }
    return messages;
}

int JackLink::ProcessThunk(jack_nframes_t frames, void* self) {
    auto* link = static_cast<JackLink*>(self);
    link->ReadInput(frames);
    link->WriteOutput(frames);
    return 0;
}

void JackLink::ShutdownThunk(void* self) { static_cast<JackLink*>(self)->gone_ = true; }

void JackLink::ReadInput(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(in_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0) continue;
        const auto size = static_cast<SizePrefix>(event.size);
        // Room for both parts is checked before either is written, since a size without its event
        // would misalign everything after it. A 155-byte event needs 159 bytes; one that does not
        // fit is dropped whole and counted.
        if (jack_ringbuffer_write_space(received_) < sizeof size + size) {
            ++lost_;
            continue;
        }
        jack_ringbuffer_write(received_, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(received_, reinterpret_cast<const char*>(event.buffer), size);
    }
}

void JackLink::WriteOutput(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(out_, frames);
    // Done each cycle before any return, because JACK does not empty an output buffer itself and
    // old events could go out again.
    jack_midi_clear_buffer(buffer);
    // The process thread must not wait, so when Send or TakeSent holds the lock this cycle sends
    // nothing and the next one tries again.
    std::unique_lock lock(sendLock_, std::try_to_lock);
    if (!lock || leftCount_ == pending_.size()) return;
    const jack_nframes_t now = jack_last_frame_time(client_);
    // The signed difference stays right when the 32-bit frame count wraps: with now = 5 and
    // nextFrame_ = 4294967290 it is 11, so the message may go.
    if (wireRate_ && static_cast<std::int32_t>(now - nextFrame_) < 0) return;
    // Counted as left even if the write below fails. It is not tried again, and written tells
    // TakeSent's caller that it was lost.
    Pending& p = pending_[leftCount_++];
    p.written = jack_midi_event_write(buffer, 0, p.bytes.data(), p.bytes.size()) == 0;
    // The frames the cable would need: 155 bytes at 48,000 Hz give 155 * 48000 / 3125 = 2380. The
    // product is 64-bit because at that rate 32 bits overflow above 89,478 bytes.
    const std::uint64_t wireFrames =
        std::uint64_t{p.bytes.size()} * jack_get_sample_rate(client_) / kWireBytesPerSecond;
    nextFrame_ = now + static_cast<jack_nframes_t>(wireFrames);
}

}  // namespace tw::sim
