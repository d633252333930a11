/*
 * Turns the result of a failed file command into one line of text for the user.
 */
#include "files/FileResult.h"

#include <cstring>

namespace tw {

std::string DescribeFailure(const FileResult& result, const std::string& path) {
    std::string step = result.error ? result.error : "";
    while (!step.empty() && step.back() == ' ') step.pop_back();
    // A refusal takes precedence over the system's error number; with neither, the failure is
    // taken for a short file.
    const char* reason = result.refusal                 ? result.refusal
                         : result.errorNumber != 0 ? std::strerror(result.errorNumber)
                                                   : "the file ends early";
    return step + ": " + reason + ": " + path;
}

}  // namespace tw
