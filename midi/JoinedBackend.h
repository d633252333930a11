#pragma once
// Several MIDI services listed as one: the ports of the first, then those of
// the next, numbered on. An open port stays with the service that listed it.
#include <vector>

#include "midi/MidiBackend.h"

namespace tw::midi {

class JoinedBackend : public MidiBackend {
public:
    explicit JoinedBackend(std::vector<MidiBackend*> services);

    int Count(Direction direction) override;
    int Name(Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override;
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, InputReceiver* receiver) override;
    void CloseIn() override;
    // The sum of the services'.
    std::uint64_t PortChanges() override;

private:
    // The service of a port of the last listing, and its number there.
    MidiBackend* Service(Direction direction, int& port);

    std::vector<MidiBackend*> services_;
    std::vector<int> outCounts_;  // each service's ports, as last listed
    std::vector<int> inCounts_;
    MidiBackend* out_ = nullptr;  // the service of the open output
    MidiBackend* in_ = nullptr;
};

}  // namespace tw::midi
