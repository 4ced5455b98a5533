/*
 * Folds a row's key, kind and payload, in that order, into one 64-bit hash; a change of order
 * would make checksums already on disk stop matching.
 */
#include "platform/store/stored_value.h"

namespace sb::store_detail {

namespace {
// 64-bit FNV-1a: small, and any single flipped bit changes the result.
struct Fnv1a {
    uint64_t hash = 0xcbf29ce484222325ull;
    void Add(uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    void Add(uint64_t word) {
        for (int i = 0; i < 8; ++i) Add(uint8_t(word >> (8 * i)));
    }
    void Add(std::string_view bytes) {
        // The length goes in first, so "ab" then "c" feeds different bytes than "a" then "bc".
        Add(uint64_t(bytes.size()));
        for (char c : bytes) Add(uint8_t(c));
    }
};
}  // namespace

int64_t RowChecksum(std::string_view key, const StoredValue& value) {
    Fnv1a f;
    f.Add(key);
    f.Add(uint64_t(value.kind));
    if (value.kind == ValueKind::Int) f.Add(uint64_t(value.number));
    else f.Add(std::string_view(value.text));
    return int64_t(f.hash);
}

}  // namespace sb::store_detail
