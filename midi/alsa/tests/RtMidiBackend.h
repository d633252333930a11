#pragma once
// The ALSA sequencer through RtMidi's client, beside the device layer's own
// (AlsaSeqBackend) for comparison: RtMidi cannot carry its messages whole,
// as its clients keep the kernel's small pools. RtMidi's failures
// (exceptions and error callbacks) become result codes and log lines here;
// none leaves this file.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"

namespace tw::midi {

class RtMidiBackend : public MidiBackend {
public:
    RtMidiBackend();
    ~RtMidiBackend() override;

    int Count(Direction direction) override;
    int Name(Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override;
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, InputReceiver* receiver) override;
    void CloseIn() override;

    struct Port;
    struct Output;
    struct Input;

private:
    std::vector<Port>& Ports(Direction direction);

    std::vector<Port> outPorts_;
    std::vector<Port> inPorts_;
    std::unique_ptr<Output> out_;
    std::unique_ptr<Input> in_;
};

}  // namespace tw::midi
