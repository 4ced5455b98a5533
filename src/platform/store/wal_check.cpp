#include <bit>
#include <cstring>

#include "platform/store/companion_check.h"
#include "platform/store/file_bytes.h"

namespace sb::store_detail {

namespace {

constexpr size_t kWalHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint32_t kWalMagic = 0x377f0682;  // the low bit says which word order the sums use
constexpr uint32_t kWalVersion = 3007000;

struct Sum {
    uint32_t a = 0, b = 0;
    bool operator==(const Sum&) const = default;
};

uint32_t Word(std::string_view bytes, size_t at, bool bigEndian) {
    return bigEndian ? Get32(bytes, at) : GetLittle32(bytes, at);
}

// The log's running checksum: every frame's sum starts from the one before it, so a frame
// only counts when all frames before it are intact.
Sum Checksum(Sum sum, std::string_view bytes, bool bigEndian) {
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        sum.a += Word(bytes, i, bigEndian) + sum.b;
        sum.b += Word(bytes, i + 4, bigEndian) + sum.a;
    }
    return sum;
}

int BitsApart(Sum x, Sum y) { return std::popcount(x.a ^ y.a) + std::popcount(x.b ^ y.b); }

int BitsApart(std::string_view x, std::string_view y) {
    int bits = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        bits += std::popcount(unsigned(uint8_t(x[i]) ^ uint8_t(y[i])));
    return bits;
}

// True when one flipped bit in the summed bytes (the frame's first 8 header bytes and its
// page) turns `expected` into `got`. The sum is made of additions only, so a change of
// +-2^bit in one word moves the result by that amount times a factor that depends on the
// word's place alone; the factors come from walking the words backwards.
bool OneFlipExplains(Sum got, Sum expected, size_t words) {
    const Sum diff{expected.a - got.a, expected.b - got.b};
    // p maps a change of the running sum after step t to its change at the end.
    uint32_t p00 = 1, p01 = 0, p10 = 0, p11 = 1;
    for (size_t step = words / 2; step-- > 0;) {
        const Sum factors[2] = {{p00 + p01, p10 + p11}, {p01, p11}};
        for (const Sum& f : factors) {
            for (int bit = 0; bit < 32; ++bit) {
                for (uint32_t delta : {uint32_t(1) << bit, 0u - (uint32_t(1) << bit)}) {
                    if (delta * f.a == diff.a && delta * f.b == diff.b) return true;
                }
            }
        }
        const uint32_t n00 = p00 + p01, n01 = p00 + 2 * p01, n10 = p10 + p11, n11 = p10 + 2 * p11;
        p00 = n00, p01 = n01, p10 = n10, p11 = n11;
    }
    return false;
}

}  // namespace

std::string WalProblem(std::string_view wal, std::string_view shm, const MainFacts& main) {
    if (wal.size() <= kWalHeader) return {};  // no frame yet: nothing in it to lose
    const uint32_t magic = Get32(wal, 0);
    const bool bigEndian = (magic & 1) != 0;
    const uint32_t pageSize = Get32(wal, 8);
    const bool headerOk = (magic & ~1u) == kWalMagic && Get32(wal, 4) == kWalVersion &&
                          IsPageSize(pageSize) &&
                          Checksum({}, wal.substr(0, 24), bigEndian) == Sum{Get32(wal, 24), Get32(wal, 28)};
    if (!headerOk) {
        // The header goes down in one write before the first frame, so a bad one with frames
        // after it was damaged later; SQLite would drop the whole log.
        const size_t frame = kFrameHeader + (main.present ? main.pageSize : 512);
        if (wal.size() < kWalHeader + frame) return {};
        return main.present ? "its -wal has a damaged header" : "a -wal with a damaged header and no database";
    }
    if (main.present && main.pageSize != pageSize)
        return "its -wal belongs to another database (pages of " + std::to_string(pageSize) + " bytes, not " +
               std::to_string(main.pageSize) + ")";

    const std::string_view salt = wal.substr(16, 8);
    const size_t frameSize = kFrameHeader + pageSize;
    Sum running{Get32(wal, 24), Get32(wal, 28)};
    bool pastBreak = false;   // past a frame where SQLite stops reading
    bool lostCommit = false;  // a transaction SQLite would throw away
    bool anyCommit = false;
    bool foreign = false;
    // Every save syncs the log before it returns, so a cut can tear only the frames of the
    // save it interrupted, and the disk may have kept any of them, its commit too, whole.
    // Those frames were never acknowledged. They are the last frames of the log unless one
    // of them commits and a frame of a later save follows: that save began after the torn
    // one was on disk.
    bool torn = false;
    bool tornSaveEnded = false;
    for (size_t at = kWalHeader; at + frameSize <= wal.size(); at += frameSize) {
        const std::string_view head = wal.substr(at, kFrameHeader);
        const std::string_view page = wal.substr(at + kFrameHeader, pageSize);
        const int saltBits = BitsApart(head.substr(8, 8), salt);
        if (saltBits > 1) break;  // a frame of an earlier log: this one ends here
        const uint32_t pageNumber = Get32(head, 0);
        const bool commits = Get32(head, 4) != 0;
        const Sum stored{Get32(head, 16), Get32(head, 20)};
        const Sum got = Checksum(Checksum(running, head.substr(0, 8), bigEndian), page, bigEndian);
        if (saltBits == 0 && got == stored && pageNumber != 0) {
            if (torn) {
                if (tornSaveEnded) {
                    lostCommit = true;
                    break;
                }
                tornSaveEnded = commits;
                running = stored;
                continue;
            }
            if (pageNumber == 1 && main.fileId != 0) {
                const uint32_t id = Get32(page, kFileIdOffset);
                foreign = foreign || (id != 0 && id != main.fileId);
            }
            if (commits) (pastBreak ? lostCommit : anyCommit) = true;
            running = stored;
            continue;
        }
        if (torn) {
            // Another frame of the interrupted save, or one past its end.
            tornSaveEnded = tornSaveEnded || (saltBits == 0 && commits);
            running = stored;
            continue;
        }
        // A frame written whole and damaged since, or one the cut left half written.
        const bool sumFlipped = BitsApart(got, stored) == 1;
        const bool whole = got == stored || sumFlipped || OneFlipExplains(got, stored, 2 + pageSize / 4);
        if (saltBits == 1 && !whole) break;
        if (whole) {
            if (commits) lostCommit = true;
            pastBreak = true;
            // The frames after it chained their sums from what its writer stored.
            running = sumFlipped ? got : stored;
            continue;
        }
        torn = true;
        tornSaveEnded = commits;
        running = stored;
    }
    if (!main.present)
        return anyCommit || lostCommit ? "a -wal with saved changes and no database beside it" : std::string();
    if (lostCommit) return "its -wal is damaged in a saved frame";
    if (foreign) return "its -wal belongs to another database (another file id)";

    // The index beside the log names the salts of the log it was built from.
    constexpr size_t kIndexHeader = 48;
    if (shm.size() >= 2 * kIndexHeader && shm.substr(0, kIndexHeader) == shm.substr(kIndexHeader, kIndexHeader) &&
        shm[12] == 1) {
        uint32_t frames = 0;
        std::memcpy(&frames, shm.data() + 16, sizeof frames);  // the index is in native order
        if (frames > 0 && shm.substr(32, 8) != salt) return "its -wal belongs to another database (not its -shm's)";
    }
    return {};
}

}  // namespace sb::store_detail
