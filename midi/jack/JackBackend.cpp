#include "midi/jack/JackBackend.h"

#include <jack/jack.h>

#include <utility>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/PortNames.h"
#include "midi/jack/JackLog.h"

namespace tw::midi::jack {

namespace {

// The client name of the editor's ports, left out of the lists.
constexpr const char* kClientName = "Tonewright";

// The MIDI ports ours can join in one direction (joins: the flag of the
// ports on the other end), in the server's order.
void AddPorts(jack_client_t* client, unsigned long joins, std::vector<JackBackend::Port>& ports) {
    const char** names = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, joins);
    if (!names) return;
    for (const char** n = names; *n; ++n) {
        std::string full = *n;
        if (IsClientPort(full, kClientName)) continue;
        std::string name = JackDeviceName(full);
        ports.push_back({std::move(full), std::move(name)});
    }
    jack_free(names);
}

// Both directions with one client; false where none opens (no server runs,
// or it did not take the client).
bool List(std::vector<JackBackend::Port>& outs, std::vector<JackBackend::Port>& ins) {
    jack_client_t* client = OpenClient(kClientName);
    if (!client) return false;
    AddPorts(client, JackPortIsInput, outs);
    AddPorts(client, JackPortIsOutput, ins);
    jack_client_close(client);
    return true;
}

}  // namespace

JackBackend::JackBackend() { LogJackMessages(); }

JackBackend::~JackBackend() {
    CloseIn();
    CloseOut();
}

std::vector<JackBackend::Port>& JackBackend::Ports(Direction direction) {
    return direction == Direction::Out ? outPorts_ : inPorts_;
}

bool JackBackend::Dead(const Open& open) const {
    return open.port && (open.port->ServerEnded() || open.serverEnds != watch_.ServerEnds());
}

bool JackBackend::HoldsDeadClients() const { return Dead(out_) || Dead(in_); }

int JackBackend::Count(Direction direction) {
    std::vector<Port>& ports = Ports(direction);
    std::optional<std::vector<Port>> ins = std::exchange(insAhead_, std::nullopt);
    if (HoldsDeadClients()) {
        ports.clear();
        return 0;
    }
    if (direction == Direction::In && ins) {
        ports = std::move(*ins);
        return static_cast<int>(ports.size());
    }
    std::vector<Port> outs;
    std::vector<Port> found;
    if (!List(outs, found) && (out_.port || in_.port)) {
        // The server our ports are on has not ended: a look that failed
        // for a moment (a loaded server) tells nothing of its ports.
        if (direction == Direction::Out) insAhead_ = inPorts_;
        return static_cast<int>(ports.size());
    }
    if (direction == Direction::Out) {
        ports = std::move(outs);
        insAhead_ = std::move(found);
    } else {
        ports = std::move(found);
    }
    return static_cast<int>(ports.size());
}

int JackBackend::Name(Direction direction, int port, std::string& name) {
    const std::vector<Port>& ports = Ports(direction);
    if (port < 0 || port >= static_cast<int>(ports.size())) return MMSYSERR_BADDEVICEID;
    name = ports[port].name;
    return MMSYSERR_NOERROR;
}

int JackBackend::OpenPort(Direction direction, int port, InputReceiver* receiver, Open& open) {
    if (open.port) return MMSYSERR_ALLOCATED;
    const std::vector<Port>& ports = Ports(direction);
    if (port < 0 || port >= static_cast<int>(ports.size())) return MMSYSERR_BADDEVICEID;
    if (HoldsDeadClients()) {
        LogLine("***ERROR: MIDI: the JACK server ended");
        return MMSYSERR_NODRIVER;
    }
    open.serverEnds = watch_.ServerEnds();
    int code = MMSYSERR_NOERROR;
    open.port = JackPort::Open(direction, ports[port].fullName, receiver, watch_, code);
    return code;
}

int JackBackend::OpenOut(int port) { return OpenPort(Direction::Out, port, nullptr, out_); }

void JackBackend::CloseOut() { out_.port.reset(); }

std::size_t JackBackend::MaxMessage() { return JackPort::kMaxMessage; }

int JackBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    return out_.port ? out_.port->Send(bytes, count) : MMSYSERR_INVALHANDLE;
}

bool JackBackend::Sending() { return out_.port && out_.port->Sending(); }

int JackBackend::OpenIn(int port, InputReceiver* receiver) { return OpenPort(Direction::In, port, receiver, in_); }

// Once deactivated, no delivery runs any more.
void JackBackend::CloseIn() { in_.port.reset(); }

std::uint64_t JackBackend::PortChanges() { return watch_.Changes(); }

}  // namespace tw::midi::jack
