#include "platform/store/sqlite_handle.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>

namespace sb::store_detail {

void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Statement::Statement(sqlite3* db, const char* sql) {
    prepareResult_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, sqlite3_int64(value));
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepareResult_; }

int Statement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string_view Statement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt_, column))};
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string DescribeError(sqlite3* db, int rc, std::string_view what) {
    std::string text(what);
    text += ": ";
    // The connection's message is more specific, but only when it is about this failure.
    if (db && (sqlite3_errcode(db) & 0xff) == (rc & 0xff)) text += sqlite3_errmsg(db);
    else text += sqlite3_errstr(rc);
    return text;
}

namespace {
// A write that crosses the limit is cut short at it, which SQLite reports as a full disk;
// one that starts past it fails with EFBIG.
bool AtSizeLimit(const std::string& path) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        uintmax_t size = std::filesystem::file_size(path + suffix, ec);
        if (!ec && size >= uintmax_t(limit.rlim_cur)) return true;
    }
    return false;
}
}  // namespace

std::string DescribeWriteError(sqlite3* db, int rc, std::string_view what, const std::string& path) {
    const int primary = rc & 0xff;
    // SQLite keeps the system's error code only for failed calls into the system.
    const bool systemFailed = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    const int sys = db && systemFailed ? sqlite3_system_errno(db) : 0;
    const bool full = primary == SQLITE_FULL || sys == ENOSPC;
    // The system's code is not always kept (a failed commit may leave none), so a failed
    // write beside a file at the limit counts too.
    if (sys == EFBIG || ((full || primary == SQLITE_IOERR) && AtSizeLimit(path)))
        return "the file size limit set by ulimit -f is reached";
    if (full) return "the disk is full";
    return DescribeError(db, rc, what);
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

}  // namespace sb::store_detail
