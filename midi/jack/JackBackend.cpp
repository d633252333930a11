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
// Apart from the ports' clients, which keep their names.
constexpr const char* kListerName = "Tonewright-list";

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

// On libjack's thread: the lister's server has ended.
void ListerEnded(void* ended) { static_cast<std::atomic<bool>*>(ended)->store(true); }

}  // namespace

JackBackend::JackBackend() { LogJackMessages(); }

JackBackend::~JackBackend() {
    CloseIn();
    CloseOut();
    CloseLister();
}

// Both directions with the lister; false where none opens (no server runs,
// or it did not take the client).
bool JackBackend::List(std::vector<Port>& outs, std::vector<Port>& ins) {
    if (!OpenLister()) return false;
    AddPorts(lister_.client, JackPortIsInput, outs);
    AddPorts(lister_.client, JackPortIsOutput, ins);
    if (!out_.port && !in_.port) CloseLister();
    return true;
}

bool JackBackend::OpenLister() {
    if (lister_.client) return true;
    lister_.serverEnds = watch_.ServerEnds();
    lister_.ended = false;
    lister_.client = OpenClient(kListerName);
    if (lister_.client) jack_on_shutdown(lister_.client, &ListerEnded, &lister_.ended);
    return lister_.client != nullptr;
}

void JackBackend::CloseLister() {
    if (lister_.client) jack_client_close(std::exchange(lister_.client, nullptr));
}

bool JackBackend::ListerDead() const {
    return lister_.client && (lister_.ended || lister_.serverEnds != watch_.ServerEnds());
}

std::vector<JackBackend::Port>& JackBackend::Ports(Direction direction) {
    return direction == Direction::Out ? outPorts_ : inPorts_;
}

bool JackBackend::Dead(const Open& open) const {
    return open.port && (open.port->ServerEnded() || open.serverEnds != watch_.ServerEnds());
}

bool JackBackend::HoldsDeadClients() const { return Dead(out_) || Dead(in_) || ListerDead(); }

int JackBackend::Count(Direction direction) {
    std::vector<Port>& ports = Ports(direction);
    std::optional<std::vector<Port>> ins = std::exchange(insAhead_, std::nullopt);
    // Closing a client of a server that ended is safe; opening one is not
    // while the ports' clients of it are still open.
    if (ListerDead()) CloseLister();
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
    return PortName(Ports(direction), port, name);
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
    // Opened with the port rather than at the next listing, which may come
    // in the middle of a drag.
    if (open.port) OpenLister();
    return code;
}

int JackBackend::OpenOut(int port) { return OpenPort(Direction::Out, port, nullptr, out_); }

void JackBackend::CloseOut() {
    out_.port.reset();
    if (!in_.port) CloseLister();
}

std::size_t JackBackend::MaxMessage() { return JackPort::kMaxMessage; }

int JackBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    return out_.port ? out_.port->Send(bytes, count) : MMSYSERR_INVALHANDLE;
}

bool JackBackend::Sending() { return out_.port && out_.port->Sending(); }

int JackBackend::OpenIn(int port, InputReceiver* receiver) { return OpenPort(Direction::In, port, receiver, in_); }

// Once deactivated, no delivery runs any more.
void JackBackend::CloseIn() {
    in_.port.reset();
    if (!out_.port) CloseLister();
}

std::uint64_t JackBackend::PortChanges() { return watch_.Changes(); }

}  // namespace tw::midi::jack
