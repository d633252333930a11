#pragma once
// One ALSA sequencer client with one port that reads and writes, as a MIDI
// interface's port is. With the wire rate on, messages leave as the
// interface's driver gives them, in events of at most 256 bytes at the
// cable's pace; with it off, each in one event, as software sends (a bank
// dump then takes 527 cells of the receiver's input pool). The kernel keeps
// the pace, and what arrives is read on the caller's thread without waiting,
// so there is no thread here.
#include <alsa/asoundlib.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "midi/alsa/SeqClient.h"
#include "midi/alsa/SeqSender.h"
#include "tools/sim/Link.h"
#include "tools/sim/SysExJoiner.h"

namespace tw::sim {

class AlsaLink : public Link {
public:
    // The client and its port, both under that name; nullptr with the reason
    // in error on failure.
    static std::unique_ptr<AlsaLink> Open(const std::string& name, std::string& error);
    ~AlsaLink() override;
    AlsaLink(const AlsaLink&) = delete;
    AlsaLink& operator=(const AlsaLink&) = delete;

    void SetWireRate(bool on) override { wireRate_ = on; }
    void Send(Bytes bytes, std::string label) override;
    std::vector<Bytes> TakeReceived() override;
    std::vector<Sent> TakeSent() override;
    bool AllSent() override;
    // Times the sequencer dropped events for want of room in the input pool.
    std::size_t Lost() const override { return lost_; }
    bool ServiceGone() const override { return false; }
    // "ALSA sequencer port NAME:NAME CLIENT:PORT"
    std::string Where() const override { return where_; }
    // Both ways with the port at address, in alsa-lib's form ("tonewright-sim"
    // or "129:0"): true on success.
    bool Connect(const std::string& address);

private:
    using Clock = midi::alsa::SeqSender::Clock;
    struct Pending {
        Sent sent;
        Clock::time_point leaves;
    };

    AlsaLink() = default;

    midi::alsa::SeqClient seq_;
    int port_ = -1;
    midi::alsa::SeqSender sender_;
    snd_midi_event_t* decoder_ = nullptr;
    SysExJoiner joiner_;
    std::deque<Pending> pending_;
    bool wireRate_ = false;
    std::size_t lost_ = 0;
    std::string where_;
};

}  // namespace tw::sim
