/*
 * Turns a Result into one line of readable text, settling on a single reason before joining the
 * parts.
 */
#include "common/Result.h"

#include <cstring>

namespace tw {

std::string Describe(const Result& result, const std::string& subject, const char* fallback) {
    // Trailing spaces are dropped so that "opening " with only the subject "a.tnw" gives "opening:
    // a.tnw".
    std::string text = result.step;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const std::string reason = !result.reason.empty()  ? result.reason
                               : result.errorNumber != 0 ? std::strerror(result.errorNumber)
                               : fallback              ? fallback
                                                       : "";
    for (const std::string* part : {&reason, &subject})
        if (!part->empty()) text += ": " + *part;
    return text;
}

}  // namespace tw
