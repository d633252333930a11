#pragma once
// A program that a test starts. It is ended by its process id when the object
// goes, also when the test fails, and it dies with the test process, so that
// even a crashed test leaves nothing running.
#include <sys/types.h>

#include <string>
#include <vector>

namespace tw::testing {

class ChildProcess {
public:
    struct Options {
        bool pipeInput = false;   // else standard input is /dev/null
        bool pipeOutput = false;  // standard output and error to one pipe
        std::string logFile;      // else both go to this file, if set
    };

    // argv[0] is looked up in PATH when it holds no slash.
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False once the program has ended (or could not be started).
    bool Running();
    // Its exit status as waitpid reports it, once it has ended.
    int Status() const { return status_; }
    // SIGTERM, then SIGKILL when it has not ended within a few seconds.
    void Stop();
    // SIGKILL, as a crash would end it.
    void Kill();

    int InputFd() const { return input_; }
    int OutputFd() const { return output_; }
    // Closes our end of its standard input.
    void CloseInput();

private:
    bool Reap(bool wait);

    pid_t pid_ = -1;
    int status_ = -1;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace tw::testing
