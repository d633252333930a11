// The import of a folder tree into a real collection in the test's folder:
// duplicates, renamed copies, changed files, files that are no banks, a file
// cut short, a full disk and a kill in the middle.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "collection/Collection.h"
#include "collection/Fingerprint.h"
#include "collection/Import.h"
#include "collection/tests/CollectionFiles.h"
#include "files/PatchFile.h"
#include "files/tests/FileConditions.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::collection;
using namespace tw::testing;

namespace {

class FolderImport : public InFreshFolder {};

std::unique_ptr<Collection> OpenAt(const fs::path& path) {
    std::unique_ptr<Collection> c;
    std::string notice;
    const Result r = Collection::Open(path, c, notice);
    EXPECT_TRUE(r.Ok()) << Describe(r, path.string());
    EXPECT_EQ(notice, "");
    return c;
}

std::string Abs(const fs::path& p) { return fs::absolute(p).lexically_normal().string(); }

// A user's folder: the same bank in three files under other names and
// formats, one slot renamed, another bank, a patch file, and files that are
// no banks.
struct Tree {
    PatchBankData live = SoundBank(1, "Lead");
    PatchBankData other = SoundBank(2, "Clean");
    Tree() {
        WriteBank("banks/gigs/live.tnw", live);
        WriteBank("banks/gigs/copy of live.tnw", live);
        PatchBankData renamed = live;
        Rename(renamed[5], "Gig Solo");
        WriteBank("banks/forum/live-2019.syx", renamed);
        WriteBank("banks/forum/Clean.BNK", other);
        EXPECT_TRUE(SavePatchFile(other[7], 7, "banks/patch.syx").Ok());
        fs::create_directories("banks/bad");
        WriteBytes("banks/bad/notes.syx", std::vector<std::uint8_t>(300, 'x'));
        std::vector<std::uint8_t> cut = ReadBytes("banks/gigs/live.tnw");
        cut.resize(10000);
        WriteBytes("banks/bad/short.tnw", cut);
        std::vector<std::uint8_t> half = ReadBytes("banks/forum/live-2019.syx");
        half.resize(half.size() / 2);
        WriteBytes("banks/bad/half.syx", half);
        WriteBytes("banks/readme.txt", {'h', 'i'});
    }
};

TEST_F(FolderImport, EveryBankOfTheTreeAndWhyTheOthersAreNot) {
    Tree tree;
    auto c = OpenAt("c.sqlite");
    const ImportReport report = Import(*c, {"banks"});
    ASSERT_TRUE(report.failure.Ok()) << Describe(report.failure, "");
    EXPECT_EQ(report.filesAdded, 5);
    EXPECT_EQ(report.banksAdded, 5);
    std::map<std::string, std::string> skipped;
    for (const SkippedFile& s : report.skipped) skipped[s.path] = s.reason;
    EXPECT_EQ(skipped, (std::map<std::string, std::string>{
                           {Abs("banks/bad/half.syx"), "no whole program or bank dump of the unit"},
                           {Abs("banks/bad/notes.syx"), "no whole program or bank dump of the unit"},
                           {Abs("banks/bad/short.tnw"), "not a bank file: 10,000 bytes, a bank file has 20,800 bytes"},
                       }));

    std::map<std::string, int> slots;
    for (const BankInfo& b : c->Banks()) {
        slots[b.name] = b.slotCount;
        EXPECT_EQ(b.kind, BankKind::File);
        EXPECT_EQ(b.folder, fs::path(b.path).parent_path().string());
    }
    EXPECT_EQ(slots, (std::map<std::string, int>{
                         {"live.tnw", 100}, {"copy of live.tnw", 100}, {"live-2019.syx", 100},
                         {"Clean.BNK", 100}, {"patch.syx", 1}}));
    // The patch file's program stands in its own slot.
    for (const BankInfo& b : c->Banks())
        if (b.name == "patch.syx") {
            const Slots s = c->BankSlots(b.id);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].first, 7);
            EXPECT_EQ(NameText(s[0].second), "Clean-07");
        }
    // Every slot is listed; a record is stored once.
    EXPECT_EQ(c->CountPatches({}), 401);
}

TEST_F(FolderImport, OneSoundUnderTwoNamesKeepsBoth) {
    Tree tree;
    auto c = OpenAt("c.sqlite");
    Import(*c, {"banks"});
    const std::vector<PatchRow> solo = c->FindPatches({.text = "gig SO"}, 0, 10);
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_EQ(solo[0].slot, 5);
    EXPECT_EQ(solo[0].bankName, "live-2019.syx");
    EXPECT_EQ(solo[0].sameSound, 3);  // the two .tnw files and the .syx
    // In the order imported: the forum folder comes first.
    EXPECT_EQ(c->Aliases(solo[0].patch), (std::vector<std::string>{"Gig Solo", "Lead-05"}));

    // Sounds held more than once: the 100 of the live bank, and Clean-07 of the patch file.
    const std::vector<SoundGroup> groups = c->Duplicates();
    EXPECT_EQ(groups.size(), 101u);
    for (const SoundGroup& g : groups) {
        if (std::none_of(g.places.begin(), g.places.end(), [](const SoundPlace& p) { return p.name == "Gig Solo"; }))
            continue;
        std::vector<std::string> names;
        for (const SoundPlace& p : g.places) names.push_back(p.bankName + ":" + std::to_string(p.slot) + ":" + p.name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"copy of live.tnw:5:Lead-05", "live-2019.syx:5:Gig Solo",
                                                    "live.tnw:5:Lead-05"}));
    }
}

TEST_F(FolderImport, UnchangedFilesAddNothingAndAChangedOneAVersion) {
    Tree tree;
    auto c = OpenAt("c.sqlite");
    Import(*c, {"banks"});
    ImportReport again = Import(*c, {"banks"});
    EXPECT_EQ(again.filesAdded, 0);
    EXPECT_EQ(again.filesUnchanged, 5);

    PatchBankData changed = tree.live;
    Rename(changed[0], "New Intro");
    WriteBank("banks/gigs/live.tnw", changed);
    again = Import(*c, {"banks"});
    EXPECT_EQ(again.filesAdded, 1);
    EXPECT_EQ(again.filesChanged, 1);
    std::vector<int> versions;
    for (const BankInfo& b : c->Banks())
        if (b.path == Abs("banks/gigs/live.tnw")) versions.push_back(b.version);
    EXPECT_EQ(versions, (std::vector<int>{1, 2}));
    EXPECT_EQ(c->FindPatches({.text = "new intro"}, 0, 10).size(), 1u);
    EXPECT_EQ(c->FindPatches({.text = "Lead-00"}, 0, 10).size(), 3u);  // the first version keeps its name
}

TEST_F(FolderImport, FindsByPartOfTheNameConfigurationAndBank) {
    Tree tree;
    auto c = OpenAt("c.sqlite");
    Import(*c, {"banks"});
    struct Case {
        PatchFilter filter;
        std::int64_t rows;
    };
    std::int64_t clean = 0;
    for (const BankInfo& b : c->Banks())
        if (b.name == "Clean.BNK") clean = b.id;
    const Case cases[] = {
        {{.text = "clean"}, 101},       // the bank and the patch file
        {{.text = "n-0"}, 11},          // "Clean-0N" in both, short text: every name is looked at
        {{.text = "EA"}, 400},          // "Lead" and "Clean"; two characters
        {{.text = "d-9"}, 30},          // Lead-9N in three banks
        {{.text = "100%"}, 0},          // the pattern's own characters are plain
        {{.text = "zzz"}, 0},
        {{.config = 3}, 52},            // slots 3, 11, ... 99 in four banks
        {{.text = "clean", .config = 7}, 13},
        {{.bank = clean}, 100},
        {{.text = "lead", .bank = clean}, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c->CountPatches(k.filter), k.rows) << k.filter.text << " " << k.filter.config;
        EXPECT_EQ(static_cast<std::int64_t>(c->FindPatches(k.filter, 0, 1000).size()), k.rows) << k.filter.text;
    }
    // Pages follow one another with nothing lost or repeated.
    const auto first = c->FindPatches({.text = "lead"}, 0, 150), second = c->FindPatches({.text = "lead"}, 150, 500);
    EXPECT_EQ(first.size() + second.size(), 299u);
    EXPECT_TRUE(first.back().bank < second.front().bank ||
                (first.back().bank == second.front().bank && first.back().slot < second.front().slot));
}

// A page after the last row shown holds the rows the next offset would.
TEST_F(FolderImport, PagesAfterARowFollowItWithNothingLostOrRepeated) {
    Tree tree;
    auto c = OpenAt("c.sqlite");
    Import(*c, {"banks"});
    const auto key = [](const PatchRow& r) { return std::to_string(r.bank) + ":" + std::to_string(r.slot) + ":" + r.name; };
    for (const PatchFilter& filter : {PatchFilter{}, PatchFilter{.text = "lead"}, PatchFilter{.config = 2},
                                      PatchFilter{.duplicates = true}}) {
        std::vector<std::string> all, paged;
        for (const PatchRow& r : c->FindPatches(filter, 0, 1000)) all.push_back(key(r));
        std::vector<PatchRow> page = c->FindPatches(filter, 0, 37);
        while (!page.empty()) {
            for (const PatchRow& r : page) paged.push_back(key(r));
            page = c->FindPatchesAfter(filter, page.back(), 37);
        }
        EXPECT_GT(all.size(), 37u) << filter.text;
        EXPECT_EQ(paged, all) << filter.text;
    }
}

TEST_F(FolderImport, AFullDiskStopsTheImportAndKeepsWhatWasDone) {
    Tree tree;
    {
        auto c = OpenAt("c.sqlite");
        Import(*c, {"banks/gigs/live.tnw"});
        // No page more for this connection: the next write fails as on a full disk.
        ASSERT_TRUE(c->Execute("PRAGMA max_page_count = 1").Ok());
        const ImportReport report = Import(*c, {"banks/forum"});
        EXPECT_EQ(report.failure.code, SQLITE_FULL);
        EXPECT_EQ(report.failure.reason, "database or disk is full");
        EXPECT_EQ(report.filesAdded, 0);
        EXPECT_EQ(c->Banks().size(), 1u);
    }
    auto c = OpenAt("c.sqlite");
    EXPECT_EQ(c->Banks().size(), 1u);
    EXPECT_EQ(Import(*c, {"banks/forum"}).filesAdded, 2);
}

TEST_F(FolderImport, AKillDuringTheImportLosesNothingStored) {
    for (int n = 0; n < 400; ++n) WriteBank("many/bank" + std::to_string(1000 + n) + ".tnw", SoundBank(n, "B"));
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(told[0]);
        std::unique_ptr<Collection> c;
        std::string notice;
        Collection::Open("c.sqlite", c, notice);
        // Before the 250th file, in the middle of storing a batch: says how
        // many files the progress has told as done, and waits for the kill.
        std::size_t files = 0;
        Import(*c, {"many"}, [&](const ImportProgress& p) {
            if (++files == 250) {
                (void)!write(told[1], &p.done, sizeof p.done);
                for (;;) pause();
            }
            return true;
        });
        _exit(0);
    }
    close(told[1]);
    std::size_t done = 0;
    ASSERT_EQ(read(told[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(told[0]);

    auto c = OpenAt("c.sqlite");
    ASSERT_TRUE(c->Execute("PRAGMA integrity_check").Ok());
    const std::vector<BankInfo> banks = c->Banks();
    EXPECT_GT(done, 0u);
    EXPECT_GE(banks.size(), done);
    EXPECT_LT(banks.size(), 250u);
    for (const BankInfo& b : banks) EXPECT_EQ(b.slotCount, 100) << b.name;
    const ImportReport rest = Import(*c, {"many"});
    EXPECT_EQ(rest.filesUnchanged, static_cast<int>(banks.size()));
    EXPECT_EQ(rest.filesAdded, 400 - static_cast<int>(banks.size()));
}

}  // namespace
