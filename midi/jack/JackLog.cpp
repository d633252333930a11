/*
 * Routes libjack's error and info texts through one callback, which drops them from whatever
 * thread while OpenClient holds the shared counter above zero.
 */
#include "midi/jack/JackLog.h"

#include <atomic>
#include <string>

#include "common/Log.h"

namespace tw::midi::jack {

namespace {

std::atomic<int> g_opening = 0;  // clients opening now, on any thread

void JackSaid(const char* text) {
    if (g_opening == 0) LogLine(std::string("MIDI: JACK: ") + text);
}

}  // namespace

void LogJackMessages() {
    jack_set_error_function(&JackSaid);
    jack_set_info_function(&JackSaid);
}

jack_client_t* OpenClient(const char* name) {
    // A count rather than a flag: when two opens overlap, the first to finish leaves 1, so the
    // other stays quiet.
    ++g_opening;
    jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
    --g_opening;
    return client;
}

}  // namespace tw::midi::jack
