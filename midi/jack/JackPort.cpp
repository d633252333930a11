#include "midi/jack/JackPort.h"

#include <jack/midiport.h>

#include <cstring>
#include <thread>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/jack/JackLog.h"
#include "sysex/SysEx.h"

namespace tw::midi::jack {

namespace {

using Clock = std::chrono::steady_clock;

// The client name of the editor's ports; the server may add "-01".
constexpr const char* kClientName = "Tonewright";
// Room for a message waiting beside one going out.
constexpr std::size_t kRing = 2 * (JackPort::kMaxMessage + sizeof(std::uint32_t));
// At the MIDI rate: 31,250 bit/s, 10 bits a byte.
constexpr auto kWireTimePerByte = std::chrono::microseconds(320);
// How long a close waits for the process cycle that takes the last message.
constexpr auto kLastCycle = std::chrono::seconds(1);
// A SysEx message passed in parts is joined up to this length; a longer one
// goes on in the parts it came in.
constexpr std::size_t kJoinedMax = 65536;

void LogFailure(const std::string& text) { LogLine("***ERROR: MIDI: " + text); }

}  // namespace

JackPort::JackPort(Direction direction, InputReceiver* receiver, PortWatch& watch)
    : direction_(direction), receiver_(receiver), watch_(watch) {}

std::unique_ptr<JackPort> JackPort::Open(Direction direction, const std::string& fullName,
                                         InputReceiver* receiver, PortWatch& watch, int& code) {
    std::unique_ptr<JackPort> port(new JackPort(direction, receiver, watch));
    const bool out = direction == Direction::Out;
    port->client_ = OpenClient(kClientName);
    if (!port->client_) {
        LogFailure("the JACK server is not running");
        code = MMSYSERR_NODRIVER;
        return nullptr;
    }
    if (!jack_port_by_name(port->client_, fullName.c_str())) {
        LogFailure(fullName + " is gone");
        code = MMSYSERR_BADDEVICEID;
        return nullptr;
    }
    port->port_ = jack_port_register(port->client_, out ? "out" : "in", JACK_DEFAULT_MIDI_TYPE,
                                     out ? JackPortIsOutput : JackPortIsInput, 0);
    if (out)
        port->out_ = jack_ringbuffer_create(kRing);
    else
        port->joined_.reserve(kJoinedMax);
    if (!port->port_ || (out && !port->out_)) {
        LogFailure("cannot make a JACK port for " + fullName);
        code = MMSYSERR_NOMEM;
        return nullptr;
    }
    jack_set_process_callback(port->client_, &JackPort::Process, port.get());
    jack_on_shutdown(port->client_, &JackPort::Shutdown, port.get());
    const std::string ours = jack_port_name(port->port_);
    if (jack_activate(port->client_) != 0 ||
        (out ? jack_connect(port->client_, ours.c_str(), fullName.c_str())
             : jack_connect(port->client_, fullName.c_str(), ours.c_str())) != 0) {
        LogFailure("cannot open " + fullName);
        code = MMSYSERR_NODRIVER;
        return nullptr;
    }
    code = MMSYSERR_NOERROR;
    return port;
}

JackPort::~JackPort() {
    if (!client_) return;
    if (out_ && !ended_) {
        // What was handed over goes out first, as over a cable.
        const Clock::time_point deadline = Clock::now() + kLastCycle;
        while (jack_ringbuffer_read_space(out_) > 0 && !ended_ && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!ended_) jack_deactivate(client_);
    jack_client_close(client_);
    if (out_) jack_ringbuffer_free(out_);
}

int JackPort::Send(const std::uint8_t* bytes, std::size_t count) {
    const std::uint32_t length = static_cast<std::uint32_t>(count);
    if (count > kMaxMessage) return MMSYSERR_INVALPARAM;
    if (jack_ringbuffer_write_space(out_) < sizeof length + count) return MIDIERR_NOTREADY;
    jack_ringbuffer_write(out_, reinterpret_cast<const char*>(&length), sizeof length);
    jack_ringbuffer_write(out_, reinterpret_cast<const char*>(bytes), count);
    busyUntil_ = Clock::now() + kWireTimePerByte * static_cast<long>(count);
    return MMSYSERR_NOERROR;
}

// By the wire's time alone: a server held up by a client that died takes
// the message late, but the send is not what failed (the listing tells).
bool JackPort::Sending() const { return !ended_ && Clock::now() < busyUntil_; }

int JackPort::Process(jack_nframes_t frames, void* self) {
    auto* port = static_cast<JackPort*>(self);
    void* buffer = jack_port_get_buffer(port->port_, frames);
    if (port->direction_ == Direction::Out)
        port->Write(buffer);
    else
        port->Read(buffer);
    return 0;
}

// Every whole message waiting that the cycle has room for, in order.
void JackPort::Write(void* buffer) {
    jack_midi_clear_buffer(buffer);
    std::uint32_t length = 0;
    while (jack_ringbuffer_peek(out_, reinterpret_cast<char*>(&length), sizeof length) == sizeof length &&
           jack_ringbuffer_read_space(out_) >= sizeof length + length) {
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, length);
        if (!event) return;  // the next cycle
        jack_ringbuffer_read_advance(out_, sizeof length);
        jack_ringbuffer_read(out_, reinterpret_cast<char*>(event), length);
    }
}

void JackPort::Read(void* buffer) {
    const std::uint32_t events = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < events; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0) Deliver(event.buffer, event.size);
    }
}

// A SysEx message without its EOX goes on in the events after it, up to the
// one that ends with it.
void JackPort::Deliver(const std::uint8_t* bytes, std::size_t count) {
    const bool ends = bytes[count - 1] == EOX;
    if (!joining_ && (bytes[0] != SOX || ends)) {
        receiver_->Received(bytes, count);
        return;
    }
    if (joined_.size() + count > kJoinedMax) {
        // Too long to join: the parts so far and this one go on as they are.
        if (!joined_.empty()) receiver_->Received(joined_.data(), joined_.size());
        joined_.clear();
        receiver_->Received(bytes, count);
        joining_ = !ends;
        return;
    }
    joined_.insert(joined_.end(), bytes, bytes + count);
    joining_ = !ends;
    if (joining_) return;
    receiver_->Received(joined_.data(), joined_.size());
    joined_.clear();
}

// On libjack's thread: the client is of no more use; the session lists the
// ports again and finds this one gone.
void JackPort::Shutdown(void* self) {
    auto* port = static_cast<JackPort*>(self);
    port->ended_ = true;
    port->watch_.Count();
}

}  // namespace tw::midi::jack
