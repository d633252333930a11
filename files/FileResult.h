#pragma once
// The outcome of a bank file command: success, or the failed step's text with
// the code that the error report shows beside it.
#include <cstddef>
#include <cstdio>
#include <string>

namespace tw {

struct FileResult {
    // The step that failed, as the error report names it ("opening bank
    // file"); nullptr when everything went well.
    const char* error = nullptr;
    // Shown with the text: the operating system's error number when a file
    // cannot be opened, otherwise the stream's error code (StreamCode).
    int code = 0;
    // The operating system's error number of the failure; 0 when there was
    // none, as for a file that simply ends early.
    int errorNumber = 0;
    // False when the file could not be opened at all: the commands then stop
    // without showing a patch again.
    bool opened = true;
    // Why the file's bytes were refused, where the system gave no error.
    std::string refusal{};

    bool Ok() const { return error == nullptr; }
};

// The failed step, the reason and the file, as the error report shows them:
// "opening bank file: No such file or directory: /home/me/x.tnw".
std::string DescribeFailure(const FileResult& result, const std::string& path);

// "12,800": a number as the reports give it.
std::string Grouped(std::size_t n);
// "12,800 bytes": a file's size as the reports give it.
std::string ByteCount(std::size_t bytes);

// 16 when the stream's error flag is set, 0 when it is not (a file that ends
// early sets no flag).
inline int StreamCode(std::FILE* stream) { return std::ferror(stream) ? 16 : 0; }

}  // namespace tw
