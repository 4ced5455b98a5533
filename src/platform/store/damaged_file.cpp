#include "platform/store/damaged_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace sb::store_detail {

namespace fs = std::filesystem;

namespace {
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

uintmax_t SizeOrZero(const std::string& path) {
    std::error_code ec;
    uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}
}  // namespace

std::string HeaderProblem(const std::string& path) {
    uintmax_t size = SizeOrZero(path);
    if (size == 0) return {};
    if (size < 100) return "only " + std::to_string(size) + " bytes, too short for a database";
    unsigned char h[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {};  // unreadable: SQLite will say
    if (std::memcmp(h, "SQLite format 3", 16) != 0) return "not a SQLite database";
    // A version byte past 2 makes SQLite refuse to read (19) or to write (18) the file.
    if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2) return "unknown file format version";
    unsigned pageSize = (unsigned(h[16]) << 8) | h[17];
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "invalid page size";
    // Whole pages are all SQLite ever writes; a part page means the file was cut short.
    // While a WAL is around SQLite may still be mid-checkpoint, so leave it to SQLite then.
    if (size % pageSize != 0 && SizeOrZero(path + "-wal") == 0)
        return "cut short (" + std::to_string(size) + " bytes is not a whole number of pages)";
    return {};
}

std::string UtcStamp(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string MoveAside(const std::string& path, std::time_t when, std::string& error) {
    const std::string base = path + ".damaged-" + UtcStamp(when);
    std::string target;
    for (int n = 1; n < 1000 && target.empty(); ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const char* suffix : kCompanions) taken = taken || Exists(candidate + suffix);
        if (!taken) target = candidate;
    }
    if (target.empty()) {
        error = "no free name next to " + base;
        return {};
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        error = "cannot rename it: " + std::string(std::strerror(errno));
        return {};
    }
    std::vector<const char*> moved;
    for (const char* suffix : kCompanions) {
        std::string from = path + suffix;
        if (!Exists(from)) continue;
        if (std::rename(from.c_str(), (target + suffix).c_str()) != 0) {
            error = "cannot rename its " + std::string(suffix + 1) + " file: " + std::strerror(errno);
            // A new file must not meet the old one's journal, so put everything back.
            for (const char* back : moved) std::rename((target + back).c_str(), (path + back).c_str());
            std::rename(target.c_str(), path.c_str());
            return {};
        }
        moved.push_back(suffix);
    }
    return target;
}

}  // namespace sb::store_detail
