#include "midi/alsa/SeqPortWatch.h"

#include <cerrno>
#include <filesystem>

namespace tw::midi::alsa {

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
    if (reader_.Start(opened, [this](const snd_seq_event_t* event, int error) { return Handle(event, error); }) < 0)
        return;
    seq_ = std::move(seq);
}

// Clients that start and exit are not counted: the device layer's own
// listing opens one each time it lists, and a client's ports exit with it.
bool SeqPortWatch::Handle(const snd_seq_event_t* event, int error) {
    if (error == -ENOSPC) {
        Count();  // announcements were lost: ports may have changed
        return true;
    }
    if (error < 0) return false;
    switch (event->type) {
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
        Count();
        break;
    default:
        break;
    }
    return true;
}

}  // namespace tw::midi::alsa
