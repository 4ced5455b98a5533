#include <cstring>

#include "platform/store/companion_check.h"
#include "platform/store/file_bytes.h"

namespace sb::store_detail {

namespace {
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr size_t kHeaderFields = 28;
constexpr uint32_t kCountFromSize = 0xffffffff;  // the header leaves the record count to the file size

bool HasMagic(std::string_view j, size_t at) {
    return at + sizeof kJournalMagic <= j.size() && std::memcmp(j.data() + at, kJournalMagic, sizeof kJournalMagic) == 0;
}

// SQLite sums every 200th byte of a page, counting down from the end, onto the header's nonce.
uint32_t RecordChecksum(std::string_view page, uint32_t nonce) {
    uint32_t sum = nonce;
    for (size_t i = page.size() - 200; i > 0 && i < page.size(); i -= 200) sum += uint8_t(page[i]);
    return sum;
}
}  // namespace

std::string JournalProblem(std::string_view j, const MainFacts& main) {
    // Empty, or its header still zeroed: SQLite treats it as finished and nothing is played back.
    if (j.empty() || j[0] == 0) return {};
    if (j.size() < kHeaderFields || !HasMagic(j, 0)) return "its -journal has a damaged header";
    const uint32_t sectorSize = Get32(j, 20), pageSize = Get32(j, 24);
    if (!IsPageSize(pageSize) || sectorSize < 32 || sectorSize > 65536 || (sectorSize & (sectorSize - 1)) != 0)
        return "its -journal has a damaged header";
    if (main.present && pageSize != main.pageSize) return "its -journal belongs to another database (page size)";

    const size_t recordSize = 4 + size_t(pageSize) + 4;
    size_t records = 0;
    for (size_t at = 0; HasMagic(j, at) && at + kHeaderFields <= j.size();) {
        uint32_t count = Get32(j, at + 8);
        const uint32_t nonce = Get32(j, at + 12);
        size_t record = at + sectorSize;
        if (count == kCountFromSize) count = uint32_t(record < j.size() ? (j.size() - record) / recordSize : 0);
        if (count == 0) break;
        // The count goes into the header only after its records were written, so each is whole.
        for (uint32_t r = 0; r < count; ++r, record += recordSize) {
            if (record + recordSize > j.size()) return "its -journal is cut short";
            const uint32_t pageNumber = Get32(j, record);
            const std::string_view page = j.substr(record + 4, pageSize);
            if (pageNumber == 0 || RecordChecksum(page, nonce) != Get32(j, record + 4 + pageSize))
                return "a page in its -journal is damaged";
            if (pageNumber == 1 && main.fileId != 0) {
                const uint32_t id = Get32(page, kFileIdOffset);
                if (id != 0 && id != main.fileId) return "its -journal belongs to another database (another file id)";
            }
            ++records;
        }
        at = (record + sectorSize - 1) / sectorSize * sectorSize;
    }
    if (!main.present && records > 0) return "a -journal with saved pages and no database beside it";
    return {};
}

}  // namespace sb::store_detail
