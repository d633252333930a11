#include "common/HexDump.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>

namespace tw {

namespace {

std::mutex g_mutex;
std::filesystem::path g_folder;  // empty: no dumps

// Writes the dump into an open file from its start; false when a write fails.
bool WriteDigits(std::FILE* f, const std::uint8_t* bytes, std::size_t count) {
    // One formatted buffer and one write: sending a bank dumps 200 times.
    static const char digits[] = "0123456789ABCDEF";
    char buf[3 * 512];
    std::size_t used = 0;
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
        buf[used++] = digits[bytes[i] >> 4];
        buf[used++] = digits[bytes[i] & 0xF];
        buf[used++] = ' ';
        if (used == sizeof buf) {
            ok = std::fwrite(buf, 1, used, f) == used && ok;
            used = 0;
        }
    }
    ok = std::fwrite(buf, 1, used, f) == used && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

void SetHexDumpFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(g_mutex);
    g_folder = folder;
}

void WriteHexDump(const char* name, const std::uint8_t* bytes, std::size_t count) {
    std::filesystem::path path;
    {
        const std::lock_guard lock(g_mutex);
        if (g_folder.empty()) return;
        path = g_folder / name;
    }
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    const std::string file = path.string();
    const char* fileName = file.c_str();
    // An existing file is overwritten in place and then cut to length rather
    // than truncated to zero on opening: ext4 forces the data of a file that
    // was emptied and rewritten to disk at close, which made a bank decode
    // (then 200 dumps) take tens of milliseconds instead of a few.
    if (std::FILE* f = std::fopen(fileName, "r+")) {
        std::error_code cut;
        if (WriteDigits(f, bytes, count)) std::filesystem::resize_file(fileName, 3 * count, cut);
        else cut = std::make_error_code(std::errc::io_error);
        if (!cut) return;
        // The file could not be cut to length: write it anew rather than
        // keep the previous dump's tail.
    }
    if (std::FILE* f = std::fopen(fileName, "w")) WriteDigits(f, bytes, count);
}

}  // namespace tw
