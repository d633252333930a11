// Replacing a whole file: the old file survives every failure, and nothing
// but the finished file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "files/ReplaceFile.h"
#include "files/tests/FileConditions.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// The tests work in a folder of their own, so that any entry beyond the expected ones must be
// something ReplaceFile left behind.
class ReplaceFileTest : public ::testing::Test {
protected:
    fs::path folder = TestWorkDir() / "replace";
    // Members are initialised in the order of their declaration, so folder has to stay above file.
    fs::path file = folder / "bank.tnw";
    const std::vector<std::uint8_t> old = std::vector<std::uint8_t>(20800, 0x5A);
    std::vector<std::uint8_t> fresh = std::vector<std::uint8_t>(20800);

    void SetUp() override {
        fs::create_directories(folder);
        // The pattern repeats every 251 bytes and items are 208 long, so neighbouring items
        // differ: item 0 starts with 0, item 1 with 208, item 2 with 165. A lost or swapped item
        // would show.
        for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = static_cast<std::uint8_t>(i % 251);
        // An ordinary user may reach the test's folders.
        fs::permissions(TestWorkDir(), fs::perms(0755));
    }
    void TearDown() override {
        // A test that stops early can leave the folder read-only, and its entries can be deleted
        // only with write access to it.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    Result Replace(const fs::path& path) {
        // 100 items of 208 bytes are exactly the 20,800 bytes of fresh.
        return ReplaceFile(path.string(), fresh.data(), 208, 100, "opening test file", "writing test file ");
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ReplaceFileTest, ReplacesTheContentsAndKeepsThePermissions) {
    WriteBytes(file, old);
    // With the common umask 022 a new file would get 0644, so 0640 afterwards shows that the mode
    // was taken over from the old file.
    chmod(file.c_str(), 0640);
    const Result r = Replace(file);
    EXPECT_TRUE(r.Ok()) << r.step;
    EXPECT_EQ(ReadBytes(file), fresh);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"bank.tnw"});
}

TEST_F(ReplaceFileTest, ANewFileGetsTheUsualPermissions) {
    // A new file's mode depends on the process's umask: 0666 without the bits of 022 gives 0644.
    // The previous mask is put back before any check, since it applies to the whole process.
    const mode_t previous = umask(022);
    const Result r = Replace(file);
    umask(previous);
    EXPECT_TRUE(r.Ok()) << r.step;
    EXPECT_EQ(ReadBytes(file), fresh);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
}

TEST_F(ReplaceFileTest, ALinkStaysAndTheFileItPointsToIsReplaced) {
    const fs::path target = folder / "real.tnw";
    WriteBytes(target, old);
    fs::create_symlink("real.tnw", file);
    EXPECT_TRUE(Replace(file).Ok());
    // Renaming a new file over the link's own name would turn the link into a regular file, so the
    // link has to be followed to its target first.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(target), fresh);
}

TEST_F(ReplaceFileTest, AFullDiskLeavesTheOldFileAndNothingElse) {
    WriteBytes(file, old);
    Result r;
    {
        DiskFullAt full(8192);
        r = Replace(file);
    }
    EXPECT_EQ(r.step, "writing test file ");
    EXPECT_EQ(r.code, 16);
    // EFBIG is what the system reports when a write passes the file size limit; a disk that is
    // really full reports ENOSPC.
    EXPECT_EQ(r.errorNumber, EFBIG);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(ReadBytes(file), old);
    // A single entry shows that the unfinished new file was removed.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"bank.tnw"});
}

// fileMode counts only when oldFile is set; errorNumber is expected in both code and errorNumber
// of the result.
struct RefusedCase {
    const char* what;
    mode_t folderMode;
    bool oldFile;
    mode_t fileMode;
    int errorNumber;
};

class ReplaceRefusedTest : public ReplaceFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReplaceRefusedTest, ReportsTheOpenErrorAndChangesNothing) {
    const RefusedCase& c = GetParam();
    if (c.oldFile) {
        WriteBytes(file, old);
        chmod(file.c_str(), c.fileMode);
    }
    // The folder's mode is changed only after the old file exists, because an ordinary user could
    // not create it in a read-only folder.
    chmod(folder.c_str(), c.folderMode);
    Result r;
    {
        AsOrdinaryUser user;
        r = Replace(file);
    }
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(r.step, "opening test file");
    EXPECT_EQ(r.code, c.errorNumber);
    EXPECT_EQ(r.errorNumber, c.errorNumber);
    EXPECT_FALSE(r.opened);
    // ReadBytes is expected to give an empty vector for a missing file, which an empty file would
    // give as well; the count of entries on the next line tells the two apart.
    EXPECT_EQ(ReadBytes(file), c.oldFile ? old : std::vector<std::uint8_t>{});
    EXPECT_EQ(FolderEntries().size(), c.oldFile ? 1u : 0u);
}

// The second case needs care: renaming requires write access to the folder only, so the system
// itself would let a new file take the place of a read-only one. The old file's own permissions
// must be respected all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceRefusedTest,
    ::testing::Values(RefusedCase{"FolderWithoutWriteAccess", 0555, false, 0, EACCES},
                      RefusedCase{"ReadOnlyFileInAWritableFolder", 0777, true, 0444, EACCES},
                      RefusedCase{"ReadOnlyFileInAReadOnlyFolder", 0555, true, 0444, EACCES}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(ReplaceFileTest, TheLongestNameTheFileSystemTakesIsSaved) {
    // 251 + 4 = 255 bytes, the longest name common Linux file systems accept. A temporary name
    // made by adding to the old one would be too long, so the second call fails if one is built
    // that way.
    const fs::path longName = folder / (std::string(251, 'b') + ".tnw");
    ASSERT_TRUE(Replace(longName).Ok());
    WriteBytes(longName, old);
    const Result r = Replace(longName);
    EXPECT_TRUE(r.Ok()) << r.step << " " << r.errorNumber;
    EXPECT_EQ(ReadBytes(longName), fresh);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

// Where a new file would lose the old one's other names or its owner, or
// cannot be made, the old file is written over, longer contents cut.
struct InPlaceCase {
    const char* what;
    bool hardLink;
    mode_t folderMode;
    bool asOrdinaryUser;
};

class ReplaceInPlaceTest : public ReplaceFileTest, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(ReplaceInPlaceTest, WritesOverTheOldFileKeepingItsLinksAndOwner) {
    const InPlaceCase& c = GetParam();
    // Only the case with an ordinary user and a 0777 folder is skipped, since it needs a file
    // owned by someone else. The 0555 case also works without root, where the folder's mode alone
    // prevents a new file.
    if (c.asOrdinaryUser && c.folderMode != 0555 && geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs the tests to run as root";
    // The old file is 9,200 bytes longer than the new contents, so writing over it without cutting
    // the rest would leave old bytes at the end.
    WriteBytes(file, std::vector<std::uint8_t>(30000, 0x5A));
    // The ordinary user must be allowed to write the file itself; without this the case of another
    // owner would be refused instead of written in place.
    chmod(file.c_str(), 0666);
    const fs::path other = folder / "other.tnw";
    if (c.hardLink) fs::create_hard_link(file, other);
    struct stat before{};
    stat(file.c_str(), &before);
    chmod(folder.c_str(), c.folderMode);
    Result r;
    {
        // The optional lets one block serve both kinds of case: the switch happens only on request
        // and in any case ends with the block.
        std::optional<AsOrdinaryUser> user;
        if (c.asOrdinaryUser) user.emplace();
        r = Replace(file);
    }
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(r.Ok()) << r.step << " " << r.errorNumber;
    EXPECT_EQ(ReadBytes(file), fresh);
    if (c.hardLink) {
        EXPECT_EQ(ReadBytes(other), fresh);
    }
    struct stat after{};
    stat(file.c_str(), &after);
    // The same inode proves that the old file was written over. A rename would bring in a new
    // inode and leave the other hard link with the old contents.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    EXPECT_EQ(FolderEntries().size(), c.hardLink ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceInPlaceTest,
                         ::testing::Values(InPlaceCase{"HardLinked", true, 0755, false},
                                           InPlaceCase{"OfAnotherOwner", false, 0777, true},
                                           InPlaceCase{"InAFolderTheUserMayNotWrite", false, 0555, true}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(ReplaceFileTest, AFolderIsNotReplaced) {
    fs::create_directory(file);
    const Result r = Replace(file);
    EXPECT_EQ(r.step, "opening test file");
    // The folder is to be refused at the opening step, before any write is reported.
    EXPECT_EQ(r.code, EISDIR);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(ReplaceFileTest, AMissingFolderIsReported) {
    const Result r = Replace(folder / "nowhere" / "bank.tnw");
    EXPECT_EQ(r.step, "opening test file");
    // The folder part of the path is not created on demand; its absence comes back as the open
    // error.
    EXPECT_EQ(r.code, ENOENT);
}

}  // namespace
