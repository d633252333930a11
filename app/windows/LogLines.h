#pragma once
// The log's lines as they were logged, oldest first, each with its kind for
// the log window's filter. Past the bound the oldest line goes, and the lines
// gone are counted.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tw::app {

constexpr std::size_t kLogLineBound = 100000;

enum class LogKind { Text, Bytes, Error };

// The filter box's items, in their order.
enum class LogFilter { All, Bytes, Errors };

// A line logged as text is an error when it says so.
LogKind TextKind(std::string_view text);

bool Shows(LogFilter filter, LogKind kind);

class LogLines {
public:
    struct Line {
        std::string text;
        LogKind kind;
    };

    explicit LogLines(std::size_t bound) : bound_(bound) {}

    // Appends the line; returns the oldest line when it was dropped for it.
    std::optional<Line> Add(std::string text, LogKind kind);
    // Empties the log and its count of dropped lines.
    void Clear();

    const std::deque<Line>& Lines() const { return lines_; }
    std::size_t Dropped() const { return dropped_; }

private:
    std::size_t bound_;
    std::deque<Line> lines_;
    std::size_t dropped_ = 0;
};

}  // namespace tw::app
