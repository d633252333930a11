/*
 * Sorts log lines into kinds, matches kinds against the filter and keeps the lines within a bound.
 */
#include "app/windows/LogLines.h"

#include <utility>

namespace tw::app {

LogKind TextKind(std::string_view text) {
    return text.starts_with("***ERROR") ? LogKind::Error : LogKind::Text;
}

bool Shows(LogFilter filter, LogKind kind) {
    switch (filter) {
    case LogFilter::All:
        return true;
    case LogFilter::Bytes:
        return kind == LogKind::Bytes;
    case LogFilter::Errors:
        return kind == LogKind::Error;
    }
    return true;
}

std::optional<LogLines::Line> LogLines::Add(std::string text, LogKind kind) {
    lines_.push_back({std::move(text), kind});
    // With a bound of 3, the fourth line pushes out the first, which the caller gets back to take
    // off its display.
    if (lines_.size() <= bound_) return std::nullopt;
    std::optional<Line> oldest = std::move(lines_.front());
    lines_.pop_front();
    ++dropped_;
    return oldest;
}

void LogLines::Clear() {
    lines_.clear();
    dropped_ = 0;
}

}  // namespace tw::app
