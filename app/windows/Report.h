#pragma once
// How the windows report what failed: a "***ERROR: " line in the log and the
// error window, with the reason after the system's own text.
#include <string>

// Logs the text and shows it in the error window with the code. While an
// error window is up, the new one waits until it has gone, so that one never
// hides another; the log line comes at once.
void ReportError(int code, const std::string& text);

// A message that was not sent: ReportError with "<what>: <reason>".
void ReportSendFailure(int code, const std::string& what);
