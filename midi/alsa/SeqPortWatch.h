#pragma once
// The ALSA sequencer's watch on its ports: a client of its own subscribed to
// the System:Announce port, whose reader counts each port that starts, exits
// or changes. Watches nothing where the kernel has no sequencer.
#include "midi/PortWatch.h"
#include "midi/alsa/SeqClient.h"
#include "midi/alsa/SeqReader.h"

namespace tw::midi::alsa {

class SeqPortWatch : public PortWatch {
public:
    SeqPortWatch() = default;
    SeqPortWatch(const SeqPortWatch&) = delete;
    SeqPortWatch& operator=(const SeqPortWatch&) = delete;

protected:
    void Start() override;

private:
    bool Handle(const snd_seq_event_t* event, int error);

    SeqClient seq_;
    SeqReader reader_;  // ended before the client closes
};

}  // namespace tw::midi::alsa
