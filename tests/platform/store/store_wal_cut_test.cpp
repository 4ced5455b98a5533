// A power cut may keep any of the unsynced writes of the save it interrupts, in any order: a
// later frame of that save, its commit too, can be on disk while an earlier one is torn.
// SQLite then reads the saves before it, all of them whole; so must the store, without
// moving anything aside. A frame torn in a save that a later save followed is damage.
#include <functional>
#include <map>

#include "platform/random.h"
#include "store_snapshot.h"

namespace sb::store_test {
namespace {

constexpr size_t kSector = 512;

// Rows as SQLite reads them from a copy of the files, or as the store holds them.
using Rows = std::map<std::string, std::string>;

// A value as a short line: its kind, its start, its length.
std::string Shown(bool isText, const std::string& value) {
    return (isText ? "text " : "int ") + value.substr(0, 12) + " (" + std::to_string(value.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(value) % 100000) + ")";
}

Rows SqliteReads(const std::string& path) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM progress", -1, &s, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                const auto text = [&](int column) {
                    const unsigned char* t = sqlite3_column_text(s, column);
                    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("<null>");
                };
                const bool isText = sqlite3_column_int(s, 1) == 1;
                rows[text(0)] = Shown(isText, text(isText ? 3 : 2));
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

Rows StoreHolds(const Store& store) {
    Rows rows;
    for (const std::string& key : store.Keys()) {
        const bool isText = store.IsString(key);
        rows[key] = Shown(isText, isText ? store.GetString(key) : std::to_string(store.GetInt(key)));
    }
    return rows;
}

// Frames from the start of the log that carry its header's salts: the log as it stands, not
// the frames of an earlier one left past its end.
size_t CurrentFrames(const std::string& wal) {
    const WalLayout w = ReadWalLayout(wal);
    size_t n = 0;
    while (n < w.frames && wal.compare(w.Frame(n + 1) + 8, 8, wal, 16, 8) == 0) ++n;
    return n;
}

// The files right after `saves` saves returned, and the log as the next save leaves it once
// all its writes are on disk. Those writes are what a cut may keep or lose.
struct Cut {
    FileSet synced;
    std::string written;  // the log with the next save whole
    WalLayout w;
    size_t first = 0, last = 0;  // the next save's frames, its commit last
    int saves = 0;
};

// `saves` is at least 7 when the log restarts.
Cut MakeCut(const TempDir& d, int saves, bool restartLog) {
    Cut c;
    FileSet next;
    if (restartLog) {
        // A long log, checkpointed; the save after it starts a new log over the old one's frames.
        const std::string path = d.File("restart.db");
        auto store = Store::Open(path).store;
        for (int i = 1; i <= saves + 1; ++i) {
            if (i == 7) {
                sqlite3* db = nullptr;
                sqlite3_open(path.c_str(), &db);
                EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(FULL)", nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(db);
            }
            if (i == saves + 1)
                for (const char* suffix : {"", "-wal", "-shm"}) c.synced[suffix] = ReadBytes(path + suffix);
            store->SetInt("coins", i);
            store->SetString("s/" + std::to_string(i), SavedText(i));
            EXPECT_TRUE(store->Save()) << store->LastError();
        }
        next["-wal"] = ReadBytes(path + "-wal");
    } else {
        c.synced = SnapshotAfterSaves(d.File("live.db"), saves, &next, 1);
    }
    c.saves = saves;
    c.written = next["-wal"];
    c.w = ReadWalLayout(c.written);
    c.first = CurrentFrames(c.synced["-wal"]) + 1;
    c.last = CurrentFrames(c.written);
    EXPECT_EQ(c.synced["-wal"].compare(0, c.w.Frame(c.first), c.written, 0, c.w.Frame(c.first)), 0)
        << "the next save rewrote a synced frame";
    EXPECT_GT(c.last, c.first) << "the next save needs two frames";
    EXPECT_TRUE(IsCommitFrame(c.written, c.w, c.last));
    if (restartLog) {
        EXPECT_GT(c.synced["-wal"].size(), c.w.Frame(c.last + 1)) << "no older frames under the save";
    }
    return c;
}

// What lay at those bytes before the save: the synced log's, zeros past its end.
std::string Before(const Cut& c, size_t at, size_t size) {
    std::string bytes = c.synced.at("-wal").substr(std::min(at, c.synced.at("-wal").size()), size);
    bytes.resize(size, '\0');
    return bytes;
}

// The next save's log with `size` bytes from `at` as they were before it.
std::string Lost(const Cut& c, std::string wal, size_t at, size_t size) {
    wal.replace(at, size, Before(c, at, size));
    return wal;
}

// The log with the `nth` sector of a frame's page, among those the save changed, as before.
std::string Torn(const Cut& c, const std::string& wal, size_t frame, size_t nth = 0) {
    for (size_t at = c.w.Page(frame); at < c.w.Page(frame) + c.w.pageSize; at += kSector) {
        if (wal.compare(at, kSector, Before(c, at, kSector)) != 0 && nth-- == 0) return Lost(c, wal, at, kSector);
    }
    ADD_FAILURE() << "frame " << frame << " changed too few sectors";
    return wal;
}

struct Opened {
    StoreOpenStatus status;
    Rows store, sqlite;
    std::vector<std::string> log;
};

// Plants the files twice: SQLite reads one copy directly, the store opens the other.
Opened PlantAndOpen(const FileSet& files) {
    TempDir dir;
    Plant(dir.File("progress.db"), files);
    Plant(dir.File("copy.db"), files);
    Opened o;
    o.sqlite = SqliteReads(dir.File("copy.db"));
    LogCapture log;
    StoreOpenResult opened = Store::Open(dir.File("progress.db"));
    o.status = opened.status;
    o.store = StoreHolds(*opened.store);
    o.log = log.lines;
    return o;
}

// The rows the player sees after `saves` saves.
Rows AfterSaves(int saves) {
    Rows rows{{"coins", Shown(false, std::to_string(saves))}};
    for (int i = 1; i <= saves; ++i) rows["s/" + std::to_string(i)] = Shown(true, SavedText(i));
    return rows;
}

struct CutCase {
    std::string name;
    bool restartLog;
    std::function<std::string(const Cut&)> wal;
    bool damaged;  // otherwise the store opens with the synced saves
};

TEST(StoreWalCut, OnlyWhatSqliteWouldReadCounts) {
    const std::vector<CutCase> cases = {
        {"the first frame's page torn, the commit whole", false,
         [](const Cut& c) { return Torn(c, c.written, c.first, 1); }, false},
        {"the first frame's page never written, the commit whole", false,
         [](const Cut& c) { return Lost(c, c.written, c.w.Page(c.first), c.w.pageSize); }, false},
        {"over an older log: the first frame's page torn, the commit whole", true,
         [](const Cut& c) { return Torn(c, c.written, c.first); }, false},
        {"over an older log: the first frame's page never written, the commit whole", true,
         [](const Cut& c) { return Lost(c, c.written, c.w.Page(c.first), c.w.pageSize); }, false},
        {"the first frame's page torn, the commit cut short", false,
         [](const Cut& c) { return Torn(c, c.written, c.first).substr(0, c.w.Page(c.last) + 100); },
         false},
        {"every frame torn but the commit", false,
         [](const Cut& c) {
             std::string wal = c.written;
             for (size_t n = c.first; n < c.last; ++n) wal = Torn(c, wal, n);
             return wal;
         },
         false},
        {"a frame's header never written, the commit whole", false,
         [](const Cut& c) { return Lost(c, c.written, c.w.Frame(c.first), 24); }, false},
        {"a frame torn in a synced save, later saves whole", false,
         [](const Cut& c) {
             std::string wal = c.synced.at("-wal");
             std::fill_n(wal.begin() + std::ptrdiff_t(c.w.Page(1) + 3 * kSector), kSector, 'x');
             return wal;
         },
         true},
        {"the synced save's commit torn, a frame of the next save after it", false,
         [](const Cut& c) {
             std::string wal = c.written.substr(0, c.w.Frame(c.first + 1));
             std::fill_n(wal.begin() + std::ptrdiff_t(c.w.Page(c.first - 1) + kSector), kSector, 'x');
             return wal;
         },
         true},
        {"a garbage header over synced frames", false,
         [](const Cut& c) {
             std::string wal = c.written;
             std::fill_n(wal.begin(), 32, '\x5a');
             return wal;
         },
         true},
    };
    for (const CutCase& k : cases) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        const Cut c = MakeCut(dir, k.restartLog ? 7 : 4, k.restartLog);
        FileSet files = c.synced;
        files["-wal"] = k.wal(c);
        const Opened o = PlantAndOpen(files);
        if (k.damaged) {
            EXPECT_EQ(o.status, StoreOpenStatus::RecoveredDamaged);
            EXPECT_TRUE(o.store.empty());
            continue;
        }
        EXPECT_EQ(o.status, StoreOpenStatus::Opened) << (o.log.empty() ? "" : o.log.front());
        EXPECT_TRUE(o.log.empty());
        EXPECT_EQ(o.sqlite, AfterSaves(c.saves));
        EXPECT_EQ(o.store, o.sqlite);
    }
}

// Each write of the interrupted save (a frame's header, each sector of its page) is kept or
// lost on its own, and the log's length is any the writes could have left.
std::string SimulatedCut(const Cut& c, Random& r) {
    std::string wal = c.written;
    const int keepPercent = r.Range(10, 91);
    size_t end = c.w.Frame(c.first);  // past the last write kept
    for (size_t n = c.first; n <= c.last; ++n) {
        std::vector<std::pair<size_t, size_t>> writes{{c.w.Frame(n), 24}};
        for (size_t s = 0; s < c.w.pageSize; s += kSector) writes.emplace_back(c.w.Page(n) + s, kSector);
        for (const auto& [at, size] : writes) {
            if (r.Range(0, 100) < keepPercent) end = at + size;
            else wal = Lost(c, wal, at, size);
        }
    }
    const size_t syncedSize = c.synced.at("-wal").size();
    if (wal.size() > syncedSize) {
        const size_t lengths[] = {syncedSize, std::max(syncedSize, end), wal.size()};
        wal.resize(lengths[r.Range(0, 3)]);
    }
    return wal;
}

TEST(StoreWalCut, SeededCutsNeverResetIntactProgress) {
    TempDir dir;
    const Cut cuts[] = {MakeCut(dir, 4, false), MakeCut(dir, 7, true)};
    Random r{2024};
    int partial = 0;
    for (int i = 0; i < 300; ++i) {
        const Cut& c = cuts[i % 2];
        FileSet files = c.synced;
        files["-wal"] = SimulatedCut(c, r);
        SCOPED_TRACE("cut " + std::to_string(i) + (i % 2 ? ", over an older log" : ""));
        const Opened o = PlantAndOpen(files);
        ASSERT_EQ(o.status, StoreOpenStatus::Opened) << (o.log.empty() ? "" : o.log.front());
        ASSERT_EQ(o.store, o.sqlite);
        const bool whole = o.sqlite == AfterSaves(c.saves + 1);
        ASSERT_TRUE(whole || o.sqlite == AfterSaves(c.saves));
        partial += whole ? 0 : 1;
    }
    EXPECT_GT(partial, 100) << "most cuts should lose the interrupted save";
}

}  // namespace
}  // namespace sb::store_test
