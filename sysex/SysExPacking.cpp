#include "sysex/SysExPacking.h"

#include <algorithm>
#include <cstdio>

#include "common/Log.h"

namespace tw {

std::size_t EncodeToSysEx(const std::uint8_t* src, std::size_t srcLen, std::uint8_t* dst,
                          std::size_t capacity) {
    // Bytes past the end of the source supply the zero fill of the last group.
    const auto at = [&](std::size_t i) -> unsigned { return i < srcLen ? src[i] : 0u; };
    const std::size_t total = PackedSize(srcLen);
    for (std::size_t j = 0; j < total; ++j) {
        const std::size_t base = j / 8 * 7;  // first source byte of this group of 7
        const unsigned k = static_cast<unsigned>(j % 8);
        if (j == capacity) {
            // Source bytes reached so far, counting the one this byte would draw on.
            const std::size_t reached = base + std::min(k, 6u) + 1;
            char line[96];
            std::snprintf(line, sizeof line, "Encode to SYSEX: OVERFLOW %zu %zu", reached,
                          capacity + 1);
            LogLine(line);
            return 0;
        }
        unsigned s;
        if (k == 0)
            s = at(base) >> 1;
        else if (k == 7)
            s = at(base + 6);
        else
            s = at(base + k - 1) << (7 - k) | at(base + k) >> (k + 1);
        dst[j] = static_cast<std::uint8_t>(s & 0x7F);
    }
    // Any non-empty source yields at least two bytes; an empty one, none to show.
    static constexpr char kOk[] = "Encode to SYSEX: OK ";
    char line[sizeof kOk + 8] = {};
    std::snprintf(line, sizeof line, "%s", kOk);
    if (total >= 2)
        std::snprintf(line + sizeof kOk - 1, 8, "%02X %02X", dst[total - 2], dst[total - 1]);
    LogLine(line);
    return total;
}

std::size_t DecodeFromSysEx(const std::uint8_t* src, std::size_t srcLen, std::uint8_t* dst,
                            std::size_t capacity) {
    std::size_t produced = 0;
    unsigned previous = 0;
    for (std::size_t j = 0; j < srcLen && produced < capacity; ++j) {
        const unsigned k = static_cast<unsigned>(j % 8);
        const unsigned current = src[j];
        // The first byte of each group of 8 only starts the next 8-bit byte.
        if (k != 0)
            dst[produced++] =
                static_cast<std::uint8_t>(((previous << k) & 0xFF) + (current >> (7 - k)));
        previous = current;
    }
    return produced;
}

}  // namespace tw
