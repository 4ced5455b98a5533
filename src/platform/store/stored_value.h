#pragma once
// One value as it is kept in memory and on disk, and the checksum that guards it on disk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb::store_detail {

// The `kind` column of the progress table.
enum class ValueKind : int64_t { Int = 0, String = 1 };

struct StoredValue {
    ValueKind kind = ValueKind::Int;
    int64_t number = 0;
    std::string text;
};

struct DiskRow {
    std::string key;
    StoredValue value;
};

// SQLite checks its own structure but not the bytes of our values, so each row carries a
// checksum; a flipped bit in a coin count then shows up as damage instead of a new number.
int64_t RowChecksum(std::string_view key, const StoredValue& value);

}  // namespace sb::store_detail
