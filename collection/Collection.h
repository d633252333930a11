#pragma once
// The collection: every bank the user owns (files imported, snapshots of the
// unit, banks saved) in one SQLite database, each bank with its slots, and
// the patches they hold: the record, its name, its configuration and its
// sound fingerprint. A record is stored once however many slots hold it;
// one sound under several names is several patches of one fingerprint, so
// that every name is kept. Each Collection is one connection, used by one
// thread; several, in one program or in two, share the file (WAL, and a
// busy timeout while another writes).
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Result.h"
#include "patch/PatchRecord.h"

namespace tw::collection {

// $XDG_DATA_HOME/tonewright/collection.sqlite when that is an absolute path,
// otherwise ~/.local/share/tonewright/collection.sqlite.
std::filesystem::path DefaultCollectionPath();

enum class BankKind { File, Unit, Saved };
const char* KindName(BankKind kind);  // "file", "unit", "saved"

using Slots = std::vector<std::pair<int, PatchRecord>>;

struct NewBank {
    BankKind kind = BankKind::File;
    std::string name;  // as the collection shows it
    std::string path;  // a file's absolute path, else empty
    int part = 0;      // which bank of its file
    std::uint64_t fileHash = 0;
    int version = 1;   // of its file: 1, then one more for each change
    Slots records;
};

struct BankInfo {
    std::int64_t id = 0;
    BankKind kind = BankKind::File;
    std::string name, path, folder, date;  // date: UTC, "2027-01-02 04:33:10"
    int part = 0;
    int version = 1;
    int slotCount = 0;
};

struct PatchFilter {
    std::string text{};   // part of the name, any letter case
    int config = -1;      // a configuration, or any
    std::int64_t bank = 0;  // a bank, or any
    bool favourites = false;
    std::string tag{};    // a tag, or any
    // Only the sounds held in more than one slot, each sound's places together.
    bool duplicates = false;
};

// One slot of one bank, as the collection lists it.
struct PatchRow {
    std::int64_t patch = 0;
    std::int64_t bank = 0;
    int slot = 0;
    std::string name;
    int config = 0;
    std::string bankName, date;
    int sameSound = 0;  // the banks that hold this sound, this one included
    bool favourite = false;
};

// A sound held in more than one slot: its names and its places.
struct SoundPlace {
    std::int64_t patch, bank;
    std::string name, bankName;
    int slot;
};
struct SoundGroup {
    std::uint64_t fingerprint;
    std::vector<SoundPlace> places;  // by bank, then slot
};

class Collection {
public:
    // Opens path, made with its folder when missing. A file that is no
    // database SQLite can read is moved aside ("collection.sqlite.unreadable-
    // 20270102-043310") and a new collection started; notice says so.
    static Result Open(const std::filesystem::path& path, std::unique_ptr<Collection>& collection,
                       std::string& notice);
    ~Collection();
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // The newest version of a file already imported, if any.
    struct FileVersion {
        std::uint64_t hash;
        int version;
    };
    std::optional<FileVersion> LatestVersion(const std::string& path);

    // Adds the banks: all of them or, on a failure (a full disk: code
    // SQLITE_FULL), none. Sets ids to the new banks' ids. Alone they are a
    // transaction of their own; between Begin and Commit, a part of that one,
    // and a failure undoes the whole transaction.
    Result AddBanks(const std::vector<NewBank>& banks, std::vector<std::int64_t>* ids = nullptr);
    // One transaction for many AddBanks, as an import stores its files: one
    // commit instead of one a file, since each commit writes again every
    // page its rows touched. Until Commit a kill loses them.
    Result Begin();
    Result Commit();
    bool InTransaction() const;

    std::vector<BankInfo> Banks();
    std::optional<BankInfo> Bank(std::int64_t id);
    // The newest snapshot of the unit.
    std::optional<BankInfo> LatestSnapshot();
    Slots BankSlots(std::int64_t bank);
    std::optional<PatchRecord> Record(std::int64_t patch);

    std::int64_t CountPatches(const PatchFilter& filter);
    // The rows filter lets through, by bank and slot, from offset on.
    std::vector<PatchRow> FindPatches(const PatchFilter& filter, std::int64_t offset, int limit);
    // The rows that follow row in that order: a page further down costs
    // what the first page does, where an offset is counted from the first.
    std::vector<PatchRow> FindPatchesAfter(const PatchFilter& filter, const PatchRow& row, int limit);
    // Every name the sound of patch is known by, in order of first import.
    std::vector<std::string> Aliases(std::int64_t patch);
    std::vector<SoundGroup> Duplicates();

    Result SetFavourite(std::int64_t patch, bool favourite);
    Result AddTag(std::int64_t patch, const std::string& tag);
    std::vector<std::string> Tags(std::int64_t patch);
    // Every tag some patch has, in order.
    std::vector<std::string> AllTags();

    // For tests and tools: runs sql as it stands.
    Result Execute(const char* sql);

private:
    Collection(sqlite3* db, std::filesystem::path path);
    Result Prepare();
    Result Insert(const NewBank& bank, std::int64_t& id);
    void Rollback();
    std::vector<PatchRow> Rows(const PatchFilter& filter, std::int64_t offset, const PatchRow* after, int limit);

    sqlite3* db_;
    std::filesystem::path path_;
    struct Statements;
    std::unique_ptr<Statements> st_;
    // The first patch of this transaction, 0 if none: names go into the
    // name index at the commit, all in one statement, as the index takes
    // them best.
    std::int64_t unindexed_ = 0;
};

}  // namespace tw::collection
