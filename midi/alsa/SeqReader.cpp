/*
 * Polls the client's descriptors together with an eventfd on a separate thread. Start creates the
 * eventfd before the thread, since Read takes it into its poll set; Stop writes to it, joins, and
 * closes it last, so the loop never polls a closed descriptor. The client must be nonblocking:
 * draining ends on -EAGAIN, and a blocking read would leave the wake-up unnoticed.
 */
#include "midi/alsa/SeqReader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

namespace tw::midi::alsa {

int SeqReader::Start(snd_seq_t* seq, Handler handler) {
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0) return -errno;
    seq_ = seq;
    handler_ = std::move(handler);
    thread_ = std::thread(&SeqReader::Read, this);
    return 0;
}

void SeqReader::Stop() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        thread_.join();
    }
    if (wake_ >= 0) close(wake_);
    wake_ = -1;
}

void SeqReader::Read() {
    const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    snd_seq_poll_descriptors(seq_, fds.data(), static_cast<unsigned>(count), POLLIN);
    fds.back() = {wake_, POLLIN, 0};
    for (;;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        if (fds.back().revents) return;
        snd_seq_event_t* event = nullptr;
        for (int err; (err = snd_seq_event_input(seq_, &event)) != -EAGAIN;) {
            if (err < 0) {
                // The handler is called first, so it hears of a fatal error too before the loop
                // ends.
                if (!handler_(nullptr, err) || err != -ENOSPC) return;
            } else if (!handler_(event, 0)) {
                return;
            }
        }
    }
}

}  // namespace tw::midi::alsa
