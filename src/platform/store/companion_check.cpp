/*
 * Loads the start of a progress file and its companions and passes them to the journal check, then
 * the WAL check. The first problem found is the one returned.
 */
#include "platform/store/companion_check.h"

#include <fstream>
#include <iterator>

#include "platform/store/file_bytes.h"

namespace sb::store_detail {

std::string ReadFileBytes(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    if (limit == SIZE_MAX) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes.resize(limit);
    in.read(bytes.data(), std::streamsize(limit));
    // A file shorter than the limit fills only part of the buffer, so cut it to the bytes actually
    // read.
    bytes.resize(size_t(in.gcount()));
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
    const MainFacts main = ReadMainFacts(ReadFileBytes(path, 100));
    if (std::string p = JournalProblem(ReadFileBytes(path + "-journal"), main); !p.empty()) return p;
    const std::string shm = ReadFileBytes(path + "-shm", 136);
    return WalProblem(ReadFileBytes(path + "-wal"), shm, main);
}

}  // namespace sb::store_detail
