// A damaged progress file is moved aside untouched, reported once, and the game starts afresh.
#include <cctype>
#include <functional>

#include "platform/random.h"
#include "store_test_support.h"

namespace sb::store_test {
namespace {

// The truncations and zeroed pages below are placed by this size, so they hit page boundaries only
// while the store uses 4096-byte pages.
constexpr size_t kPage = 4096;

// Value(27) is "value-27-" followed by forty 'b's. The dash after the number keeps a search for
// value 1 from matching value 12.
std::string Value(int i) { return "value-" + std::to_string(i) + "-" + std::string(40, char('a' + i % 26)); }

// A key of a letter and a number. Appended, not prefixed: GCC 12 at -O3 reads the inlined
// prefixing of a literal onto a temporary string as an overlapping copy.
std::string NumberedKey(char letter, int i) {
    std::string key(1, letter);
    key += std::to_string(i);
    return key;
}

// A healthy file of several pages, closed cleanly so everything is in the main file.
std::string MakeHealthyFile(const std::string& path) {
    auto store = Store::Open(path).store;
    for (int i = 0; i < 200; ++i) {
        // The largest product is 199 * 1000003 = 199000597, which fits an int.
        store->SetInt(NumberedKey('n', i), i * 1000003);
        store->SetString(NumberedKey('s', i), Value(i));
    }
    EXPECT_TRUE(store->Save());
    store.reset();
    return ReadBytes(path);
}

// Flips bits at seeded places, so a case does the same damage on each run. Two flips of the same
// bit would cancel out; the test checks that the bytes really changed. It works on a copy, leaving
// the caller's bytes alone.
std::string FlipBits(std::string bytes, uint64_t seed, int flips, size_t from, size_t to) {
    Random r(seed);
    for (int i = 0; i < flips; ++i) {
        size_t at = from + size_t(r.Range(0, int(to - from)));
        bytes[at] = char(bytes[at] ^ (1 << r.Range(0, 8)));
    }
    return bytes;
}

// Flips one bit inside a stored value, which SQLite's own checks cannot see.
std::string FlipInValue(std::string bytes, uint64_t seed) {
    Random r(seed);
    std::string target = Value(r.Range(0, 200));
    size_t at = bytes.find(target);
    EXPECT_NE(at, std::string::npos);
    // The expectation above does not leave the function, so this return keeps npos from being used
    // as an index.
    if (at == std::string::npos) return bytes;
    at += size_t(r.Range(0, int(target.size())));
    bytes[at] = char(bytes[at] ^ (1 << r.Range(0, 8)));
    return bytes;
}

// Pages count from 0: page 1 covers bytes 4096 to 8191. The page must lie wholly inside the bytes.
std::string ZeroPage(std::string bytes, size_t page) {
    std::fill_n(bytes.begin() + std::ptrdiff_t(page * kPage), kPage, '\0');
    return bytes;
}

// Builds a sound SQLite file with a foreign table. SQLite finds nothing wrong with it, so the
// store has to recognise by its content that it is not a progress file.
std::string OtherDatabase(const std::string& scratchPath) {
    sqlite3* db = nullptr;
    sqlite3_open(scratchPath.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE recipes(name TEXT); INSERT INTO recipes VALUES ('soup');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(scratchPath);
}

// damage receives the healthy bytes and returns what is written in their place; some cases ignore
// the input altogether.
struct DamageCase {
    std::string name;
    std::function<std::string(const std::string& healthy)> damage;
};

// `path`.damaged-YYYYMMDDTHHMMSSZ, perhaps with a -N counter after it.
bool IsAsideName(const std::string& path, const std::string& aside) {
    const std::string prefix = path + ".damaged-";
    if (aside.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string stamp = aside.substr(prefix.size());
    // Each 'd' stands for a digit, while 'T' and 'Z' must match as they are.
    const std::string shape = "ddddddddTddddddZ";
    if (stamp.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold.
        bool ok = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(stamp[i])) != 0 : stamp[i] == shape[i];
        if (!ok) return false;
    }
    const std::string rest = stamp.substr(shape.size());
    // After the stamp, nothing or a counter may follow: "-2" passes, "-" is too short, and "-2x"
    // fails because the search from index 1 finds a non-digit.
    return rest.empty() || (rest.size() >= 2 && rest[0] == '-' &&
                            rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

void ExpectMovedAsideAndFresh(const std::string& path, const std::string& damaged) {
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    EXPECT_EQ(opened.status, StoreOpenStatus::RecoveredDamaged);
    const std::string& aside = opened.movedAsidePath;
    EXPECT_TRUE(IsAsideName(path, aside)) << aside;
    EXPECT_TRUE(ReadBytes(aside) == damaged) << "the damaged file must be kept byte for byte";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];
    EXPECT_NE(opened.message.find(aside), std::string::npos);

    EXPECT_TRUE(opened.store->Keys().empty());
    EXPECT_TRUE(opened.store->IsPersistent());
    ExpectFreshStoreSavesAndReopens(opened, path, log);
}

TEST(StoreDamaged, DamagedFilesAreMovedAside) {
    TempDir scratch;
    // Lives outside the per-case folders, and the last case's lambda refers to it, so it has to
    // outlast the loop.
    const std::string scratchDb = scratch.File("other.db");
    // The half-size cut relies on integer division: nine pages give 9 / 2 * 4096 = 16384 bytes,
    // still a page boundary, so the length alone does not look odd.
    const std::vector<DamageCase> cases = {
        {"truncated to 1 byte", [](const std::string& b) { return b.substr(0, 1); }},
        {"truncated to 60 bytes", [](const std::string& b) { return b.substr(0, 60); }},
        {"truncated to 1000 bytes", [](const std::string& b) { return b.substr(0, 1000); }},
        {"truncated to the first page", [](const std::string& b) { return b.substr(0, kPage); }},
        {"truncated by one page", [](const std::string& b) { return b.substr(0, b.size() - kPage); }},
        {"truncated to half, whole pages", [](const std::string& b) { return b.substr(0, b.size() / kPage / 2 * kPage); }},
        {"truncated by one byte", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"bit flip in a value, seed 1", [](const std::string& b) { return FlipInValue(b, 1); }},
        {"bit flip in a value, seed 2", [](const std::string& b) { return FlipInValue(b, 2); }},
        {"bit flip in a value, seed 3", [](const std::string& b) { return FlipInValue(b, 3); }},
        {"bit flip in the header magic", [](const std::string& b) { return FlipBits(b, 4, 1, 0, 16); }},
        {"bit flips in the page header, seed 5", [](const std::string& b) { return FlipBits(b, 5, 2, 16, 22); }},
        {"48 bit flips anywhere, seed 6", [](const std::string& b) { return FlipBits(b, 6, 48, 0, b.size()); }},
        {"48 bit flips anywhere, seed 7", [](const std::string& b) { return FlipBits(b, 7, 48, 0, b.size()); }},
        {"48 bit flips past page one, seed 8", [](const std::string& b) { return FlipBits(b, 8, 48, kPage, b.size()); }},
        {"zeroed first page", [](const std::string& b) { return ZeroPage(b, 0); }},
        {"zeroed second page", [](const std::string& b) { return ZeroPage(b, 1); }},
        {"zeroed middle page", [](const std::string& b) { return ZeroPage(b, b.size() / kPage / 2); }},
        {"zeroed last page", [](const std::string& b) { return ZeroPage(b, b.size() / kPage - 1); }},
        {"all zeros", [](const std::string& b) { return std::string(b.size(), '\0'); }},
        {"a text file", [](const std::string&) { return std::string("milk\neggs\nflour\n"); }},
        {"a long text file", [](const std::string&) {
             // The 500 lines come to more than 16000 bytes, so this file cannot be refused merely
             // for being shorter than a page.
             std::string t;
             for (int i = 0; i < 500; ++i) t += "this is not a database, line " + std::to_string(i) + "\n";
             return t;
         }},
        {"another program's database", [&](const std::string&) { return OtherDatabase(scratchDb); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("progress.db");
        const std::string healthy = MakeHealthyFile(path);
        // More than six pages keep the first, second, middle and last page distinct: with seven,
        // they are pages 0, 1, 3 and 6.
        ASSERT_GT(healthy.size(), 6 * kPage);
        const std::string damaged = c.damage(healthy);
        // Guards the case itself: unchanged bytes would open normally, and the failure would then
        // point at the store.
        ASSERT_NE(damaged, healthy);
        WriteBytes(path, damaged);
        ExpectMovedAsideAndFresh(path, damaged);
    }
}

TEST(StoreDamaged, WalAndShmMoveWithTheFile) {
    TempDir dir;
    const std::string live = dir.File("live.db");
    const std::string path = dir.File("progress.db");
    {
        // Copy the files while the store is open: a crash snapshot with a populated WAL.
        auto store = Store::Open(live).store;
        store->SetInt("coins", 12);
        ASSERT_TRUE(store->Save());
        for (const char* suffix : {"", "-wal", "-shm"}) fs::copy_file(live + suffix, path + suffix);
    }
    std::string main = ReadBytes(path);
    const std::string wal = ReadBytes(path + "-wal");
    // An empty log would make the comparison after the move say next to nothing.
    ASSERT_FALSE(wal.empty());
    // The text is 16 bytes long, exactly the length of SQLite's file signature, so everything
    // after it keeps its place.
    main.replace(0, 16, "not sqlite here!");
    WriteBytes(path, main);

    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    ASSERT_EQ(opened.status, StoreOpenStatus::RecoveredDamaged);
    EXPECT_EQ(ReadBytes(opened.movedAsidePath), main);
    EXPECT_EQ(ReadBytes(opened.movedAsidePath + "-wal"), wal);
    // Only the index's presence is checked, not its bytes, unlike the file and the log.
    EXPECT_TRUE(fs::exists(opened.movedAsidePath + "-shm"));
    // The log held this saved value; finding it here would mean the old log had been applied to
    // the new file.
    EXPECT_FALSE(opened.store->HasKey("coins"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(StoreDamaged, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    std::vector<std::string> asides;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Each round writes different text, so a copy overwritten by a later round shows up as a
        // mismatch.
        const std::string text = "junk number " + std::to_string(i) + "\n";
        WriteBytes(path, text);
        // The store closes at the end of each round, before the next one writes junk over its
        // file.
        StoreOpenResult opened = Store::Open(path);
        ASSERT_EQ(opened.status, StoreOpenStatus::RecoveredDamaged);
        asides.push_back(opened.movedAsidePath);
    }
    EXPECT_EQ(log.lines.size(), 3u);
    // All three land within a second or two, so names must not collide.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadBytes(asides[size_t(i)]), "junk number " + std::to_string(i) + "\n");
}

TEST(StoreDamaged, EmptyFileIsAFreshStartNotDamage) {
    // A crash between creating the file and its first write leaves zero bytes: nothing to keep.
    TempDir dir;
    const std::string path = dir.File("progress.db");
    WriteBytes(path, "");
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    EXPECT_EQ(opened.status, StoreOpenStatus::Created);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"progress.db", "progress.db-shm", "progress.db-wal", "progress.db.lock"}));
    opened.store->SetInt("coins", 1);
    EXPECT_TRUE(opened.store->Save());
}

}  // namespace
}  // namespace sb::store_test
