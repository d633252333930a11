/*
 * Starts a program with optional pipes to its input and output and makes sure it is gone when the
 * object is. The constructor prepares everything, forks and keeps the parent's pipe ends; Running,
 * Stop and Kill all go through Reap, which collects the exit status once and then sets pid_ to -1.
 */
#include "testing/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tw::testing {

namespace {

constexpr auto kStopWait = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(10);

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
    // Everything the child needs is prepared before fork: after it, the child
    // of a threaded process may only make async-signal-safe calls.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (options.pipeInput && pipe2(in, O_CLOEXEC) != 0) return;
    if (options.pipeOutput && pipe2(out, O_CLOEXEC) != 0) return;
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const int log = options.logFile.empty()
                        ? -1
                        : open(options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                               0644);
    const pid_t parent = getpid();

    pid_t pid = fork();
    if (pid == 0) {
        // The child gets SIGTERM when its parent dies. If that happened before this call no signal
        // would come, so the parent's id is compared afterwards.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(126);
        // The copies made by dup2 stay open across exec, while the originals close themselves
        // through O_CLOEXEC.
        dup2(options.pipeInput ? in[0] : devNull, STDIN_FILENO);
        const int output = options.pipeOutput ? out[1] : log;
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent must drop its copy of the output's write end, or reading would never reach the
    // end of the stream.
    for (int fd : {in[0], out[1], devNull, log})
        if (fd >= 0) close(fd);
    if (pid < 0) {
        for (int fd : {in[1], out[0]})
            if (fd >= 0) close(fd);
        return;
    }
    pid_ = pid;
    input_ = in[1];
    output_ = out[0];
}

ChildProcess::~ChildProcess() {
    Stop();
    CloseInput();
    if (output_ >= 0) close(output_);
}

void ChildProcess::CloseInput() {
    if (input_ >= 0) close(input_);
    // Prevents a second call from closing a descriptor number that has since been reused.
    input_ = -1;
}

bool ChildProcess::Reap(bool wait) {
    // Once collected, the process id may be given to another process, so it is no longer waited
    // for or signalled.
    if (pid_ < 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, wait ? 0 : WNOHANG) != pid_) return false;
    status_ = status;
    pid_ = -1;
    return true;
}

bool ChildProcess::Running() { return !Reap(false); }

void ChildProcess::Stop() {
    if (Reap(false)) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Reap(false)) return;
        std::this_thread::sleep_for(kPoll);
    }
    Kill();
}

void ChildProcess::Kill() {
    if (Reap(false)) return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this waits without a time limit.
    Reap(true);
}

}  // namespace tw::testing
