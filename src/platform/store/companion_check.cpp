#include "platform/store/companion_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/store/file_bytes.h"

namespace sb::store_detail {

namespace {
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// A stream reading a folder throws; plain reads just fail, and only files are read at all.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};
}  // namespace

std::string ReadFileBytes(const std::string& path, size_t limit) {
    Fd in{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    if (in.fd < 0 || fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    std::string bytes;
    char buffer[16384];
    while (bytes.size() < limit) {
        const ssize_t n = read(in.fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, size_t(n));
    }
    return bytes;
}

MainFacts ReadMainFacts(std::string_view header) {
    MainFacts facts;
    if (header.size() < 100) return facts;
    facts.present = true;
    facts.pageSize = (uint32_t(uint8_t(header[16])) << 8) | uint8_t(header[17]);
    // The size is two big-endian bytes, so 0x10 0x00 gives 4096. 65536 does not fit in them, and
    // SQLite stores it as 1.
    if (facts.pageSize == 1) facts.pageSize = 65536;
    facts.fileId = Get32(header, kFileIdOffset);
    return facts;
}

std::string CompanionProblem(const std::string& path) {
    // SQLite cannot use a folder (or a device) in a companion's place, and it would never
    // go away by itself: the game would refuse to start from it every time.
    for (const char* suffix : kCompanions) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(path + suffix, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return "its " + std::string(suffix) + " is not a file";
    }
    const MainFacts main = ReadMainFacts(ReadFileBytes(path, 100));
    if (std::string p = JournalProblem(ReadFileBytes(path + "-journal"), main); !p.empty()) return p;
    const std::string shm = ReadFileBytes(path + "-shm", 136);
    return WalProblem(ReadFileBytes(path + "-wal"), shm, main);
}

}  // namespace sb::store_detail
