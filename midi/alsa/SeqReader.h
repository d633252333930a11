#pragma once
// The read loop of a sequencer client of this program's: a thread of its own
// that waits on the client's descriptors and on a wake-up that ends it, and
// takes every event waiting each time, handing each to the client's handler.
#include <alsa/asoundlib.h>

#include <functional>
#include <thread>

namespace tw::midi::alsa {

class SeqReader {
public:
    // Told of each event read, on the reader's thread; or, in place of one,
    // of the negative errno alsa-lib gave: -ENOSPC when the client's input
    // pool overflowed and what did not fit was dropped (the loop goes on
    // after it), any other when reading failed (the loop ends after it). The
    // loop ends when the handler returns false.
    using Handler = std::function<bool(const snd_seq_event_t* event, int error)>;

    SeqReader() = default;
    SeqReader(const SeqReader&) = delete;
    SeqReader& operator=(const SeqReader&) = delete;
    ~SeqReader() { Stop(); }

    // Starts reading the client, which must outlive the reader: 0, or a
    // negative errno with nothing started.
    int Start(snd_seq_t* seq, Handler handler);
    // Ends the thread: no handler runs once this returns.
    void Stop();

private:
    void Read();

    snd_seq_t* seq_ = nullptr;
    Handler handler_;
    int wake_ = -1;  // an eventfd
    std::thread thread_;
};

}  // namespace tw::midi::alsa
