#include "midi/JackLog.h"

#include <atomic>
#include <string>

#include "common/Log.h"

namespace tw::midi {

namespace {

// Looks for a server under way, on any thread.
std::atomic<int> g_looks = 0;

void JackSaid(const char* text) {
    if (g_looks == 0) LogLine(std::string("MIDI: JACK: ") + text);
}

}  // namespace

void LogJackMessages() {
    jack_set_error_function(&JackSaid);
    jack_set_info_function(&JackSaid);
}

jack_client_t* OpenJackClient(const char* name) {
    ++g_looks;
    jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
    --g_looks;
    return client;
}

}  // namespace tw::midi
