#pragma once
// The little of SQLite's C interface the collection uses, owned: a
// connection and its prepared statements, each finalized with its owner.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace tw::collection {

// A failed SQLite call as the error report shows it: the step, SQLite's
// result code and its message.
Result SqliteFailure(sqlite3* db, int code, const char* step);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return stmt_ != nullptr; }
    // Parameters count from 1, as SQLite counts them.
    Statement& Bind(int n, std::int64_t value);
    Statement& Bind(int n, const std::string& text);
    // Not copied: the bytes stay as they are until the statement is reset.
    Statement& Bind(int n, const void* blob, int bytes);
    // SQLITE_ROW, SQLITE_DONE or the failure's code.
    int Step();
    // Steps once; SQLITE_DONE and SQLITE_ROW become SQLITE_OK.
    int Run();
    void Reset();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    const void* Blob(int column) const;
    int Bytes(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tw::collection
