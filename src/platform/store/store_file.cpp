#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <random>

#include "platform/store/companion_check.h"
#include "platform/store/damaged_file.h"

namespace sb::store_detail {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE progress ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " checksum INTEGER NOT NULL"
    ") WITHOUT ROWID";

enum class Verdict { Good, Damaged, Unwritable };

struct Attempt {
    Verdict verdict = Verdict::Good;
    std::string reason;
    DbHandle db;
    bool fresh = false;
    uint32_t fileId = 0;
    std::vector<DiskRow> rows;
};

// Tells this file's log and journal pages from another database's.
uint32_t NewFileId() {
    std::random_device device;
    uint32_t id = 0;
    while (id == 0 || id > 0x7fffffffu) id = device() & 0x7fffffffu;
    return id;
}

std::string SetFileIdSql(uint32_t id) { return "PRAGMA application_id=" + std::to_string(id); }

Attempt Fail(Verdict verdict, std::string reason) {
    Attempt a;
    a.verdict = verdict;
    // SQLite's integrity report spans lines; the log gets one line per event.
    for (char& c : reason)
        if (c == '\n' || c == '\r') c = ' ';
    a.reason = std::move(reason);
    return a;
}

Verdict Classify(int rc) { return IsDamageCode(rc) ? Verdict::Damaged : Verdict::Unwritable; }

// Reads every row, checking kinds, types and checksums. On failure returns the error code
// (SQLITE_CORRUPT for a row that does not add up) with `problem` saying what was wrong.
int LoadRows(sqlite3* db, std::vector<DiskRow>& rows, std::string& problem) {
    Statement s(db, "SELECT key, kind, int_value, text_value, checksum FROM progress");
    if (int rc = s.prepareResult(); rc != SQLITE_OK) {
        problem = DescribeError(db, rc, "not a progress file");
        return rc;
    }
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
        DiskRow row;
        bool typesOk = s.ColumnType(0) == SQLITE_TEXT && s.ColumnType(1) == SQLITE_INTEGER &&
                       s.ColumnType(4) == SQLITE_INTEGER;
        if (typesOk) {
            row.key = s.ColumnText(0);
            int64_t kind = s.ColumnInt(1);
            if (kind == int64_t(ValueKind::Int) && s.ColumnType(2) == SQLITE_INTEGER) {
                row.value.kind = ValueKind::Int;
                row.value.number = s.ColumnInt(2);
            } else if (kind == int64_t(ValueKind::String) && s.ColumnType(3) == SQLITE_TEXT) {
                row.value.kind = ValueKind::String;
                row.value.text = s.ColumnText(3);
            } else {
                typesOk = false;
            }
        }
        if (!typesOk) {
            problem = "a row has values of the wrong type";
            return SQLITE_CORRUPT;
        }
        if (RowChecksum(row.key, row.value) != s.ColumnInt(4)) {
            problem = "the value of a key does not match its checksum";
            return SQLITE_CORRUPT;
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        problem = DescribeError(db, rc, "reading values");
        return rc;
    }
    return SQLITE_OK;
}

// Opens the file as it is and decides whether it is good, damaged or unusable here.
Attempt TryOpen(const std::string& path, const StoreOptions& options) {
    if (std::string problem = HeaderProblem(path); !problem.empty())
        return Fail(Verdict::Damaged, problem);
    if (std::string problem = CompanionProblem(path); !problem.empty())
        return Fail(Verdict::Damaged, problem);

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return Fail(Verdict::Unwritable, DescribeError(raw, rc, "cannot open it"));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    // Until the file has passed its checks, closing must not checkpoint into it: a damaged
    // file is moved aside byte for byte.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(raw, "main") == 1) return Fail(Verdict::Unwritable, "the file is read-only");

    {
        Statement check(raw, "PRAGMA integrity_check(1)");
        rc = check.Step();
        if (rc != SQLITE_ROW) return Fail(Classify(rc), DescribeError(raw, rc, "cannot check it"));
        if (check.ColumnText(0) != "ok")
            return Fail(Verdict::Damaged, "integrity check: " + std::string(check.ColumnText(0)));
    }
    Attempt a;
    int64_t objects = 0;
    bool hasTable = false;
    {
        Statement schema(raw,
                         "SELECT count(*), coalesce(sum(type = 'table' AND name = 'progress'), 0) "
                         "FROM sqlite_master");
        rc = schema.Step();
        if (rc != SQLITE_ROW) return Fail(Classify(rc), DescribeError(raw, rc, "cannot read its schema"));
        objects = schema.ColumnInt(0);
        hasTable = schema.ColumnInt(1) != 0;
    }
    if (!hasTable && objects > 0) return Fail(Verdict::Damaged, "not a progress file (it holds other tables)");
    if (hasTable) {
        std::string problem;
        rc = LoadRows(raw, a.rows, problem);
        if (rc != SQLITE_OK) {
            bool damaged = IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR;
            return Fail(damaged ? Verdict::Damaged : Verdict::Unwritable, problem);
        }
    }

    // Only now, with the file known to be ours and sound, may anything write to it.
    // A new file gets its table and its id before it has a log, so the id is in the
    // database itself and every log written later can be checked against it.
    rc = Exec(raw, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return Fail(Classify(rc), DescribeError(raw, rc, "cannot set synchronous"));
    if (!hasTable) {
        a.fileId = NewFileId();
        rc = Exec(raw, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = Exec(raw, kCreateTable);
        if (rc == SQLITE_OK) rc = Exec(raw, SetFileIdSql(a.fileId).c_str());
        if (rc == SQLITE_OK) rc = Exec(raw, "COMMIT");
        if (rc != SQLITE_OK) {
            std::string reason = DescribeWriteError(raw, rc, "cannot create the progress table", path);
            if (!sqlite3_get_autocommit(raw)) Exec(raw, "ROLLBACK");
            return Fail(Classify(rc), reason);
        }
        a.fresh = true;
    } else {
        Statement id(raw, "PRAGMA application_id");
        rc = id.Step();
        if (rc != SQLITE_ROW) return Fail(Classify(rc), DescribeError(raw, rc, "cannot read its id"));
        a.fileId = uint32_t(id.ColumnInt(0));
        if (a.fileId == 0) a.fileId = NewFileId();  // made before files had one: the next save gives it
    }
    {
        Statement wal(raw, "PRAGMA journal_mode=WAL");
        rc = wal.Step();
        if (rc != SQLITE_ROW) return Fail(Classify(rc), DescribeWriteError(raw, rc, "cannot switch to WAL", path));
    }
    // Progress is a few pages, so the log is copied into the file every few saves instead of
    // at SQLite's 1000 pages (4 MB): under a file-size limit (ulimit -f) of a few hundred KiB
    // the log would reach it long before the file does. Once copied, the log is cut back too.
    Exec(raw, "PRAGMA wal_autocheckpoint=16");
    Exec(raw, "PRAGMA journal_size_limit=65536");
    // SQLite opens the log at the next read; doing it now finds a folder that refuses it here.
    rc = Exec(raw, "SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) return Fail(Classify(rc), DescribeWriteError(raw, rc, "cannot open the log", path));
    // Pages reach the log only at commit, so a killed save leaves at most a torn tail and
    // never rewrites a frame already in the log.
    Exec(raw, "PRAGMA cache_spill=OFF");
    if (options.maxPageCount > 0) {
        std::string sql = "PRAGMA max_page_count=" + std::to_string(options.maxPageCount);
        Statement cap(raw, sql.c_str());
        cap.Step();
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    a.db = std::move(db);
    return a;
}

std::string UriEscape(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

// When the file cannot be written it may still be readable, so the player keeps seeing
// their progress. Anything doubtful gives nothing. While another store has the file, its
// log holds the latest saves, so the read goes through SQLite's own locks to see them.
std::vector<DiskRow> ReadWhatWeCan(const std::string& path, bool heldElsewhere = false) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || !HeaderProblem(path).empty()) return {};
    std::string uri = "file:" + UriEscape(path) + (heldElsewhere ? "?mode=ro" : "?mode=ro&immutable=1");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return {};
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    {
        Statement check(raw, "PRAGMA quick_check(1)");
        if (check.Step() != SQLITE_ROW || check.ColumnText(0) != "ok") return {};
    }
    std::vector<DiskRow> rows;
    std::string problem;
    if (LoadRows(raw, rows, problem) != SQLITE_OK) return {};
    return rows;
}

}  // namespace

Connection Connect(const std::string& path, const StoreOptions& options, SaveLock& lock) {
    Connection c;
    auto unwritable = [&](const std::string& reason) {
        c.outcome = ConnectOutcome::Unwritable;
        c.message = "cannot save progress to " + path + " (" + reason +
                    "); keeping it in memory only";
        c.rows = ReadWhatWeCan(path);
    };
    if (path.empty()) {
        unwritable("no path given");
        return c;
    }
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) {
            unwritable("cannot create folder " + parent.string() + ": " + ec.message());
            return c;
        }
    }

    std::error_code ec;
    if (const fs::file_status status = fs::status(path, ec); fs::exists(status) && !fs::is_regular_file(status)) {
        unwritable("the path is not a regular file");
        return c;
    }
    std::string lockError;
    switch (lock.Take(path, lockError)) {
        case LockResult::Held: break;
        case LockResult::Failed: unwritable(lockError); return c;
        case LockResult::InUse:
            c.outcome = ConnectOutcome::InUse;
            c.message = "progress file " + path +
                        " is in use by another copy of the game; playing on without saving";
            c.rows = ReadWhatWeCan(path, true);
            return c;
    }

    // A move aside that a kill cut short is finished before anything looks at the files.
    std::string finishError;
    if (std::string aside = FinishMoveAside(path, finishError); !aside.empty()) {
        c.movedAsidePath = aside;
        c.message = "progress file " + path + " was damaged; finished moving it to " + aside +
                    " and started with empty progress";
    } else if (!finishError.empty()) {
        unwritable("a damaged progress file was being moved aside and " + finishError);
        return c;
    }

    Attempt first = TryOpen(path, options);
    if (first.verdict == Verdict::Good) {
        c.db = std::move(first.db);
        c.fileId = first.fileId;
        c.outcome = !c.movedAsidePath.empty() ? ConnectOutcome::RecoveredDamaged
                    : first.fresh             ? ConnectOutcome::Created
                                              : ConnectOutcome::Opened;
        c.rows = std::move(first.rows);
        return c;
    }
    if (first.verdict == Verdict::Unwritable) {
        unwritable(first.reason);
        return c;
    }

    first.db.reset();
    const std::string damaged = "progress file " + path + " was damaged (" + first.reason + ")";
    std::string moveError;
    std::string aside = MoveAside(path, std::time(nullptr), moveError);
    if (aside.empty()) {
        c.outcome = ConnectOutcome::Unwritable;
        c.message = damaged + " and could not be moved aside (" + moveError +
                    "); left it untouched, keeping progress in memory only";
        return c;
    }
    c.movedAsidePath = aside;
    Attempt fresh = TryOpen(path, options);
    if (fresh.verdict == Verdict::Good) {
        c.db = std::move(fresh.db);
        c.fileId = fresh.fileId;
        c.outcome = ConnectOutcome::RecoveredDamaged;
        c.message = damaged + "; moved it to " + aside + " and started with empty progress";
    } else {
        c.outcome = ConnectOutcome::Unwritable;
        c.message = damaged + "; moved it to " + aside + ", but cannot start a new one (" +
                    fresh.reason + "); keeping progress in memory only";
    }
    return c;
}

}  // namespace sb::store_detail
