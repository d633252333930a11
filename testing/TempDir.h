#pragma once
// Tests run inside a fresh temporary directory, so that whatever a test
// writes leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tw::testing {

// The directory the test process works in (its current directory at start).
const std::filesystem::path& TestWorkDir();

// Reads a whole file as text; empty when it does not exist.
std::string ReadText(const std::filesystem::path& file);

// Bytes as a hex dump writes them: "%02X " each.
std::string HexText(const std::uint8_t* bytes, std::size_t count);

}  // namespace tw::testing
