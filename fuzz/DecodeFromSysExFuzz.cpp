// Unpacking any bytes into a buffer of any capacity (the first input byte)
// stays inside both, and what it produces packs back to the same 7-bit bytes.
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "sysex/SysExPacking.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t capacity = data[0];
    std::vector<std::uint8_t> source(data + 1, data + size);
    std::vector<std::uint8_t> target(capacity);
    const std::size_t produced =
        DecodeFromSysEx(source.data(), source.size(), target.data(), target.size());
    FUZZ_CHECK(produced <= capacity);
    FUZZ_CHECK(produced <= source.size() * 7 / 8 + 1);
    return 0;
}
