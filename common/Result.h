#pragma once
// The outcome of a step that can fail, the one form every part reports a
// failure in: success, or the failed step with the code the error report
// shows beside it and the reason, the system's or ours.
#include <string>

namespace tw {

struct Result {
    // The step that failed, as the error report names it ("opening bank
    // file"); empty when everything went well.
    std::string step;
    // Shown with the text: the operating system's error number, the MIDI
    // service's code or the stream's error code.
    int code = 0;
    // The operating system's error number of the failure; 0 when there was
    // none, as for a file that simply ends early.
    int errorNumber = 0;
    // False when the file or device could not be opened at all.
    bool opened = true;
    // Why, in our words, where the system gave no error number.
    std::string reason{};

    bool Ok() const { return step.empty(); }
};

// "<step>: <reason>: <subject>", as the error report shows a failure: the
// reason is ours, else the system's for its error number, else fallback;
// an empty part is left out with its separator.
std::string Describe(const Result& result, const std::string& subject, const char* fallback = nullptr);

}  // namespace tw
