// Test entry: makes a temporary directory, works inside it, removes it at
// the end; the user's settings folder lies inside it. Test files that need a
// QApplication create it themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/TempDir.h"

namespace tw::testing {
namespace {
std::filesystem::path g_workDir;
}
const std::filesystem::path& TestWorkDir() { return g_workDir; }
}  // namespace tw::testing

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    ::testing::InitGoogleTest(&argc, argv);
    std::string pattern = (fs::temp_directory_path() / "tonewright-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    tw::testing::g_workDir = pattern;
    // What the program remembers between runs stays inside the test's folder.
    setenv("XDG_CONFIG_HOME", (fs::path(pattern) / "config").c_str(), 1);
    // And so does the collection.
    setenv("XDG_DATA_HOME", (fs::path(pattern) / "data").c_str(), 1);
    const fs::path previous = fs::current_path();
    fs::current_path(pattern);
    const int result = RUN_ALL_TESTS();
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return result;
}
