/*
 * Copies a whole file into a string, and prints bytes as hex text.
 */
#include "testing/TempDir.h"

#include <cstdio>

#include <fstream>
#include <sstream>

namespace tw::testing {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string HexText(const std::uint8_t* bytes, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // Room for two digits, the blank and the terminator: the value 10 becomes "0A ".
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        text += hex;
    }
    return text;
}

}  // namespace tw::testing
