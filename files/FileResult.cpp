/*
 * Turns a FileResult and byte counts into report text.
 */
#include "files/FileResult.h"

#include <cstring>

namespace tw {

std::string DescribeFailure(const FileResult& result, const std::string& path) {
    // Step texts such as "writing bank file " end in a blank, which would otherwise stand before
    // the colon.
    std::string step = result.error ? result.error : "";
    while (!step.empty() && step.back() == ' ') step.pop_back();
    // A refusal wins over the system's error; with neither, the file ended early.
    const std::string reason = !result.refusal.empty() ? result.refusal
                               : result.errorNumber != 0 ? std::strerror(result.errorNumber)
                                                         : "the file ends early";
    return step + ": " + reason + ": " + path;
}

std::string Grouped(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The i > 0 test keeps 100 from becoming ",100".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string ByteCount(std::size_t bytes) { return Grouped(bytes) + " bytes"; }

}  // namespace tw
