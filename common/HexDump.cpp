#include "common/HexDump.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {
bool g_enabled = true;
}

void SetHexDumpsEnabled(bool enabled) { g_enabled = enabled; }

void WriteHexDump(const char* fileName, const std::uint8_t* bytes, std::size_t count) {
    if (!g_enabled) return;
    // An existing file is overwritten in place and then cut to length rather
    // than truncated to zero on opening: ext4 forces the data of a file that
    // was emptied and rewritten to disk at close, which made a bank decode
    // (200 dumps) take tens of milliseconds instead of a few.
    std::FILE* f = std::fopen(fileName, "r+");
    if (!f) f = std::fopen(fileName, "w");
    if (!f) return;
    // One formatted buffer and one write: a bank decode dumps 200 times.
    static const char digits[] = "0123456789ABCDEF";
    char buf[3 * 512];
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        buf[used++] = digits[bytes[i] >> 4];
        buf[used++] = digits[bytes[i] & 0xF];
        buf[used++] = ' ';
        if (used == sizeof buf) {
            std::fwrite(buf, 1, used, f);
            used = 0;
        }
    }
    std::fwrite(buf, 1, used, f);
    std::fclose(f);
    std::error_code ignored;
    std::filesystem::resize_file(fileName, 3 * count, ignored);
}

}  // namespace tw
