/*
 * Maps one run of port numbers onto several backends, using the port counts that Count last stored
 * for each direction. Name, OpenOut and OpenIn go through Service to find the backend and its own
 * port number; after a successful open, out_ or in_ takes the later calls straight there. Count
 * has to run for a direction first: the counts start at zero, and until then no port is found.
 */
#include "midi/JoinedBackend.h"

#include <numeric>

#include "midi/MidiCodes.h"

namespace tw::midi {

// The counts take their size from the member, which is initialised first, as the parameter has
// been moved from by then.
JoinedBackend::JoinedBackend(std::vector<MidiBackend*> services)
    : services_(std::move(services)), outCounts_(services_.size()), inCounts_(services_.size()) {}

int JoinedBackend::Count(Direction direction) {
    std::vector<int>& counts = direction == Direction::Out ? outCounts_ : inCounts_;
    for (std::size_t i = 0; i < services_.size(); ++i) counts[i] = services_[i]->Count(direction);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

MidiBackend* JoinedBackend::Service(Direction direction, int& port) {
    const std::vector<int>& counts = direction == Direction::Out ? outCounts_ : inCounts_;
    if (port < 0) return nullptr;
    // With counts 2 and 3, port 3 becomes 1 and is the second service's port 1; port 5 becomes 3,
    // then 0, and runs off the end.
    for (std::size_t i = 0; i < services_.size(); port -= counts[i], ++i)
        if (port < counts[i]) return services_[i];
    return nullptr;
}

int JoinedBackend::Name(Direction direction, int port, std::string& name) {
    MidiBackend* service = Service(direction, port);
    return service ? service->Name(direction, port, name) : MMSYSERR_BADDEVICEID;
}

int JoinedBackend::OpenOut(int port) {
    if (out_) return MMSYSERR_ALLOCATED;
    MidiBackend* service = Service(Direction::Out, port);
    if (!service) return MMSYSERR_BADDEVICEID;
    const int code = service->OpenOut(port);
    // Kept only on success, so that after a failed open another port can be tried.
    if (code == MMSYSERR_NOERROR) out_ = service;
    return code;
}

void JoinedBackend::CloseOut() {
    if (out_) out_->CloseOut();
    out_ = nullptr;
}

std::size_t JoinedBackend::MaxMessage() { return out_ ? out_->MaxMessage() : std::size_t(-1); }

int JoinedBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    return out_ ? out_->Send(bytes, count) : MMSYSERR_INVALHANDLE;
}

bool JoinedBackend::Sending() { return out_ && out_->Sending(); }

int JoinedBackend::OpenIn(int port, InputReceiver* receiver) {
    if (in_) return MMSYSERR_ALLOCATED;
    MidiBackend* service = Service(Direction::In, port);
    if (!service) return MMSYSERR_BADDEVICEID;
    const int code = service->OpenIn(port, receiver);
    if (code == MMSYSERR_NOERROR) in_ = service;
    return code;
}

std::uint64_t JoinedBackend::PortChanges() {
    std::uint64_t changes = 0;
    for (MidiBackend* service : services_) changes += service->PortChanges();
    return changes;
}

void JoinedBackend::CloseIn() {
    if (in_) in_->CloseIn();
    in_ = nullptr;
}

}  // namespace tw::midi
