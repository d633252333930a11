#pragma once
// Test doubles for the core's two outlets: the log and the error display.
// Each installs itself for its lifetime and records what the core asked of it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Display.h"
#include "common/Log.h"

namespace tw::testing {

class CapturingLog : public LogSink {
public:
    CapturingLog() { SetLogSink(this); }
    ~CapturingLog() override { SetLogSink(nullptr); }
    std::vector<std::string> lines;
    void LogLine(std::string_view text) override { lines.emplace_back(text); }
};

class RecordingDisplay : public Display {
public:
    RecordingDisplay() { SetDisplay(this); }
    ~RecordingDisplay() override { SetDisplay(nullptr); }
    std::vector<std::pair<int, std::string>> errors;
    void ShowError(int code, std::string_view text) override { errors.emplace_back(code, text); }
};

}  // namespace tw::testing
