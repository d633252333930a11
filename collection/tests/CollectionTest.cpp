// The collection's database over a real SQLite file: where it lives, a file
// that is no database, snapshots, favourites and tags, two connections, a
// collection of the earlier schema.
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// The class gives the suite its name, which is part of each test's folder name, so several tests
// can open "c.sqlite" without meeting each other's data.
class CollectionDatabase : public InFreshFolder {};

// Fills all the slots in order, so records[n] is slot n; the schema test relies on that when it
// replaces two of them. Path, part and version keep their defaults, as a snapshot comes from no
// file.
NewBank Snapshot(const PatchBankData& bank) {
    NewBank b;
    b.kind = BankKind::Unit;
    b.name = "Unit";
    for (int n = 0; n < kBankSize; ++n) b.records.emplace_back(n, bank[n]);
    return b;
}

TEST_F(CollectionDatabase, LivesInTheUsersDataFolder) {
    const char* home = std::getenv("HOME");
    // Copied into a string, because the pointer getenv returns may not outlive the setenv calls
    // below. The variable has to be set when the test starts: a string cannot be made from a null
    // pointer.
    const std::string kept = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", "/data/me", 1);
    EXPECT_EQ(DefaultCollectionPath(), fs::path("/data/me/tonewright/collection.sqlite"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultCollectionPath(), fs::path(home) / ".local/share/tonewright/collection.sqlite");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultCollectionPath(), fs::path(home) / ".local/share/tonewright/collection.sqlite");
    // Later tests in this process get the variable back. The checks above are EXPECT and not
    // ASSERT, so this line runs even when one of them fails.
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
}

TEST_F(CollectionDatabase, AFileThatIsNoDatabaseIsMovedAsideAndANewOneStarted) {
    fs::create_directories("data");
    // The bytes lack the header an SQLite file begins with, so SQLite answers "file is not a
    // database", the text expected in the notice below.
    const std::vector<std::uint8_t> garbage(8192, 'g');
    WriteBytes("data/collection.sqlite", garbage);
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("data/collection.sqlite", c, notice).Ok());
    // The name set aside ends in the time of the move, which the test cannot know, so the file is
    // found by its prefix.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator("data"))
        if (e.path().filename().string().starts_with("collection.sqlite.unreadable-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    // Equal bytes show that the unreadable file was moved as it was, not rewritten.
    EXPECT_EQ(ReadBytes(aside[0]), garbage);
    EXPECT_EQ(notice, "The collection data/collection.sqlite could not be read (file is not a database): it was moved to " +
                          aside[0].string() + " and a new collection started.");
    // Storing a bank shows that the new collection has its tables and can be written, not merely
    // opened.
    EXPECT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    EXPECT_EQ(c->Banks().size(), 1u);
}

TEST_F(CollectionDatabase, SnapshotsAreDatedAndTheNewestIsFound) {
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", c, notice).Ok());
    // A collection without snapshots gives an empty optional, not a BankInfo with id 0.
    EXPECT_FALSE(c->LatestSnapshot());
    std::vector<std::int64_t> ids;
    ASSERT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A")), Snapshot(SoundBank(2, "B"))}, &ids).Ok());
    ASSERT_EQ(ids.size(), 2u);
    const auto latest = c->LatestSnapshot();
    ASSERT_TRUE(latest);
    // Both snapshots are added in one call and dates go down to the second only, so the two can
    // carry the same date. The later one in the list has to win all the same.
    EXPECT_EQ(latest->id, ids[1]);
    EXPECT_EQ(latest->kind, BankKind::Unit);
    EXPECT_EQ(latest->date.size(), 19u);  // "2027-01-02 04:33:10"
    const Slots slots = c->BankSlots(ids[1]);
    ASSERT_EQ(slots.size(), 100u);
    // All 100 slots are filled, so index 42 is slot 42, and SoundBank named that one "B-42".
    EXPECT_EQ(NameText(slots[42].second), "B-42");
}

TEST_F(CollectionDatabase, FavouritesAndTagsFilterTheList) {
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", c, notice).Ok());
    ASSERT_TRUE(c->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    // The text may stand anywhere in the name, but A-01 holds "A-0" and not "A-1". Rows come by
    // slot, so rows[0] is A-10, rows[1] A-11 and rows[2] A-12.
    const auto rows = c->FindPatches({.text = "A-1"}, 0, 100);
    ASSERT_EQ(rows.size(), 10u);  // A-10 to A-19
    ASSERT_TRUE(c->SetFavourite(rows[0].patch, true).Ok());
    ASSERT_TRUE(c->AddTag(rows[1].patch, "crunch").Ok());
    // Adding a tag the patch already has succeeds and changes nothing; Tags below lists "crunch"
    // once.
    ASSERT_TRUE(c->AddTag(rows[1].patch, "crunch").Ok());
    ASSERT_TRUE(c->AddTag(rows[1].patch, "blues").Ok());
    // Tags come in alphabetical order, not in the order they were added: "crunch" went in first.
    EXPECT_EQ(c->Tags(rows[1].patch), (std::vector<std::string>{"blues", "crunch"}));
    // Now two patches carry "blues", which lets the next check tell a list of distinct tags from a
    // list of all uses.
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
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write
    // and leave nothing for the other connection to be tested against.
    ASSERT_TRUE(a->Execute("BEGIN IMMEDIATE").Ok());
    // While one writes, the other reads what was committed.
    EXPECT_EQ(b->Banks().size(), 0u);
    ASSERT_TRUE(a->Execute("COMMIT").Ok());
    ASSERT_TRUE(a->AddBanks({Snapshot(SoundBank(1, "A"))}).Ok());
    ASSERT_TRUE(b->AddBanks({Snapshot(SoundBank(2, "B"))}).Ok());
    // Each connection must see what the other committed: a counts b's bank here, and b counts the
    // slots of both banks below, 2 times 100.
    EXPECT_EQ(a->Banks().size(), 2u);
    EXPECT_EQ(b->CountPatches({}), 200);
}


// The schema before records were found by their fingerprint, as that
// version made it, holding one bank of two slots.
constexpr const char* kSchemaVersion0 = R"sql(
CREATE TABLE banks(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, name TEXT NOT NULL, path TEXT NOT NULL DEFAULT '',
    folder TEXT NOT NULL DEFAULT '', part INTEGER NOT NULL DEFAULT 0, file_hash INTEGER NOT NULL DEFAULT 0,
    version INTEGER NOT NULL DEFAULT 1, date TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now')));
CREATE INDEX banks_path ON banks(path, version);
CREATE TABLE patches(id INTEGER PRIMARY KEY, record BLOB NOT NULL, record_hash INTEGER NOT NULL,
    fingerprint INTEGER NOT NULL, name TEXT NOT NULL, config INTEGER NOT NULL, favourite INTEGER NOT NULL DEFAULT 0);
CREATE INDEX patches_record ON patches(record_hash);
CREATE INDEX patches_fingerprint ON patches(fingerprint);
CREATE TABLE slots(bank INTEGER NOT NULL REFERENCES banks(id) ON DELETE CASCADE, slot INTEGER NOT NULL,
    patch INTEGER NOT NULL REFERENCES patches(id), PRIMARY KEY(bank, slot)) WITHOUT ROWID;
CREATE INDEX slots_patch ON slots(patch);
CREATE TABLE tags(patch INTEGER NOT NULL REFERENCES patches(id), tag TEXT NOT NULL, PRIMARY KEY(patch, tag)) WITHOUT ROWID;
CREATE VIRTUAL TABLE patch_names USING fts5(name, content='patches', content_rowid='id', tokenize='trigram');
INSERT INTO banks(id, kind, name) VALUES(1, 1, 'Unit');
INSERT INTO patches(id, record, record_hash, fingerprint, name, config, favourite) VALUES(1, ?1, 11, ?2, 'Old-04', 3, 1);
INSERT INTO patches(id, record, record_hash, fingerprint, name, config) VALUES(2, ?3, 12, ?4, 'Old-05', 4);
INSERT INTO slots VALUES(1, 4, 1), (1, 5, 2);
INSERT INTO patch_names(rowid, name) SELECT id, name FROM patches;
)sql";

// Builds a database of the earlier schema by hand, lets Open upgrade it, then checks that patch
// ids, favourites, names and records came through. Its record_hash values are just 11 and 12, so
// finding the old records again cannot depend on that column holding real hashes.
TEST_F(CollectionDatabase, ACollectionOfTheEarlierSchemaIsBroughtUpToDate) {
    const PatchBankData bank = SoundBank(3, "Old");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("c.sqlite", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        const char* sql = kSchemaVersion0;
        // The statements one by one, the two records bound where they go.
        while (*sql) {
            sqlite3_stmt* s = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, &sql), SQLITE_OK) << sqlite3_errmsg(db);
            // After the last statement only white space is left: prepare gives no statement but
            // moves sql to the end, and the loop stops.
            if (!s) continue;
            // All four binds run for each statement. Where a statement has no such parameter, the
            // bind returns an error that is ignored and has no effect; the two patch inserts pick
            // up the values meant for them.
            sqlite3_bind_blob(s, 1, &bank[4], sizeof bank[4], SQLITE_STATIC);
            sqlite3_bind_int64(s, 2, static_cast<std::int64_t>(SoundFingerprint(bank[4])));
            sqlite3_bind_blob(s, 3, &bank[5], sizeof bank[5], SQLITE_STATIC);
            sqlite3_bind_int64(s, 4, static_cast<std::int64_t>(SoundFingerprint(bank[5])));
            EXPECT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db);
            sqlite3_finalize(s);
        }
        // The hand-made connection is closed before Open, so the upgrade finds no other user of
        // the file.
        sqlite3_close(db);
    }
    std::unique_ptr<Collection> c;
    std::string notice;
    ASSERT_TRUE(Collection::Open("c.sqlite", c, notice).Ok());
    // An empty notice means the old file was upgraded in place and not moved aside as unreadable.
    EXPECT_EQ(notice, "");
    ASSERT_TRUE(c->Execute("PRAGMA integrity_check").Ok());
    // The names are found again, and the same records stored anew are the
    // patches already held; a new one is stored beside them.
    NewBank again = Snapshot(SoundBank(4, "New"));
    // Slots 4 and 5 now hold the very records of the old bank, names included, while the other 98
    // are new sounds.
    again.records[4].second = bank[4];
    again.records[5].second = bank[5];
    ASSERT_TRUE(c->AddBanks({again}).Ok());
    const auto old = c->FindPatches({.text = "OLD-0"}, 0, 10);
    // Two patches in two banks make four rows, by bank and then slot: patches 1 and 2 from the old
    // bank, then the same two from the new one. Different ids in the last two would mean the
    // records had been stored twice.
    ASSERT_EQ(old.size(), 4u);
    EXPECT_EQ(old[0].patch, 1);
    EXPECT_EQ(old[1].patch, 2);
    EXPECT_EQ(old[2].patch, 1);
    EXPECT_EQ(old[3].patch, 2);
    EXPECT_TRUE(old[0].favourite);
    // sameSound counts banks: the sound of Old-04 is in the old bank and in the new one.
    EXPECT_EQ(old[0].sameSound, 2);
    EXPECT_EQ(c->FindPatches({.text = "new-07"}, 0, 10).size(), 1u);
    // The count is of slots, not of distinct patches: 2 in the old bank and 100 in the new one.
    EXPECT_EQ(c->CountPatches({}), 102);
    EXPECT_EQ(c->Record(2)->QuadConfig, bank[5].QuadConfig);
}

}  // namespace
