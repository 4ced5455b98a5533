#pragma once
// Temp folders, captured log lines and raw file access for the store tests.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace sb::store_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string. On failure path_ stays
        // empty and the destructor removes nothing.
        std::string pattern = (fs::temp_directory_path() / "sb-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        else ADD_FAILURE() << "mkdtemp failed";
    }
    ~TempDir() {
        std::error_code ec;
        if (path_.empty()) return;
        // Tests may leave folders read-only; make them removable again.
        for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it); it.increment(ec))
            if (it->is_directory(ec)) chmod(it->path().c_str(), 0755);
        // The walk above does not visit the top folder itself.
        chmod(path_.c_str(), 0755);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    // The name must be relative; an absolute one would replace the temp folder in the result.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Captures every log line for the lifetime of the object.
class LogCapture {
public:
    // The sink holds this object's address. Members initialize in declaration order, so lines
    // exists before the sink is installed.
    LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

// A store that started afresh (its old set moved aside) saves, and the next open reads that
// save back without another log line than the one already there.
inline void ExpectFreshStoreSavesAndReopens(StoreOpenResult& opened, const std::string& path, const LogCapture& log) {
    Store& store = *opened.store;
    store.SetInt("coins", 5);
    EXPECT_TRUE(store.Save()) << store.LastError();
    opened.store.reset();
    StoreOpenResult again = Store::Open(path);
    EXPECT_EQ(again.status, StoreOpenStatus::Opened);
    EXPECT_EQ(again.store->GetInt("coins"), 5);
    EXPECT_EQ(log.lines.size(), 1u);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Runs a one-row pragma on the file with SQLite directly and returns its text.
inline std::string PragmaText(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    std::string result = "<cannot open>";
    // Without the create flag, a missing file is reported as an error instead of being made.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        result = "<error>";
        if (sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The statement must go before the connection, which sqlite3_close would otherwise refuse
        // to close.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Sorted because directory order is unspecified; an unreadable folder gives an empty list.
inline std::vector<std::string> FolderListing(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace sb::store_test
