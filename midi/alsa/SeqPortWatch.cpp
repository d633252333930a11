#include "midi/alsa/SeqPortWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace tw::midi::alsa {

SeqPortWatch::~SeqPortWatch() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        thread_.join();
    }
    if (wake_ >= 0) close(wake_);
}

void SeqPortWatch::Start() {
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/snd/seq", ignored)) return;
    snd_seq_t* opened = nullptr;
    if (snd_seq_open(&opened, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return;
    SeqClient seq(opened);
    // Under the editor's name, so that its listing leaves the client out; a
    // port no other client may connect to.
    snd_seq_set_client_name(opened, "Tonewright");
    const int port = snd_seq_create_simple_port(opened, "watch", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                                SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0 || snd_seq_connect_from(opened, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0)
        return;
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0) return;
    seq_ = std::move(seq);
    thread_ = std::thread(&SeqPortWatch::Read, this);
}

// Clients that start and exit are not counted: the device layer's own
// listing opens one each time it lists, and a client's ports exit with it.
void SeqPortWatch::Read() {
    const int count = snd_seq_poll_descriptors_count(seq_.get(), POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    snd_seq_poll_descriptors(seq_.get(), fds.data(), static_cast<unsigned>(count), POLLIN);
    fds.back() = {wake_, POLLIN, 0};
    for (;;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        if (fds.back().revents) return;
        snd_seq_event_t* event = nullptr;
        for (int err; (err = snd_seq_event_input(seq_.get(), &event)) != -EAGAIN;) {
            if (err == -ENOSPC) {
                Count();  // announcements were lost: ports may have changed
                continue;
            }
            if (err < 0) return;
            switch (event->type) {
            case SND_SEQ_EVENT_PORT_START:
            case SND_SEQ_EVENT_PORT_EXIT:
            case SND_SEQ_EVENT_PORT_CHANGE:
                Count();
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace tw::midi::alsa
