#pragma once
// The unit simulator tonewright-sim as a test drives it: started on the
// test's JACK server (or, told --alsa, on the ALSA sequencer), given command
// lines, its printed lines read back.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "testing/ChildProcess.h"

namespace tw::testing {

class SimProcess {
public:
    using Image = std::array<std::uint8_t, 128>;
    static constexpr auto kWait = std::chrono::seconds(10);

    // Starts the simulator with these arguments and waits for its ready line.
    explicit SimProcess(const std::vector<std::string>& args = {});
    ~SimProcess();

    // False, with what it printed in Error(), when it did not get ready.
    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    void Command(const std::string& line);
    // Waits for a line that contains text and returns it; lines before it,
    // and it, are not searched again. Nothing when none came in time.
    std::optional<std::string> WaitFor(const std::string& text,
                                       std::chrono::milliseconds timeout = kWait);
    // Memory 0 to 99 or the edit buffer (100), read with its "dump" command.
    std::optional<Image> Memory(int program);
    // Every line it has printed so far.
    std::vector<std::string> Lines();

    // Ends it as a crash would; false when it had already ended.
    bool Kill();
    // Waits for it to end by itself; its exit code, or -1 when it did not end
    // in time or was killed.
    int WaitExit(std::chrono::milliseconds timeout = kWait);

private:
    void ReadLines();

    std::unique_ptr<ChildProcess> child_;
    std::thread reader_;
    std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
    std::size_t searched_ = 0;
    bool ended_ = false;
    std::string error_;
};

}  // namespace tw::testing
