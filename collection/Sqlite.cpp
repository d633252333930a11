/*
 * Wraps a prepared statement in an owner that can be moved but not copied, and turns failed calls
 * into a Result. A caller binds, steps, reads columns while a row is current, then resets; Run
 * does the step and the reset together.
 */
#include "collection/Sqlite.h"

#include <utility>

namespace tw::collection {

// Call it before anything else uses db, as the message is that of the connection's latest call.
Result SqliteFailure(sqlite3* db, int code, const char* step) {
    Result r{step, code, 0};
    r.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return r;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // The statement held before passes to other and is finalized when other is destroyed.
    std::swap(stmt_, other.stmt_);
    return *this;
}

Statement& Statement::Bind(int n, std::int64_t value) {
    sqlite3_bind_int64(stmt_, n, value);
    return *this;
}

Statement& Statement::Bind(int n, const std::string& text) {
    sqlite3_bind_text(stmt_, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int n, const void* blob, int bytes) {
    sqlite3_bind_blob(stmt_, n, blob, bytes, SQLITE_STATIC);
    return *this;
}

int Statement::Step() { return sqlite3_step(stmt_); }

int Statement::Run() {
    const int rc = Step();
    Reset();
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

void Statement::Reset() {
    // sqlite3_reset keeps the bindings; clearing them makes a parameter left unbound next time
    // NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

const void* Statement::Blob(int column) const { return sqlite3_column_blob(stmt_, column); }

int Statement::Bytes(int column) const { return sqlite3_column_bytes(stmt_, column); }

}  // namespace tw::collection
