#pragma once
// Reads the start of a file in binary mode: as much of it as a format can
// use, so that a file of any size costs no more memory or time than the
// format needs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/FileFailure.h"

namespace tw {

// Opens path as a binary stream for reading. Only a regular file opens: a
// folder fails with EISDIR, and a FIFO, device or socket with EINVAL, at
// once (a FIFO is never waited on for a writer). Sets error to the
// operating system's error number when it returns nullptr.
std::FILE* OpenToRead(const std::string& path, int& error);

// Reads the first min(file size, capacity) bytes of path into buffer and
// sets count to their number. A file that cannot be opened reports openText
// with errno; one that cannot be sized or read reports readText with the
// stream's error code.
Result ReadHead(const std::string& path, std::uint8_t* buffer, std::size_t capacity,
                    std::size_t& count, const char* openText, const char* readText);

}  // namespace tw
