#pragma once
// Copies of a progress file and its companions as a kill would leave them, and readers for
// the log's frames, so tests can plant them beside a store and damage them on purpose.
#include <map>
#include <string>

#include "store_test_support.h"

namespace sb::store_test {

// Suffix ("", "-wal", "-shm", "-journal") to the bytes of that file.
using FileSet = std::map<std::string, std::string>;

inline void Plant(const std::string& path, const FileSet& files) {
    for (const auto& [suffix, bytes] : files) WriteBytes(path + suffix, bytes);
}

// The value save `i` writes; long enough that saves span pages.
inline std::string SavedText(int i) { return "save-" + std::to_string(i) + std::string(900, char('a' + i % 26)); }

// Opens a store at `path`, saves `saves` times (save i sets "coins" to i and "s/i"), and
// copies its files while it is still open: what a kill right after the last save leaves.
// `more` saves are made after the copy, and the log copied again into `after`.
inline FileSet SnapshotAfterSaves(const std::string& path, int saves, FileSet* after = nullptr, int more = 0) {
    auto store = Store::Open(path).store;
    auto save = [&](int i) {
        store->SetInt("coins", i);
        store->SetString("s/" + std::to_string(i), SavedText(i));
        EXPECT_TRUE(store->Save()) << store->LastError();
    };
    for (int i = 1; i <= saves; ++i) save(i);
    FileSet files;
    for (const char* suffix : {"", "-wal", "-shm"}) files[suffix] = ReadBytes(path + suffix);
    if (after) {
        for (int i = saves + 1; i <= saves + more; ++i) save(i);
        for (const char* suffix : {"", "-wal", "-shm"}) (*after)[suffix] = ReadBytes(path + suffix);
    }
    return files;
}

inline void ExpectSaves(const Store& store, int saves) {
    EXPECT_EQ(store.GetInt("coins", -1), saves);
    for (int i = 1; i <= saves + 1; ++i) {
        SCOPED_TRACE("save " + std::to_string(i));
        if (i <= saves) EXPECT_EQ(store.GetString("s/" + std::to_string(i)), SavedText(i));
        else EXPECT_FALSE(store.HasKey("s/" + std::to_string(i)));
    }
}

inline uint32_t Get32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

// The log: a 32-byte header, then frames of a 24-byte header and one page.
struct WalLayout {
    size_t pageSize = 0;
    size_t frames = 0;  // whole frames in the file
    size_t Frame(size_t n) const { return 32 + (n - 1) * (24 + pageSize); }  // n from 1
    size_t Page(size_t n) const { return Frame(n) + 24; }
};

inline WalLayout ReadWalLayout(const std::string& wal) {
    WalLayout w;
    if (wal.size() < 32) return w;
    w.pageSize = Get32(wal, 8);
    w.frames = (wal.size() - 32) / (24 + w.pageSize);
    return w;
}

inline bool IsCommitFrame(const std::string& wal, const WalLayout& w, size_t n) { return Get32(wal, w.Frame(n) + 4) != 0; }

inline std::string FlipBit(std::string bytes, size_t at, int bit = 0) {
    bytes[at] = char(bytes[at] ^ (1 << bit));
    return bytes;
}

}  // namespace sb::store_test
