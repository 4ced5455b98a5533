#pragma once
// Getting a usable progress file: checking it, moving a damaged one aside, reading its rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"
#include "platform/store/save_lock.h"
#include "platform/store/sqlite_handle.h"
#include "platform/store/stored_value.h"

namespace sb::store_detail {

enum class ConnectOutcome { Opened, Created, RecoveredDamaged, Unwritable, InUse };

struct Connection {
    DbHandle db;  // a writable connection; null when Unwritable
    uint32_t fileId = 0;  // written with every save
    ConnectOutcome outcome = ConnectOutcome::Unwritable;
    std::string message;         // what went wrong, one line; empty on a plain open
    std::string movedAsidePath;  // set when a damaged file was moved aside
    // What the file holds. Also filled when Unwritable or InUse, if the file could be read.
    std::vector<DiskRow> rows;
};

// Creates the parent folders, takes `lock` unless it is held already, then opens and checks
// the file at `path`. Nothing is checked, moved or written while another store has the file.
Connection Connect(const std::string& path, const StoreOptions& options, SaveLock& lock);

}  // namespace sb::store_detail
