// tonewright-jack-watch: a JACK client of its own process that tells the
// editor, one byte on its standard output each, of the server it found
// ('r'), of every port registered, unregistered or renamed ('c') and of the
// server's end ('e', then it ends). It ends at once, with status 1, when no
// server runs, and when its standard input closes (the editor asks it to, or
// ended).
//
// It runs apart because libjack breaks the clients a process still holds of
// a server that ended when the process opens another client: a watch that
// looks for the next server has to open clients while the editor's own of
// the dead server are still being closed.
#include <jack/jack.h>
#include <unistd.h>

#include <cerrno>

namespace {

void Tell(char what) {
    // A write of one byte to a pipe is whole; a reader that has gone is
    // told by its end of the pipe, not here.
    while (write(STDOUT_FILENO, &what, 1) < 0) {
    }
}

void PortRegistered(jack_port_id_t, int, void*) { Tell('c'); }
void PortRenamed(jack_port_id_t, const char*, const char*, void*) { Tell('c'); }

// On libjack's thread: nothing is left to close of a server that ended.
void ServerEnded(void*) {
    Tell('e');
    _exit(0);
}

void Silent(const char*) {}

}  // namespace

int main() {
    // No server is no news: the editor looks again later.
    jack_set_error_function(Silent);
    jack_set_info_function(Silent);
    jack_client_t* client = jack_client_open("Tonewright-watch", JackNoStartServer, nullptr);
    if (!client) return 1;
    jack_set_port_registration_callback(client, &PortRegistered, nullptr);
    jack_set_port_rename_callback(client, &PortRenamed, nullptr);
    jack_on_shutdown(client, &ServerEnded, nullptr);
    if (jack_activate(client) != 0) return 1;
    Tell('r');
    // The editor writes nothing: its end of the pipe closing is the word.
    char ignored;
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &ignored, 1);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    jack_client_close(client);
    return 0;
}
