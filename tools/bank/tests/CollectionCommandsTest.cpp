// tonewright-bank collection …: the import, find, dupes, list and export
// commands over a real database, their tab-separated output and exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "collection/tests/CollectionFiles.h"
#include "files/NativeBankFile.h"
#include "files/tests/FileConditions.h"
#include "tools/bank/tests/ToolRun.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// Sets up a folder "mine" with two banks that differ only in the name of patch 2, and a three-byte
// file that is no bank. Each test imports what it needs into its own database.
class CollectionCommands : public InFreshFolder {
protected:
    void SetUp() override {
        // Must come first: the files below have relative names and belong in the fresh folder.
        InFreshFolder::SetUp();
        bank = SoundBank(3, "Tone");
        WriteBank("mine/a.tnw", bank);
        // Renames in a copy, so the member bank stays equal to a.tnw.
        PatchBankData renamed = bank;
        Rename(renamed[2], "Warm Lead");
        WriteBank("mine/old/b.syx", renamed);
        fs::create_directories("mine/bad");
        WriteBytes("mine/bad/c.bnk", {1, 2, 3});
    }
    // Puts the command word in front and the database behind: {"find", "warm"} runs as collection
    // find warm --collection c.sqlite. This keeps the database in the test's folder.
    ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"collection"});
        args.insert(args.end(), {"--collection", "c.sqlite"});
        return RunTool(args);
    }
    std::string Here(const std::string& p) { return (fs::current_path() / p).string(); }
    PatchBankData bank;
};

// A file that is no bank is reported on standard output as skipped and does not change the exit
// status.
TEST_F(CollectionCommands, ImportListsWhatItDidAndWhatIsNoBank) {
    ToolRun run = Run({"import", "mine"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "skipped\t" + Here("mine/bad/c.bnk") +
                           "\tnot a QuadGT bank file: 3 bytes, a QuadGT bank file has 12,800 bytes\n"
                           "files added\t2\nnew versions\t0\nunchanged\t0\nbanks added\t2\n");
    run = Run({"import", "mine"});
    EXPECT_EQ(Lines(run.out)[3], "unchanged\t2");

    run = Run({"list"});
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // id, kind, version, date, slots, name, path; the date as "2027-01-02 04:33:10".
    for (std::string& line : lines) {
        // The first "\t1\t" is the version column, as the id has no tab before it; the date starts
        // right after those 3 characters. Its 19 characters change from run to run, so they are
        // replaced before the comparison.
        const std::size_t date = line.find("\t1\t") + 3;
        EXPECT_EQ(line[date + 4], '-');
        line.replace(date, 19, "DATE");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"1\tfile\t1\tDATE\t100\ta.tnw\t" + Here("mine/a.tnw"),
                                               "2\tfile\t1\tDATE\t100\tb.syx\t" + Here("mine/old/b.syx")}));
}

// The search ignores case, and a name does not make a sound a different one: only b.syx calls it
// Warm Lead, yet it counts as held by two banks.
TEST_F(CollectionCommands, FindAndDupesGiveEveryNameAndPlace) {
    ASSERT_EQ(Run({"import", "mine"}).status, 0);
    ToolRun run = Run({"find", "warm"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> found = Lines(run.out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].starts_with("Warm Lead\tGraphic Eq-Delay\t2\tb.syx\t02\t")) << found[0];
    EXPECT_TRUE(found[0].ends_with("\t2")) << found[0];  // both banks hold the sound

    run = Run({"dupes"});
    ASSERT_EQ(run.status, 0);
    int warm = 0;
    for (const std::string& line : Lines(run.out)) {
        if (line.find("\tWarm Lead\t") != std::string::npos) ++warm;
        // Four tabs, so five columns on each line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    }
    EXPECT_EQ(warm, 1);
    EXPECT_EQ(Lines(run.out).size(), 200u);  // each of the 100 sounds, in two banks
}

// The database is new, so the first bank imported has number 1. The .tnw export must equal the
// imported file byte for byte; the .syx export is imported again and must pair up with all 100
// sounds.
TEST_F(CollectionCommands, ExportWritesABankInTheFormatOfItsName) {
    ASSERT_EQ(Run({"import", "mine/a.tnw"}).status, 0);
    ToolRun run = Run({"export", "1", "back.tnw"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes("back.tnw"), ReadBytes("mine/a.tnw"));
    ASSERT_EQ(Run({"export", "1", "back.syx"}).status, 0);
    ASSERT_EQ(Run({"import", "back.syx"}).status, 0);
    EXPECT_EQ(Lines(Run({"dupes"}).out).size(), 200u);  // the same sounds again

    // err is the full text for status 1; for status 2 it stays empty and only the start of the
    // usage text is checked.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"export", "9", "x.tnw"}, 1, "tonewright-bank: no bank 9 in the collection (collection list gives their numbers)\n"},
        {{"export", "1", "x.txt"}, 1, "tonewright-bank: x.txt: unknown format (the name must end in .tnw, .bnk, .ssx or .syx)\n"},
        {{"find"}, 2, ""},
        {{"frobnicate"}, 2, ""},
    };
    for (const Case& k : cases) {
        run = Run(k.args);
        EXPECT_EQ(run.status, k.status) << k.args[0];
        if (k.status == 2)
            EXPECT_TRUE(run.err.starts_with("usage: tonewright-bank")) << run.err;
        else
            EXPECT_EQ(run.err, k.err);
    }
}

TEST_F(CollectionCommands, ADatabaseThatCannotBeReadIsMovedAside) {
    // Filled with one letter, so the file lacks the header of an SQLite database. The command must
    // warn, go on with an empty list and still exit with 0.
    WriteBytes("c.sqlite", std::vector<std::uint8_t>(4096, 'z'));
    const ToolRun run = Run({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tonewright-bank: The collection c.sqlite could not be read (file is not a database)"))
        << run.err;
}

}  // namespace
