#pragma once
// One save on disk: the pending changes written in one transaction, through statements
// prepared once for the connection's life rather than once a save.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/sqlite_handle.h"
#include "platform/store/stored_value.h"

namespace sb::store_detail {

struct ChangeRow {
    std::string key;
    std::optional<StoredValue> value;  // none: delete the key
};
// In the order the game made them; a key may appear more than once, and the last one wins.
using ChangeBatch = std::vector<ChangeRow>;

class SaveTransaction {
public:
    SaveTransaction(sqlite3* db, uint32_t fileId);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Writes all of `batch` or none of it. Returns true on commit; otherwise `error` says why.
    bool Commit(const ChangeBatch& batch, const std::string& path, std::string& error);

private:
    sqlite3* db_;
    Statement begin_, stampId_, upsert_, erase_, commit_;
};

}  // namespace sb::store_detail
