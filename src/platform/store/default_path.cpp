#include <cstdlib>
#include <filesystem>

#include "platform/log.h"
#include "platform/store.h"

namespace sb {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "progress.db";
constexpr const char* kFolder = "switchback";
constexpr const char* kCompanions[] = {"-wal", "-shm"};
bool Given(const char* s) { return s && *s; }

// The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
fs::path DataHome(const char* xdgDataHome, const char* home) {
    if (Given(xdgDataHome) && xdgDataHome[0] == '/') return fs::path(xdgDataHome);
    if (Given(home)) return fs::path(home) / ".local" / "share";
    return {};
}

// A rename, or where the folders are on different devices a copy and a removal: either way
// the file ends up in one place only.
bool MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (!ec) fs::remove(from, ec);
    if (ec) {
        error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return true;
}
}  // namespace

std::string DefaultStorePath(const char* xdgDataHome, const char* home, const char* prefPath) {
    if (fs::path data = DataHome(xdgDataHome, home); !data.empty()) return (data / kFolder / kFileName).string();
    if (Given(prefPath)) return (fs::path(prefPath) / kFileName).string();
    return kFileName;  // nowhere better known: the working folder
}

std::string OldDefaultStorePath(const char* xdgDataHome, const char* home) {
    fs::path data = DataHome(xdgDataHome, home);
    return data.empty() ? std::string() : (data / kFolder / kFolder / kFileName).string();
}

bool AdoptStore(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    if (from.empty() || to.empty() || !fs::is_regular_file(from, ec) || fs::exists(to, ec)) return false;
    fs::path target(to);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Companions first: a database that arrives without its journal would lose what the
    // journal held, while a journal that arrives first is simply joined by its database.
    for (const char* suffix : kCompanions) {
        fs::path c = from + suffix;
        if (fs::exists(c, ec) && !MoveFile(c, to + suffix, error)) return false;
    }
    return MoveFile(from, to, error);
}

std::string DefaultStorePathFromEnvironment(const char* prefPath) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string path = DefaultStorePath(xdg, home, prefPath);
    std::string error;
    const std::string old = OldDefaultStorePath(xdg, home);
    if (AdoptStore(old, path, error)) {
        LogLine("store: moved progress from the old place to " + path);
        std::error_code ec;
        fs::remove(fs::path(old).parent_path(), ec);  // only goes when nothing else is left in it
    } else if (!error.empty()) {
        LogLine("store: " + error);
    }
    return path;
}

}  // namespace sb
