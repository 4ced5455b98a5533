#include "platform/store/damaged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace sb::store_detail {

namespace fs = std::filesystem;

namespace {
// The database and its companions, in the order they are moved.
constexpr const char* kSet[] = {"", "-wal", "-shm", "-journal"};

std::string NotePath(const std::string& path) { return path + ".moving-aside"; }

// Renames survive a power cut only once the folder itself is on disk.
void SyncFolder(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Written under a temporary name and renamed, so a note is either whole or absent.
bool WriteNote(const std::string& path, const std::string& targetName, std::string& error) {
    const std::string temp = NotePath(path) + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    const std::string line = targetName + "\n";
    ok = ok && write(fd, line.data(), line.size()) == ssize_t(line.size());
    ok = ok && fsync(fd) == 0;
    if (fd >= 0) close(fd);
    ok = ok && std::rename(temp.c_str(), NotePath(path).c_str()) == 0;
    if (!ok) {
        const int err = errno;
        error = "cannot write a note beside it: " + std::string(std::strerror(err));
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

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

std::string MoveAside(const std::string& path, std::time_t when, std::string& error,
                      const MoveAsideStep& afterStep) {
    const std::string base = path + ".damaged-" + UtcStamp(when);
    std::string target;
    for (int n = 1; n < 1000 && target.empty(); ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : kSet) taken = taken || Exists(candidate + suffix);
        if (!taken) target = candidate;
    }
    if (target.empty()) {
        error = "no free name next to " + base;
        return {};
    }
    if (!WriteNote(path, fs::path(target).filename().string(), error)) return {};
    auto step = [&, n = 0]() mutable {
        if (afterStep) afterStep(n);
        ++n;
    };
    step();
    // The main file goes first: should the note ever be lost, what is left behind is
    // companions without a database, which the next open moves aside too, and never a
    // database without its log.
    std::vector<const char*> moved;
    for (const char* suffix : kSet) {
        const std::string from = path + suffix;
        if (!Exists(from)) continue;
        if (std::rename(from.c_str(), (target + suffix).c_str()) != 0) {
            const int err = errno;
            error = std::string("cannot rename ") + (*suffix ? "its " + std::string(suffix + 1) + " file" : "it") +
                    ": " + std::strerror(err);
            // A new file must not meet the old one's journal, so put everything back.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                std::rename((target + *it).c_str(), (path + *it).c_str());
            std::remove(NotePath(path).c_str());
            return {};
        }
        moved.push_back(suffix);
        step();
    }
    std::remove(NotePath(path).c_str());
    SyncFolder(path);
    step();
    return target;
}

std::string FinishMoveAside(const std::string& path, std::string& error) {
    std::remove((NotePath(path) + ".tmp").c_str());  // a note never finished: nothing had moved yet
    if (!Exists(NotePath(path))) return {};
    std::string name;
    std::ifstream note(NotePath(path));
    std::getline(note, name);
    if (name.empty() || name.find('/') != std::string::npos) {
        std::remove(NotePath(path).c_str());  // not one of ours
        return {};
    }
    const std::string target = (fs::path(path).parent_path() / name).string();
    for (const char* suffix : kSet) {
        const std::string from = path + suffix, to = target + suffix;
        if (!Exists(from) || Exists(to)) continue;
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            const int err = errno;
            error = "cannot finish moving it to " + target + ": " + std::strerror(err);
            return {};
        }
    }
    std::remove(NotePath(path).c_str());
    SyncFolder(path);
    return target;
}

}  // namespace sb::store_detail
