#pragma once
// An in-process MIDI service for tests: the ports it offers, the failures it
// should give, what was sent, and deliveries on a thread of its own, as a
// service's thread delivers. Installs itself for its lifetime.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"

namespace tw::testing {

class FakeMidiBackend : public midi::MidiBackend {
public:
    FakeMidiBackend();
    ~FakeMidiBackend() override;

    std::vector<std::string> outPorts;
    std::vector<std::string> inPorts;
    std::vector<int> unnamed;  // port numbers whose names cannot be read (both sides)
    int openOutCode = 0;
    int openInCode = 0;
    bool failAtOpen = false;  // the input port reports a failure as soon as it is open
    std::size_t maxMessage = std::size_t(-1);
    bool stuck = false;  // the output never finishes a message
    int sendCode = 0;    // what Send answers

    // What was sent, and when: copies, since the send queue's thread sends
    // while the test reads.
    std::vector<std::vector<std::uint8_t>> Sent() const;
    std::vector<std::chrono::steady_clock::time_point> SentAt() const;
    void ClearSent();
    int openOut = -1;  // the open port's number, -1 when closed
    int openIn = -1;

    // Delivers bytes to the open input from another thread and waits for it.
    void Deliver(std::vector<std::uint8_t> bytes);
    // Reports a failure of the open input from another thread.
    void Fail();
    // The ports offered from now on, told as a service tells of ports that
    // came or went. The open ports stay open, as a real service's objects
    // stay until closed.
    void ChangePorts(std::vector<std::string> outs, std::vector<std::string> ins);
    // Every port goes and sends fail with code, untold as yet: a service
    // whose tidings come after its first failure.
    void PortsGoUntold(int code);

    int Count(midi::Direction direction) override;
    int Name(midi::Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override { return maxMessage; }
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, midi::InputReceiver* receiver) override;
    void CloseIn() override;
    std::uint64_t PortChanges() override { return changes_; }

private:
    std::atomic<std::uint64_t> changes_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> sent_;
    std::vector<std::chrono::steady_clock::time_point> sentAt_;
    midi::InputReceiver* receiver_ = nullptr;
};

}  // namespace tw::testing
