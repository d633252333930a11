/*
 * Keeps banks of patch records in an SQLite database and answers searches over them. A bank is a
 * row with numbered slots, each pointing to a patch, and identical records share one patch row.
 * Open creates or migrates the database and prepares the statements for writing, which must be
 * done before a Collection is used. AddBanks writes in a transaction of its own, or joins one the
 * caller opened with Begin; the names of new patches enter the search index only at Commit. The
 * searches build their SQL from a PatchFilter, whose text and bound values must agree.
 */
#include "collection/Collection.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "collection/Fingerprint.h"
#include "collection/Sqlite.h"

namespace fs = std::filesystem;

namespace tw::collection {

namespace {

// Run at every opening, hence IF NOT EXISTS throughout: tables that exist stay as they are, even
// in an older shape, which Migrate then deals with. Deleting a bank takes its slots along, but its
// patches and their tags stay.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS banks(
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,          -- BankKind
    name TEXT NOT NULL,
    path TEXT NOT NULL DEFAULT '',  -- a file's absolute path
    folder TEXT NOT NULL DEFAULT '',
    part INTEGER NOT NULL DEFAULT 0,
    file_hash INTEGER NOT NULL DEFAULT 0,
    version INTEGER NOT NULL DEFAULT 1,
    date TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now')));
CREATE INDEX IF NOT EXISTS banks_path ON banks(path, version);
-- A record stored once is found again through its fingerprint.
CREATE TABLE IF NOT EXISTS patches(
    id INTEGER PRIMARY KEY,
    record BLOB NOT NULL,           -- the 208-byte record
    fingerprint INTEGER NOT NULL,   -- the image without its name
    name TEXT NOT NULL,
    config INTEGER NOT NULL,
    favourite INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS patches_fingerprint ON patches(fingerprint);
CREATE TABLE IF NOT EXISTS slots(
    bank INTEGER NOT NULL REFERENCES banks(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    patch INTEGER NOT NULL REFERENCES patches(id),
    PRIMARY KEY(bank, slot)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS slots_patch ON slots(patch);
CREATE TABLE IF NOT EXISTS tags(
    patch INTEGER NOT NULL REFERENCES patches(id),
    tag TEXT NOT NULL,
    PRIMARY KEY(patch, tag)) WITHOUT ROWID;
)sql";

// Any part of a name, in any letter case. It keeps no sizes of the names
// (nothing ranks the rows by them): it takes them in a third of the time.
constexpr const char* kNameIndex =
    "CREATE VIRTUAL TABLE IF NOT EXISTS patch_names USING fts5(name, content='patches', content_rowid='id',"
    " tokenize='trigram', columnsize=0)";

// The schema's version (user_version). Version 0 had a hash of the whole
// record, with its index, to find a record again, and kept the names' sizes.
constexpr int kSchemaVersion = 1;
// The index goes before the column, since SQLite refuses to drop a column that is indexed. The
// names table can be dropped without IF EXISTS because Setup has just made sure of it.
constexpr const char* kFromVersion0 = R"sql(
DROP INDEX IF EXISTS patches_record;
ALTER TABLE patches DROP COLUMN record_hash;
DROP TABLE patch_names;
)sql";

bool HasColumn(sqlite3* db, const char* table, const char* column) {
    Statement s(db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    return s.Bind(1, std::string(table)).Bind(2, std::string(column)).Step() == SQLITE_ROW;
}

// A collection made by an earlier version is brought up to this one.
int Migrate(sqlite3* db) {
    // A newer version than this one's is left alone too.
    if (Statement version(db, "PRAGMA user_version"); version.Step() == SQLITE_ROW && version.Int(0) >= kSchemaVersion)
        return SQLITE_OK;
    // Takes the write lock before looking at the columns. If another process migrated while this
    // one waited, the column is gone and only the version number is written again.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // A brand-new database also has user_version 0, but its patches table never had this column,
    // so it skips the conversion and just gets its number.
    if (rc == SQLITE_OK && HasColumn(db, "patches", "record_hash")) {
        rc = sqlite3_exec(db, kFromVersion0, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kNameIndex, nullptr, nullptr, nullptr);
        // The index is declared over the patches table's content, so 'rebuild' fills the new one
        // from the names stored there.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "INSERT INTO patch_names(patch_names) VALUES('rebuild')", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), nullptr, nullptr,
                          nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Some errors make SQLite roll back by itself; a ROLLBACK is sent only while the transaction
    // is still open.
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// The present time in UTC, for a file name: 8 digits, a hyphen and 6 digits, without colons or
// spaces.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// SQLite reads a file's header lazily: the first statement tells.
int Setup(sqlite3* db) {
    // First of all, so that the statements below also wait up to 10 seconds for another
    // connection's lock instead of failing at once.
    sqlite3_busy_timeout(db, 10000);
    // A new collection gets pages of 16 KiB (one made before keeps its
    // own): a sixth less work to import, fewer levels of every tree.
    int rc = sqlite3_exec(db, "PRAGMA page_size=16384; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Both settings belong to the connection, not to the file, so they are made at each opening.
    // Without foreign_keys the ON DELETE CASCADE of slots would do nothing. With WAL, NORMAL may
    // lose the last commits at a power cut but keeps the database consistent.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kNameIndex, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = Migrate(db);
    return rc;
}

// Only these two say that the file itself is bad. A lock, a missing permission or a full disk must
// not make Open move a good collection away.
bool Unreadable(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

// "%lead%" with the pattern's own % and _ taken as they are.
std::string LikePattern(const std::string& text) {
    // The backslash is the escape character FilterSql names in its ESCAPE clause, so it is escaped
    // as well. The text 5% becomes %5\%%, which finds names containing "5%".
    std::string p = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') p += '\\';
        p += c;
    }
    return p + "%";
}

// A phrase of the trigram index: the text in double quotes, its own doubled.
std::string Phrase(const std::string& text) {
    // Inside the quotes FTS5 takes words such as AND and signs such as * as plain text. The text
    // a"b becomes "a""b".
    std::string p = "\"";
    for (char c : text) {
        if (c == '"') p += '"';
        p += c;
    }
    return p + "\"";
}

// The trigram index finds three characters or more; shorter text is
// looked for in every name.
std::string FilterSql(const PatchFilter& f) {
    // The 1 is a condition that always holds, so each part can simply add its own AND. The query
    // in front must call slots s and patches p. The parameters have fixed numbers, ?1 to ?4, so
    // leaving out a part does not shift the others; a query's own parameters start at ?5.
    std::string where = " WHERE 1";
    if (f.text.size() >= 3)
        where += " AND p.id IN (SELECT rowid FROM patch_names WHERE patch_names MATCH ?1)";
    else if (!f.text.empty())
        where += " AND p.name LIKE ?1 ESCAPE '\\'";
    // A negative config, like a bank of 0 or less, means no restriction.
    if (f.config >= 0) where += " AND p.config = ?2";
    if (f.bank > 0) where += " AND s.bank = ?3";
    if (f.favourites) where += " AND p.favourite = 1";
    if (!f.tag.empty()) where += " AND EXISTS (SELECT 1 FROM tags t WHERE t.patch = p.id AND t.tag = ?4)";
    // Counts slots, not patch rows: one patch held in two slots is a duplicate, and so are two
    // patches that differ only in name. The count covers the whole collection whatever the other
    // filters say, so with a bank chosen a row may appear whose twin lies in another bank.
    if (f.duplicates)
        where += " AND p.fingerprint IN (SELECT p3.fingerprint FROM slots s3 JOIN patches p3 ON p3.id = s3.patch"
                 " GROUP BY p3.fingerprint HAVING count(*) > 1)";
    return where;
}

// Must test the same conditions as FilterSql: each value bound here belongs to a parameter that is
// in the text only under that condition. Change the two together.
void BindFilter(Statement& s, const PatchFilter& f) {
    if (f.text.size() >= 3)
        s.Bind(1, Phrase(f.text));
    else if (!f.text.empty())
        s.Bind(1, LikePattern(f.text));
    if (f.config >= 0) s.Bind(2, std::int64_t{f.config});
    if (f.bank > 0) s.Bind(3, f.bank);
    if (!f.tag.empty()) s.Bind(4, f.tag);
}

// Runs a statement and turns its SQLite code into a Result, naming the step for the message.
Result Run(sqlite3* db, Statement& statement, const char* step) {
    const int rc = statement.Run();
    return rc == SQLITE_OK ? Result{} : SqliteFailure(db, rc, step);
}

// Ends after the FROM clause, so that callers add their own WHERE and ORDER BY. The last column
// counts the bank's filled slots.
constexpr const char* kBankColumns =
    "SELECT b.id, b.kind, b.name, b.path, b.folder, b.date, b.part, b.version,"
    " (SELECT count(*) FROM slots s WHERE s.bank = b.id) FROM banks b";

// Reads the columns of kBankColumns by position, so a column added or moved there has to be
// followed here.
BankInfo BankAt(const Statement& s) {
    return {s.Int(0), static_cast<BankKind>(s.Int(1)), s.Text(2), s.Text(3), s.Text(4), s.Text(5),
            static_cast<int>(s.Int(6)), static_cast<int>(s.Int(7)), static_cast<int>(s.Int(8))};
}

}  // namespace

// The statements an import runs again and again, compiled once by Prepare. The searches compile
// theirs at each call, since their text varies or they run seldom.
struct Collection::Statements {
    Statement begin, commit, rollback, latest, addBank, findPatch, addPatch, addNames, addSlot;
};

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the usual place under HOME is
// taken. With /data it gives /data/tonewright/collection.sqlite. Nothing is created here; Open
// makes the folders.
fs::path DefaultCollectionPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (data && fs::path(data).is_absolute()) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home ? home : "") / ".local" / "share";
    }
    return base / "tonewright" / "collection.sqlite";
}

// The return after the switch is for a number outside the enum, which BankAt can produce as it
// casts whatever the database holds.
const char* KindName(BankKind kind) {
    switch (kind) {
        case BankKind::File: return "file";
        case BankKind::Unit: return "unit";
        case BankKind::Saved: return "saved";
    }
    return "file";
}

// Tries at most twice: when the first attempt finds the file unreadable, it is renamed and the
// second starts an empty collection in its place. The notice is then set for the user, and is
// empty in every other case.
Result Collection::Open(const fs::path& path, std::unique_ptr<Collection>& collection, std::string& notice) {
    notice.clear();
    std::error_code ignored;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
    for (int attempt = 0;; ++attempt) {
        sqlite3* db = nullptr;
        // SQLite usually gives a handle even when opening fails, so the failure path closes it
        // too, after SqliteFailure has had the use of it.
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) rc = Setup(db);
        if (rc == SQLITE_OK) {
            // From here the Collection owns the connection and closes it, also when Prepare fails.
            // In that case the pointer is set although the result is a failure, so the caller has
            // to look at the result.
            collection.reset(new Collection(db, path));
            return collection->Prepare();
        }
        Result failure = SqliteFailure(db, rc, "opening the collection");
        sqlite3_close(db);
        if (!Unreadable(rc) || attempt > 0) return failure;
        // Kept for whoever can mend it; the user goes on with a new one.
        const fs::path aside = path.string() + ".unreadable-" + Stamp();
        fs::rename(path, aside, ignored);
        // Despite its name the error counts here: if the file could not be moved, a second attempt
        // would meet the same file again, so the first failure is returned.
        if (ignored) return failure;
        // These belong to the file just moved; the new database at the same path must not take
        // them for its own.
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(path.string() + suffix, ignored);
        notice = "The collection " + path.string() + " could not be read (" + failure.reason + "): it was moved to " +
                 aside.string() + " and a new collection started.";
    }
}

// Only takes over the handle; what can fail is left to Prepare, as a constructor has no Result to
// return.
Collection::Collection(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

Collection::~Collection() {
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    st_.reset();
    sqlite3_close(db_);
}

// Needs the tables to exist already, as SQLite checks them when it compiles a statement; Open
// therefore calls it after Setup.
Result Collection::Prepare() {
    st_ = std::make_unique<Statements>();
    Statements& s = *st_;
    s.begin = Statement(db_, "BEGIN IMMEDIATE");
    s.commit = Statement(db_, "COMMIT");
    s.rollback = Statement(db_, "ROLLBACK");
    s.latest = Statement(db_, "SELECT file_hash, version FROM banks WHERE path = ?1 ORDER BY version DESC LIMIT 1");
    s.addBank = Statement(db_,
                          "INSERT INTO banks(kind, name, path, folder, part, file_hash, version)"
                          " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // The fingerprint, which is indexed, narrows the search and the comparison of the whole record
    // decides. Records that differ only in name share a fingerprint and still get rows of their
    // own.
    s.findPatch = Statement(db_, "SELECT id FROM patches WHERE fingerprint = ?1 AND record = ?2");
    s.addPatch = Statement(db_, "INSERT INTO patches(record, fingerprint, name, config) VALUES(?1, ?2, ?3, ?4)");
    // Indexes all patches from a given id on in one statement, instead of one at a time as they
    // are stored.
    s.addNames = Statement(db_, "INSERT INTO patch_names(rowid, name) SELECT id, name FROM patches WHERE id >= ?1");
    s.addSlot = Statement(db_, "INSERT INTO slots(bank, slot, patch) VALUES(?1, ?2, ?3)");
    for (const Statement* st : {&s.begin, &s.commit, &s.rollback, &s.latest, &s.addBank, &s.findPatch, &s.addPatch,
                                &s.addNames, &s.addSlot})
        if (!st->Prepared()) return SqliteFailure(db_, sqlite3_errcode(db_), "opening the collection");
    return {};
}

// The newest stored version of the file at this path, or nothing if it was never stored. The
// caller can compare the hash to tell whether the file has changed.
std::optional<Collection::FileVersion> Collection::LatestVersion(const std::string& path) {
    Statement& s = st_->latest;
    s.Bind(1, path);
    std::optional<FileVersion> found;
    if (s.Step() == SQLITE_ROW) found = FileVersion{static_cast<std::uint64_t>(s.Int(0)), static_cast<int>(s.Int(1))};
    // Ends the read at once: a statement left on its row would keep a read transaction open.
    s.Reset();
    return found;
}

// Stores one bank with its slots. It must run inside a transaction, since a failure halfway leaves
// the rows written so far for the caller to roll back.
Result Collection::Insert(const NewBank& bank, std::int64_t& id) {
    Statements& s = *st_;
    // "/a/b/c.syx" gives "/a/b"; a bank that came from no file has neither path nor folder.
    const std::string folder = bank.path.empty() ? "" : fs::path(bank.path).parent_path().string();
    int rc = s.addBank.Bind(1, std::int64_t{static_cast<int>(bank.kind)})
                 .Bind(2, bank.name)
                 .Bind(3, bank.path)
                 .Bind(4, folder)
                 .Bind(5, std::int64_t{bank.part})
                 .Bind(6, static_cast<std::int64_t>(bank.fileHash))
                 .Bind(7, std::int64_t{bank.version})
                 .Run();
    if (rc != SQLITE_OK) return SqliteFailure(db_, rc, "storing a bank in the collection");
    // Read before the loop below, where each insert into patches changes the last row id.
    id = sqlite3_last_insert_rowid(db_);
    for (const auto& [slot, record] : bank.records) {
        const auto fingerprint = static_cast<std::int64_t>(SoundFingerprint(record));
        s.findPatch.Bind(1, fingerprint).Bind(2, &record, sizeof record);
        // 0 means not found: the ids SQLite hands out here start at 1.
        std::int64_t patch = 0;
        rc = s.findPatch.Step();
        if (rc == SQLITE_ROW) patch = s.findPatch.Int(0);
        s.findPatch.Reset();
        // SQLITE_DONE only says that there is no such record yet; any code other than these two is
        // an error.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqliteFailure(db_, rc, "storing a patch in the collection");
        if (patch == 0) {
            const std::string name = NameText(record);
            rc = s.addPatch.Bind(1, &record, sizeof record)
                     .Bind(2, fingerprint)
                     .Bind(3, name)
                     .Bind(4, std::int64_t{record.QuadConfig})
                     .Run();
            if (rc != SQLITE_OK) return SqliteFailure(db_, rc, "storing a patch in the collection");
            patch = sqlite3_last_insert_rowid(db_);
            // Remembers just the first new id. New patches get rising ids, so this one marks where
            // the names not yet indexed begin: if 501 is the first and 502 and 503 follow, Commit
            // indexes everything from 501 on.
            if (unindexed_ == 0) unindexed_ = patch;
        }
        // Bank and slot are the primary key, so a bank that names the same slot twice fails here.
        rc = s.addSlot.Bind(1, id).Bind(2, std::int64_t{slot}).Bind(3, patch).Run();
        if (rc != SQLITE_OK) return SqliteFailure(db_, rc, "storing a patch in the collection");
    }
    return {};
}

// SQLite turns autocommit off between BEGIN and the end of the transaction, also when it rolls
// back by itself, so this is surer than a flag of our own.
bool Collection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

// Opens a transaction that several AddBanks calls can share; the caller ends it with Commit or
// Rollback.
Result Collection::Begin() {
    unindexed_ = 0;
    return Run(db_, st_->begin, "storing a bank in the collection");
}

Result Collection::Commit() {
    // Taken and cleared in one step, so no way out of this function leaves an old id behind for
    // the next transaction.
    const std::int64_t unindexed = std::exchange(unindexed_, 0);
    // Also the case after a failed AddBanks has rolled back: this then succeeds with nothing to
    // do, so the caller must go by the result of AddBanks.
    if (!InTransaction()) return {};
    Result result;
    // Inside the same transaction, so that patches and name index are stored together or not at
    // all. Until then a text search of three characters or more does not find the new names.
    if (unindexed > 0) result = Run(db_, st_->addNames.Bind(1, unindexed), "storing a patch in the collection");
    if (result.Ok()) result = Run(db_, st_->commit, "storing a bank in the collection");
    if (!result.Ok()) Rollback();
    return result;
}

// May be called at any time; without an open transaction it only forgets the id of the first
// unindexed patch.
void Collection::Rollback() {
    unindexed_ = 0;
    if (InTransaction()) st_->rollback.Run();
}

// Stores all the banks or none. In a transaction of the caller's it does not commit, but a failure
// still rolls back the whole of it, including the banks of earlier calls. The ids are handed over
// only on success; inside the caller's transaction they hold only once that is committed.
Result Collection::AddBanks(const std::vector<NewBank>& banks, std::vector<std::int64_t>* ids) {
    const bool alone = !InTransaction();
    if (alone)
        if (Result r = Begin(); !r.Ok()) return r;
    std::vector<std::int64_t> added;
    Result result;
    for (const NewBank& bank : banks) {
        std::int64_t id = 0;
        result = Insert(bank, id);
        if (!result.Ok()) break;
        added.push_back(id);
    }
    // Commit rolls back by itself when it fails; the Rollback below then finds no transaction and
    // does no harm.
    if (result.Ok() && alone) result = Commit();
    if (!result.Ok()) {
        Rollback();
        return result;
    }
    if (ids) *ids = std::move(added);
    return result;
}

// Versions of one file stand next to each other, oldest first; the id settles what is left equal.
std::vector<BankInfo> Collection::Banks() {
    Statement s(db_, std::string(kBankColumns) + " ORDER BY b.kind, b.folder, b.name, b.version, b.id");
    std::vector<BankInfo> banks;
    while (s.Step() == SQLITE_ROW) banks.push_back(BankAt(s));
    return banks;
}

std::optional<BankInfo> Collection::Bank(std::int64_t id) {
    Statement s(db_, std::string(kBankColumns) + " WHERE b.id = ?1");
    s.Bind(1, id);
    if (s.Step() == SQLITE_ROW) return BankAt(s);
    return std::nullopt;
}

// The unit's bank stored last: ids rise with each insert, so the highest is the newest, without
// relying on the dates, which count whole seconds.
std::optional<BankInfo> Collection::LatestSnapshot() {
    Statement s(db_, std::string(kBankColumns) + " WHERE b.kind = ?1 ORDER BY b.id DESC LIMIT 1");
    s.Bind(1, std::int64_t{static_cast<int>(BankKind::Unit)});
    if (s.Step() == SQLITE_ROW) return BankAt(s);
    return std::nullopt;
}

// Gives only the filled slots, in slot order. An unknown bank gives an empty list.
Slots Collection::BankSlots(std::int64_t bank) {
    Statement s(db_, "SELECT s.slot, p.record FROM slots s JOIN patches p ON p.id = s.patch WHERE s.bank = ?1"
                     " ORDER BY s.slot");
    s.Bind(1, bank);
    Slots slots;
    while (s.Step() == SQLITE_ROW) {
        PatchRecord record{};
        // A blob of another length is not copied: the slot stays in the list with a zeroed record,
        // so the others keep their places.
        if (s.Bytes(1) == sizeof record) std::memcpy(&record, s.Blob(1), sizeof record);
        slots.emplace_back(static_cast<int>(s.Int(0)), record);
    }
    return slots;
}

std::optional<PatchRecord> Collection::Record(std::int64_t patch) {
    Statement s(db_, "SELECT record FROM patches WHERE id = ?1");
    s.Bind(1, patch);
    // Here a wrong length counts as no record, unlike in BankSlots, where the slot has to be kept.
    if (s.Step() != SQLITE_ROW || s.Bytes(0) != kPatchRecordSize) return std::nullopt;
    PatchRecord record;
    std::memcpy(&record, s.Blob(0), sizeof record);
    return record;
}

// Counts slots, as the searches list them: a patch held in three banks counts three times. With
// the same filter it is the number of rows that paging through FindPatches gives.
std::int64_t Collection::CountPatches(const PatchFilter& filter) {
    Statement s(db_, "SELECT count(*) FROM slots s JOIN patches p ON p.id = s.patch" + FilterSql(filter));
    BindFilter(s, filter);
    return s.Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// Pages by number. SQLite still steps over the skipped rows, so a far page costs more than a near
// one.
std::vector<PatchRow> Collection::FindPatches(const PatchFilter& filter, std::int64_t offset, int limit) {
    return Rows(filter, offset, nullptr, limit);
}

// Goes on after a row already shown, without stepping over those before it; the filter must be the
// one that row was found with.
std::vector<PatchRow> Collection::FindPatchesAfter(const PatchFilter& filter, const PatchRow& row, int limit) {
    return Rows(filter, 0, &row, limit);
}

// The one query behind both ways of paging: either offset counts, or after is set and offset is 0.
std::vector<PatchRow> Collection::Rows(const PatchFilter& filter, std::int64_t offset, const PatchRow* after,
                                       int limit) {
    std::string where = FilterSql(filter);
    // The columns compared must be those of ORDER BY, in the same order, or rows would be skipped
    // or repeated. They compare as a tuple: after bank 4, slot 99 comes bank 5, slot 0. Among
    // duplicates the fingerprint leads; a PatchRow does not carry it, so it is looked up from the
    // patch id.
    if (after)
        where += filter.duplicates
                     ? " AND (p.fingerprint, s.bank, s.slot) > ((SELECT fingerprint FROM patches WHERE id = ?9), ?7, ?8)"
                     : " AND (s.bank, s.slot) > (?7, ?8)";
    // The inner count is the number of different banks that hold this sound under any name; two
    // slots of one bank count once.
    Statement s(db_,
                "SELECT p.id, s.bank, s.slot, p.name, p.config, b.name, b.date, p.favourite,"
                " (SELECT count(DISTINCT s2.bank) FROM patches p2 JOIN slots s2 ON s2.patch = p2.id"
                "  WHERE p2.fingerprint = p.fingerprint)"
                " FROM slots s JOIN patches p ON p.id = s.patch JOIN banks b ON b.id = s.bank" +
                    where + (filter.duplicates ? " ORDER BY p.fingerprint, s.bank, s.slot" : " ORDER BY s.bank, s.slot") +
                    " LIMIT ?5 OFFSET ?6");
    BindFilter(s, filter);
    // Parameters 1 to 4 are the filter's. SQLite takes a negative limit as no limit.
    s.Bind(5, std::int64_t{limit}).Bind(6, offset);
    if (after) {
        s.Bind(7, after->bank).Bind(8, std::int64_t{after->slot});
        if (filter.duplicates) s.Bind(9, after->patch);
    }
    std::vector<PatchRow> rows;
    // Filled by position: the bank count, column 8, comes before the favourite mark, column 7.
    while (s.Step() == SQLITE_ROW)
        rows.push_back({s.Int(0), s.Int(1), static_cast<int>(s.Int(2)), s.Text(3), static_cast<int>(s.Int(4)),
                        s.Text(5), s.Text(6), static_cast<int>(s.Int(8)), s.Int(7) != 0});
    return rows;
}

// All the names this sound is stored under, the patch's own included, each once and in the order
// they were first stored.
std::vector<std::string> Collection::Aliases(std::int64_t patch) {
    Statement s(db_,
                "SELECT name FROM patches WHERE fingerprint = (SELECT fingerprint FROM patches WHERE id = ?1)"
                " GROUP BY name ORDER BY min(id)");
    s.Bind(1, patch);
    std::vector<std::string> names;
    while (s.Step() == SQLITE_ROW) names.push_back(s.Text(0));
    return names;
}

// Groups the places of each sound that fills more than one slot, whether through one patch or
// through several with different names.
std::vector<SoundGroup> Collection::Duplicates() {
    Statement s(db_,
                "WITH held AS (SELECT p.fingerprint FROM slots s JOIN patches p ON p.id = s.patch"
                "  GROUP BY p.fingerprint HAVING count(*) > 1)"
                " SELECT p.fingerprint, p.id, s.bank, p.name, b.name, s.slot FROM held h"
                " JOIN patches p ON p.fingerprint = h.fingerprint JOIN slots s ON s.patch = p.id"
                " JOIN banks b ON b.id = s.bank ORDER BY p.fingerprint, s.bank, s.slot");
    std::vector<SoundGroup> groups;
    while (s.Step() == SQLITE_ROW) {
        const auto fingerprint = static_cast<std::uint64_t>(s.Int(0));
        // The rows come sorted by fingerprint, so a sound's places follow one another and a new
        // value starts the next group.
        if (groups.empty() || groups.back().fingerprint != fingerprint) groups.push_back({fingerprint, {}});
        groups.back().places.push_back({s.Int(1), s.Int(2), s.Text(3), s.Text(4), static_cast<int>(s.Int(5))});
    }
    return groups;
}

// The mark belongs to the patch row: it shows in every slot that holds this very record, but not
// on the same sound under another name. An unknown id changes nothing and still succeeds.
Result Collection::SetFavourite(std::int64_t patch, bool favourite) {
    Statement s(db_, "UPDATE patches SET favourite = ?2 WHERE id = ?1");
    const int rc = s.Bind(1, patch).Bind(2, std::int64_t{favourite ? 1 : 0}).Run();
    return rc == SQLITE_OK ? Result{} : SqliteFailure(db_, rc, "marking a favourite");
}

// A tag the patch already has is no error. IGNORE does not cover foreign keys, though, so an
// unknown patch fails.
Result Collection::AddTag(std::int64_t patch, const std::string& tag) {
    Statement s(db_, "INSERT OR IGNORE INTO tags(patch, tag) VALUES(?1, ?2)");
    const int rc = s.Bind(1, patch).Bind(2, tag).Run();
    return rc == SQLITE_OK ? Result{} : SqliteFailure(db_, rc, "tagging a patch");
}

std::vector<std::string> Collection::Tags(std::int64_t patch) {
    Statement s(db_, "SELECT tag FROM tags WHERE patch = ?1 ORDER BY tag");
    s.Bind(1, patch);
    std::vector<std::string> tags;
    while (s.Step() == SQLITE_ROW) tags.push_back(s.Text(0));
    return tags;
}

// Each tag once, however many patches carry it.
std::vector<std::string> Collection::AllTags() {
    Statement s(db_, "SELECT DISTINCT tag FROM tags ORDER BY tag");
    std::vector<std::string> tags;
    while (s.Step() == SQLITE_ROW) tags.push_back(s.Text(0));
    return tags;
}

// Takes several statements separated by semicolons and stops at the first that fails; rows they
// return are dropped.
Result Collection::Execute(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Result{} : SqliteFailure(db_, rc, "running a statement");
}

}  // namespace tw::collection
