#pragma once
// How the file commands describe what they read: a failure as the error
// report shows it, sizes and the stream's code.
#include <cstddef>
#include <cstdio>
#include <string>

#include "common/Result.h"

namespace tw {

// The failed step, the reason and the file, as the error report shows them:
// "opening bank file: No such file or directory: /home/me/x.tnw".
std::string DescribeFailure(const Result& result, const std::string& path);

// "12,800": a number as the reports give it.
std::string Grouped(std::size_t n);
// "12,800 bytes": a file's size as the reports give it.
std::string ByteCount(std::size_t bytes);

// 16 when the stream's error flag is set, 0 when it is not (a file that ends
// early sets no flag).
inline int StreamCode(std::FILE* stream) { return std::ferror(stream) ? 16 : 0; }

}  // namespace tw
