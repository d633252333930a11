#pragma once
// Tests run inside a fresh temporary directory so that the dump files the
// program writes into the current directory leave nothing behind.
#include <filesystem>
#include <string>

namespace tw::testing {

// The directory the test process works in (its current directory at start).
const std::filesystem::path& TestWorkDir();

// Reads a whole file as text; empty when it does not exist.
std::string ReadText(const std::filesystem::path& file);

}  // namespace tw::testing
