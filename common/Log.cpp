/*
 * Hands log lines to one installed sink, held in an atomic pointer that does not own it.
 */
#include "common/Log.h"

#include <atomic>
#include <cstdio>

namespace tw {

namespace {
std::atomic<LogSink*> g_sink = nullptr;
}

std::string FormatLogBytes(std::string_view caption, int count, const std::uint8_t* bytes) {
    std::string line(caption);
    line += " : ";
    for (int i = 0; i < count; ++i) {
        // "[0x0F] " is 7 characters, so with the terminating zero it fills the buffer exactly.
        char hex[8];
        std::snprintf(hex, sizeof hex, "[0x%02X] ", bytes[i]);
        line += hex;
    }
    return line;
}

void LogSink::LogBytes(std::string_view caption, int count, const std::uint8_t* bytes) {
    LogLine(FormatLogBytes(caption, count, bytes));
}

void SetLogSink(LogSink* sink) { g_sink = sink; }
LogSink* CurrentLogSink() { return g_sink; }

void LogLine(std::string_view text) {
    // One load serves both the test and the call, so a concurrent SetLogSink(nullptr) cannot put a
    // null between them.
    if (LogSink* sink = g_sink) sink->LogLine(text);
}

void LogBytes(std::string_view caption, int count, const std::uint8_t* bytes) {
    if (LogSink* sink = g_sink) sink->LogBytes(caption, count, bytes);
}

}  // namespace tw
