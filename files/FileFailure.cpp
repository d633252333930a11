/*
 * Words failures and sizes for the reports, leaving the failure's layout to Describe.
 */
#include "files/FileFailure.h"

namespace tw {

std::string DescribeFailure(const Result& result, const std::string& path) {
    return Describe(result, path, "the file ends early");
}

std::string Grouped(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 12800 the comma comes at i = 2, with three digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string ByteCount(std::size_t bytes) { return Grouped(bytes) + " bytes"; }

}  // namespace tw
