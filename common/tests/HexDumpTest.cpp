#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/HexDump.h"
#include "testing/TempDir.h"

namespace tw {
namespace {

const std::uint8_t kBytes[] = {0x00, 0x0F, 0xA5, 0xFF};

TEST(HexDump, CreatesTheFileWithTwoDigitsAndABlankPerByte) {
    std::filesystem::remove("dump.txt");
    WriteHexDump("dump.txt", kBytes, 4);
    EXPECT_EQ(testing::ReadText("dump.txt"), "00 0F A5 FF ");
}

TEST(HexDump, ReplacesALongerFileEntirely) {
    std::ofstream("dump.txt") << std::string(1000, 'x');
    WriteHexDump("dump.txt", kBytes, 2);
    EXPECT_EQ(testing::ReadText("dump.txt"), "00 0F ");
    WriteHexDump("dump.txt", kBytes, 0);
    EXPECT_EQ(std::filesystem::file_size("dump.txt"), 0u);
}

TEST(HexDump, SwitchedOffWritesNothing) {
    std::filesystem::remove("dump.txt");
    SetHexDumpsEnabled(false);
    WriteHexDump("dump.txt", kBytes, 4);
    SetHexDumpsEnabled(true);
    EXPECT_FALSE(std::filesystem::exists("dump.txt"));
}

}  // namespace
}  // namespace tw
