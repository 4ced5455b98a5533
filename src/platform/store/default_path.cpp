#include <cstdlib>
#include <filesystem>

#include "platform/store.h"

namespace sb {

namespace {
constexpr const char* kFileName = "progress.db";
bool Given(const char* s) { return s && *s; }
}  // namespace

std::string DefaultStorePath(const char* xdgDataHome, const char* home, const char* prefPath) {
    namespace fs = std::filesystem;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (Given(xdgDataHome) && xdgDataHome[0] == '/')
        return (fs::path(xdgDataHome) / "switchback" / kFileName).string();
    if (Given(prefPath)) return (fs::path(prefPath) / kFileName).string();
    if (Given(home)) return (fs::path(home) / ".local" / "share" / "switchback" / kFileName).string();
    return kFileName;  // nowhere better known: the working folder
}

std::string DefaultStorePathFromEnvironment(const char* prefPath) {
    return DefaultStorePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), prefPath);
}

}  // namespace sb
