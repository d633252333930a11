/*
 * Checks the dump files on disk under the current directory: their text, their length after an
 * overwrite, and that none appears while no folder is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/HexDump.h"
#include "testing/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

const std::uint8_t kBytes[] = {0x00, 0x0F, 0xA5, 0xFF};

class HexDump : public ::testing::Test {
protected:
    const fs::path folder = fs::current_path() / "state" / "tonewright";
    void SetUp() override { SetHexDumpFolder(folder); }
    // The folder is global state, so it is cleared to keep later tests from writing dumps.
    void TearDown() override { SetHexDumpFolder({}); }
};

TEST_F(HexDump, CreatesTheFolderAndTheFileWithTwoDigitsAndABlankPerByte) {
    fs::remove_all("state");
    WriteHexDump("dump.txt", kBytes, 4);
    EXPECT_EQ(testing::ReadText(folder / "dump.txt"), "00 0F A5 FF ");
    EXPECT_FALSE(fs::exists("dump.txt"));
}

TEST_F(HexDump, ReplacesALongerFileEntirely) {
    fs::create_directories(folder);
    // Two bytes make 6 characters, so any of the 1000 left over would show in the comparison.
    std::ofstream(folder / "dump.txt") << std::string(1000, 'x');
    WriteHexDump("dump.txt", kBytes, 2);
    EXPECT_EQ(testing::ReadText(folder / "dump.txt"), "00 0F ");
    WriteHexDump("dump.txt", kBytes, 0);
    EXPECT_EQ(fs::file_size(folder / "dump.txt"), 0u);
}

TEST_F(HexDump, WithoutAFolderWritesNothing) {
    fs::remove_all("state");
    // Undoes the folder that SetUp has just set.
    SetHexDumpFolder({});
    WriteHexDump("dump.txt", kBytes, 4);
    EXPECT_FALSE(fs::exists("dump.txt"));
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace tw
