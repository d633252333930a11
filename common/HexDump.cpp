#include "common/HexDump.h"

#include <cstdio>

namespace tw {

namespace {
bool g_enabled = true;
}

void SetHexDumpsEnabled(bool enabled) { g_enabled = enabled; }
bool HexDumpsEnabled() { return g_enabled; }

void WriteHexDump(const char* fileName, const std::uint8_t* bytes, std::size_t count) {
    if (!g_enabled) return;
    std::FILE* f = std::fopen(fileName, "w");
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
}

}  // namespace tw
