#pragma once
// Thin owners for SQLite connections and statements; values always go in as bound parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sb::store_detail {

struct DbCloser {
    void operator()(sqlite3* db) const;
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK when the statement compiled; otherwise the error code.
    int prepareResult() const { return prepareResult_; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void Reset();
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    std::string_view ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareResult_ = 0;
};

// Runs SQL that returns no rows; returns the SQLite result code.
int Exec(sqlite3* db, const char* sql);

// "what: sqlite's message" for the last failure on `db` (or the code's text without one).
std::string DescribeError(sqlite3* db, int rc, std::string_view what);

// Like DescribeError, but a full disk or a reached file-size limit (ulimit -f) is said
// plainly, without `what`; `path` is the database, whose files are measured against the limit.
std::string DescribeWriteError(sqlite3* db, int rc, std::string_view what, const std::string& path);

// Corrupt or not a database at all, as opposed to a file that merely cannot be written.
bool IsDamageCode(int rc);

}  // namespace sb::store_detail
