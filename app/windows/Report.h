#pragma once
// How the windows report what failed: a "***ERROR: " line in the log and the
// error window, with the reason after the system's own text.
#include <string>

#include "common/Result.h"

namespace tw::app {

// Logs the text and shows it in the error window with the code. While an
// error window is up, the new one waits until it has gone, so that one never
// hides another; the log line comes at once.
void ReportError(int code, const std::string& text);
// A step's failure, described with what it failed on ("opening Midi device:
// its output cannot be opened: UM-ONE").
void ReportError(const tw::Result& result, const std::string& subject = {});

// A message that was not sent: ReportError with "<what>: <reason>".
void ReportSendFailure(int code, const std::string& what);

}  // namespace tw::app
