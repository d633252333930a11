#pragma once
// The ALSA sequencer's watch on its ports: a client of its own subscribed to
// the System:Announce port, whose thread counts each port that starts, exits
// or changes. Watches nothing where the kernel has no sequencer.
#include <thread>

#include "midi/PortWatch.h"
#include "midi/alsa/SeqClient.h"

namespace tw::midi::alsa {

class SeqPortWatch : public PortWatch {
public:
    SeqPortWatch() = default;
    ~SeqPortWatch() override;
    SeqPortWatch(const SeqPortWatch&) = delete;
    SeqPortWatch& operator=(const SeqPortWatch&) = delete;

protected:
    void Start() override;

private:
    void Read();

    SeqClient seq_;
    int wake_ = -1;  // an eventfd that ends the thread
    std::thread thread_;
};

}  // namespace tw::midi::alsa
