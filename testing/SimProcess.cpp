/*
 * Runs the simulator as a child process and talks to it through pipes. Commands go out as lines on
 * its input, while a reader thread collects what it prints and wakes whoever waits for a line. One
 * mutex guards the lines, the search position and the end mark. Each successful wait moves the
 * search position past its line, so replies have to be awaited in the order they are printed.
 */
#include "testing/SimProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace tw::testing {

SimProcess::SimProcess(const std::vector<std::string>& args) {
    // Where the tests run away from the build (the ALSA tests' virtual
    // machine), TW_SIM_PROGRAM says where the simulator is.
    const char* program = std::getenv("TW_SIM_PROGRAM");
    std::vector<std::string> argv{program ? program : TW_SIM_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    child_ = std::make_unique<ChildProcess>(
        argv, ChildProcess::Options{.pipeInput = true, .pipeOutput = true, .logFile = {}});
    // Has to run before the wait below, which sees only the lines this thread has stored.
    reader_ = std::thread([this] { ReadLines(); });
    if (!WaitFor("tonewright-sim ready")) {
        std::string printed;
        for (const std::string& line : Lines()) printed += line + "\n";
        error_ = "tonewright-sim did not get ready; it printed:\n" + printed;
    }
}

SimProcess::~SimProcess() {
    // Stopping comes first: the reader blocks in read until the child's end of the pipe closes, so
    // joining it while the child runs would hang.
    child_->Stop();
    reader_.join();
}

void SimProcess::ReadLines() {
    std::string pending;
    char chunk[4096];
    ssize_t n;
    while ((n = read(child_->OutputFd(), chunk, sizeof chunk)) > 0) {
        // A chunk may end inside a line; that part stays in pending until its newline arrives.
        pending.append(chunk, static_cast<std::size_t>(n));
        std::lock_guard lock(lock_);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        arrived_.notify_all();
    }
    std::lock_guard lock(lock_);
    ended_ = true;
    arrived_.notify_all();
}

void SimProcess::Command(const std::string& line) {
    const std::string text = line + "\n";
    if (write(child_->InputFd(), text.data(), text.size()) < 0) return;  // it has ended
}

std::optional<std::string> SimProcess::WaitFor(const std::string& text,
                                               std::chrono::milliseconds timeout) {
    std::unique_lock lock(lock_);
    std::optional<std::string> found;
    arrived_.wait_for(lock, timeout, [&] {
        // Stored lines are searched before ended_ is looked at, so a line printed just before the
        // end is still found. After the end, a missing text gives nothing at once instead of using
        // up the timeout.
        for (; searched_ < lines_.size(); ++searched_)
            if (lines_[searched_].find(text) != std::string::npos) {
                found = lines_[searched_++];
                return true;
            }
        return ended_;
    });
    return found;
}

std::optional<SimProcess::Image> SimProcess::Memory(int program) {
    const std::string prefix = "dump " + std::to_string(program) + ": ";
    Command("dump " + std::to_string(program));
    // The colon in the prefix keeps a request for 1 from matching the dump of 12.
    const std::optional<std::string> line = WaitFor(prefix);
    if (!line) return std::nullopt;
    std::istringstream hex(line->substr(line->find(prefix) + prefix.size()));
    Image image{};
    for (std::uint8_t& b : image) {
        unsigned v = 0;
        if (!(hex >> std::hex >> v)) return std::nullopt;
        b = static_cast<std::uint8_t>(v);
    }
    return image;
}

std::vector<std::string> SimProcess::Lines() {
    std::lock_guard lock(lock_);
    return lines_;
}

bool SimProcess::Kill() {
    // Asked before the kill, since afterwards it could not tell who ended the child.
    const bool running = child_->Running();
    child_->Kill();
    return running;
}

int SimProcess::WaitExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (child_->Running()) {
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int status = child_->Status();
    // A child ended by a signal has no exit code, hence -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tw::testing
