#include "midi/jack/JackPortWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/Log.h"

extern char** environ;

namespace tw::midi::jack {

namespace {

constexpr const char* kProgram = "tonewright-jack-watch";
// How often a server is looked for while none runs: each look starts the
// program, some 4 ms of processor time.
constexpr int kLookAgainMs = 2000;
// How long the program has to close its client once asked.
constexpr int kCloseMs = 2000;
// How long it has to find a server: libjack can wait without end on one
// that is starting or ending.
constexpr int kFindMs = 5000;

// The build's, while there is one, else the installed one.
const char* ProgramPath() {
    return access(TW_JACK_WATCH_BUILT, X_OK) == 0 ? TW_JACK_WATCH_BUILT : TW_JACK_WATCH_INSTALLED;
}

// Starts the program with its standard input and output on pipes of ours;
// its process id, or -1 with errno's reason.
pid_t Spawn(const char* path, int& toChild, int& fromChild) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return -1;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(kProgram), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (failed != 0) {
        close(in[1]);
        close(out[0]);
        errno = failed;
        return -1;
    }
    toChild = in[1];
    fromChild = out[0];
    return pid;
}

}  // namespace

JackPortWatch::~JackPortWatch() {
    if (!thread_.joinable()) return;
    close(end_[1]);
    thread_.join();
    close(end_[0]);
}

void JackPortWatch::Start() {
    if (pipe2(end_, O_CLOEXEC) != 0) {
        LogLine(std::string("***ERROR: MIDI: JACK: the port watch cannot start: ") + std::strerror(errno));
        return;
    }
    thread_ = std::thread(&JackPortWatch::Run, this);
}

void JackPortWatch::Run() {
    while (WatchOnce() && !Ending(kLookAgainMs)) {
    }
}

bool JackPortWatch::Ending(int ms) const {
    pollfd end{end_[0], POLLIN, 0};
    return poll(&end, 1, ms) > 0;
}

bool JackPortWatch::WatchOnce() {
    static std::atomic<bool> told = false;  // of a program that does not start, once
    int toChild = -1;
    int fromChild = -1;
    const pid_t pid = Spawn(ProgramPath(), toChild, fromChild);
    if (pid < 0) {
        if (!told.exchange(true))
            LogLine(std::string("***ERROR: MIDI: JACK: the port watch cannot start: ") + std::strerror(errno));
        return true;
    }
    bool ending = false;
    bool found = false;  // its server, once told
    for (;;) {
        pollfd fds[2] = {{fromChild, POLLIN, 0}, {end_[0], POLLIN, 0}};
        const int ready = poll(fds, ending ? 1 : 2, ending ? kCloseMs : found ? -1 : kFindMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {  // it did not end when asked, or found no server in time: started again
            kill(pid, SIGKILL);
            break;
        }
        if (!ending && fds[1].revents) {
            ending = true;
            close(std::exchange(toChild, -1));  // its word to close its client and end
            continue;
        }
        char bytes[64];
        const ssize_t n = read(fromChild, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            // The end before the count: a listing the count brings about
            // must find the server's clients dead.
            if (bytes[i] == 'r') found = true;
            if (bytes[i] == 'e') ++ends_;
            Count();  // a server found brings ports, and one ended takes them
        }
    }
    if (toChild >= 0) close(toChild);
    close(fromChild);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return !ending;
}

}  // namespace tw::midi::jack
