#include "platform/store/save_transaction.h"

#include <sqlite3.h>

namespace sb::store_detail {

namespace {

std::string StampIdSql(uint32_t id) { return "PRAGMA application_id=" + std::to_string(id); }

// A statement that returns no rows, run to its end and made ready for the next save.
int Run(Statement& s) {
    s.Reset();
    int rc = s.Step();
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

SaveTransaction::SaveTransaction(sqlite3* db, uint32_t fileId)
    : db_(db),
      begin_(db, "BEGIN IMMEDIATE"),
      stampId_(db, StampIdSql(fileId).c_str()),
      upsert_(db,
              "INSERT INTO progress (key, kind, int_value, text_value, checksum) "
              "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (key) DO UPDATE SET "
              "kind = excluded.kind, int_value = excluded.int_value, "
              "text_value = excluded.text_value, checksum = excluded.checksum"),
      erase_(db, "DELETE FROM progress WHERE key = ?1"),
      commit_(db, "COMMIT") {}

SaveTransaction::~SaveTransaction() {
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
}

bool SaveTransaction::Commit(const ChangeBatch& batch, const std::string& path, std::string& error) {
    for (Statement* s : {&begin_, &stampId_, &upsert_, &erase_, &commit_}) {
        if (int rc = s->prepareResult(); rc != SQLITE_OK) {
            error = DescribeError(db_, rc, "cannot prepare the save");
            return false;
        }
    }
    int rc = Run(begin_);
    if (rc != SQLITE_OK) {
        error = DescribeWriteError(db_, rc, "cannot start the save", path);
        return false;
    }
    // Writing the id puts the header page in every save, so each transaction in the log
    // says which database it belongs to.
    rc = Run(stampId_);
    for (size_t i = 0; rc == SQLITE_OK && i < batch.size(); ++i) {
        const ChangeRow& change = batch[i];
        Statement& s = change.value ? upsert_ : erase_;
        s.Reset();
        s.BindText(1, change.key);
        if (const std::optional<StoredValue>& v = change.value) {
            s.BindInt(2, int64_t(v->kind));
            if (v->kind == ValueKind::Int) s.BindInt(3, v->number);
            else s.BindText(4, v->text);
            s.BindInt(5, RowChecksum(change.key, *v));
        }
        rc = s.Step();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = Run(commit_);
    if (rc != SQLITE_OK) {
        error = DescribeWriteError(db_, rc, "cannot save", path);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace sb::store_detail
