#pragma once
// The ALSA sequencer's ports, over alsa-lib: each open port on a client of
// its own, with pools and buffers that hold a bank dump whole (SeqClient.h).
// The output sends paced as a MIDI cable carries the bytes (SeqSender.h),
// the input joins what arrives into whole messages (SeqInput.h). A port is
// named as the other ALSA programs name it: "client:port client:port" with
// the numbers last ("Midi Through:Midi Through Port-0 14:0").
#include <memory>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"

namespace tw::midi::alsa {

class SeqInput;
class SeqOutput;
class SeqPortWatch;

class AlsaSeqBackend : public MidiBackend {
public:
    AlsaSeqBackend();
    ~AlsaSeqBackend() override;

    // Lists nothing where the kernel has no sequencer.
    int Count(Direction direction) override;
    int Name(Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override;
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, InputReceiver* receiver) override;
    void CloseIn() override;
    std::uint64_t PortChanges() override;

    struct Port {
        int client;
        int port;
        std::string name;
    };

private:
    std::vector<Port>& Ports(Direction direction);

    std::vector<Port> outPorts_;
    std::vector<Port> inPorts_;
    std::unique_ptr<SeqOutput> out_;
    std::unique_ptr<SeqInput> in_;
    std::unique_ptr<SeqPortWatch> watch_;
};

}  // namespace tw::midi::alsa
