#pragma once
// The narrow log interface of the core: the log window implements it, tests
// capture through it. Lines go to whichever sink is installed, or nowhere.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void LogLine(std::string_view text) = 0;
    // The caption, " : ", then "[0xHH] " for each of the first count bytes.
    virtual void LogBytes(std::string_view caption, int count, const std::uint8_t* bytes);
};

// The text LogBytes appends, shared by every sink.
std::string FormatLogBytes(std::string_view caption, int count, const std::uint8_t* bytes);

// Installs the sink the core writes to; nullptr discards the lines. Any
// thread may log; the sink decides how its lines reach their window.
void SetLogSink(LogSink* sink);
LogSink* CurrentLogSink();

void LogLine(std::string_view text);
void LogBytes(std::string_view caption, int count, const std::uint8_t* bytes);

}  // namespace tw
