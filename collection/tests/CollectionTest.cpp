// The collection's database over a real SQLite file: where it lives, a file
// that is no database, snapshots, favourites and tags, two connections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "collection/Collection.h"
#include "collection/Fingerprint.h"
#include "collection/tests/CollectionFiles.h"
#include "files/tests/FileConditions.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::collection;
using namespace tw::testing;

namespace {

class CollectionDatabase : public InFreshFolder {};

NewBank Snapshot(const PatchBankData& bank) {
    NewBank b;
    b.kind = BankKind::Unit;
    b.name = "Unit";
    for (int n = 0; n < kBankSize; ++n) b.records.emplace_back(n, bank[n]);
    return b;
}

TEST_F(CollectionDatabase, LivesInTheUsersDataFolder) {
    const char* home = std::getenv("HOME");
    const std::string kept = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", "/data/me", 1);
    EXPECT_EQ(DefaultCollectionPath(), fs::path("/data/me/tonewright/collection.sqlite"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultCollectionPath(), fs::path(home) / ".local/share/tonewright/collection.sqlite");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultCollectionPath(), fs::path(home) / ".local/share/tonewright/collection.sqlite");
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
}

TEST_F(CollectionDatabase, AFileThatIsNoDatabaseIsMovedAsideAndANewOneStarted) {
    fs::create_directories("data");
    const std::vector<std::uint8_t> garbage(8192, 'g');
    WriteBytes("data/collection.sqlite", garbage);
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("data/collection.sqlite", c, notice).Ok());
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator("data"))
        if (e.path().filename().string().starts_with("collection.sqlite.unreadable-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), garbage);
    EXPECT_EQ(notice, "The collection data/collection.sqlite could not be read (file is not a database): it was moved to " +
                          aside[0].string() + " and a new collection started.");
    EXPECT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    EXPECT_EQ(c->Banks().size(), 1u);
}

TEST_F(CollectionDatabase, SnapshotsAreDatedAndTheNewestIsFound) {
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", c, notice).Ok());
    EXPECT_FALSE(c->LatestSnapshot());
    std::vector<std::int64_t> ids;
    ASSERT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A")), Snapshot(SoundBank(2, "B"))}, &ids).Ok());
    ASSERT_EQ(ids.size(), 2u);
    const auto latest = c->LatestSnapshot();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->id, ids[1]);
    EXPECT_EQ(latest->kind, BankKind::Unit);
    EXPECT_EQ(latest->date.size(), 19u);  // "2027-01-02 04:33:10"
    const Slots slots = c->BankSlots(ids[1]);
    ASSERT_EQ(slots.size(), 100u);
    EXPECT_EQ(NameText(slots[42].second), "B-42");
}

TEST_F(CollectionDatabase, FavouritesAndTagsFilterTheList) {
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", c, notice).Ok());
    ASSERT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    const auto rows = c->FindPatches({.text = "A-1"}, 0, 100);
    ASSERT_EQ(rows.size(), 10u);
    ASSERT_TRUE(c->SetFavourite(rows[0].patch, true).Ok());
    ASSERT_TRUE(c->AddTag(rows[1].patch, "crunch").Ok());
    ASSERT_TRUE(c->AddTag(rows[1].patch, "crunch").Ok());
    ASSERT_TRUE(c->AddTag(rows[1].patch, "blues").Ok());
    EXPECT_EQ(c->Tags(rows[1].patch), (std::vector<std::string>{"blues", "crunch"}));
    ASSERT_TRUE(c->AddTag(rows[2].patch, "blues").Ok());
    EXPECT_EQ(c->AllTags(), (std::vector<std::string>{"blues", "crunch"}));  // each once
    const auto favourites = c->FindPatches({.favourites = true}, 0, 100);
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_TRUE(favourites[0].favourite);
    EXPECT_EQ(favourites[0].name, rows[0].name);
    const auto tagged = c->FindPatches({.tag = "crunch"}, 0, 100);
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].name, rows[1].name);
}

TEST_F(CollectionDatabase, TwoConnectionsShareTheFile) {
    std::unique_ptr<Collection> a, b;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", a, notice).Ok());
    ASSERT_TRUE(Collection::Open("c.sqlite", b, notice).Ok());
    ASSERT_TRUE(a->Execute("BEGIN IMMEDIATE").Ok());
    // While one writes, the other reads what was committed.
    EXPECT_EQ(b->Banks().size(), 0u);
    ASSERT_TRUE(a->Execute("COMMIT").Ok());
    ASSERT_TRUE(a->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    ASSERT_TRUE(b->AddBanks({Snapshot(SoundBank(2, "B"))}).Ok());
    EXPECT_EQ(a->Banks().size(), 2u);
    EXPECT_EQ(b->CountPatches({}), 200);
}

}  // namespace
