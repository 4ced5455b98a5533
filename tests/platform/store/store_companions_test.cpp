// The -wal and -journal beside a progress file count with it: when one is damaged or belongs
// to another database, the whole set is moved aside untouched; what a kill leaves is kept.
#include <functional>

#include "store_snapshot.h"

namespace sb::store_test {
namespace {

// Runs SQL and reports a failure without stopping the caller. The message belongs to SQLite, so
// sqlite3_free releases it; on success it is null, which that call accepts.
void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

// A progress file of four saves, copied with its log while the store is open.
FileSet FourSaves(const TempDir& d) { return SnapshotAfterSaves(d.File("live.db"), 4); }

// The same, with the log of a fifth save that is still to be cut or damaged.
FileSet FourSavesAndNext(const TempDir& d, std::string& nextWal) {
    FileSet next;
    FileSet files = SnapshotAfterSaves(d.File("live.db"), 4, &next, 1);
    nextWal = next["-wal"];
    return files;
}

// A save of four stopped half way in rollback mode: pages of the file already written over,
// the journal holding the old ones.
FileSet HotJournal(const TempDir& d) {
    const std::string path = d.File("rollback.db");
    SnapshotAfterSaves(path, 4);  // closed again: everything is in the file
    // Kept so the end of this function can prove that changed pages really reached the file before
    // the commit.
    const std::string before = ReadBytes(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Leaves WAL mode, so that the next write keeps old pages in a -journal file instead of
    // appending new ones to a log.
    Exec(db, "PRAGMA journal_mode=DELETE");
    // With room for hardly any pages, SQLite has to spill changed ones into the file while the
    // transaction is still open. A roomy cache would hold them back until commit and leave the
    // file unchanged.
    Exec(db, "PRAGMA cache_size=1");
    Exec(db, "BEGIN IMMEDIATE");
    // Each matching row grows by 3000 characters, since 1500 zero bytes become 3000 hex digits,
    // which dirties more pages than the cache can hold.
    Exec(db, "UPDATE progress SET text_value = text_value || replace(hex(zeroblob(1500)), '0', 'z') WHERE kind = 1");
    // Both files are read before the rollback, which puts the old pages back and deletes the
    // journal.
    FileSet files{{"", ReadBytes(path)}, {"-journal", ReadBytes(path + "-journal")}};
    Exec(db, "ROLLBACK");
    sqlite3_close(db);
    EXPECT_NE(files[""], before) << "the cut-short save has not reached the file";
    // SQLite ignores a journal whose first byte is zero, so an empty or zeroed one would not test
    // recovery.
    EXPECT_FALSE(files["-journal"].empty() || files["-journal"][0] == 0) << "the journal is not live";
    return files;
}

// The journal header keeps its sector size at byte 20 and its page size at byte 24. The first
// record starts one sector in: a four-byte page number, then the page's old bytes.
size_t JournalSector(const std::string& j) { return Get32(j, 20); }
size_t JournalPage(const std::string& j) { return Get32(j, 24); }

// The log of a database that is not a progress file, with pages of another size.
std::string OtherWal(const TempDir& d) {
    const std::string path = d.File("other.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The page size has to be chosen before the first write and before WAL mode, after which it is
    // fixed.
    Exec(db, "PRAGMA page_size=8192");
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "CREATE TABLE notes(text TEXT)");
    Exec(db, "INSERT INTO notes VALUES ('milk'), ('eggs')");
    // Read while the connection is open, because closing the last one folds the log into the file
    // and deletes it.
    std::string wal = ReadBytes(path + "-wal");
    sqlite3_close(db);
    return wal;
}

// Returns the number of the last frame that commits, counted from 1, or 0 if none does. Frames
// after it belong to a save that never finished.
size_t LastCommitFrame(const std::string& wal) {
    WalLayout w = ReadWalLayout(wal);
    size_t last = 0;
    for (size_t n = 1; n <= w.frames; ++n)
        if (IsCommitFrame(wal, w, n)) last = n;
    return last;
}

// plant builds its files under other names in the given folder and returns their bytes by suffix,
// with "" for the database itself. The test then writes them beside the path it opens.
struct SetCase {
    std::string name;
    std::function<FileSet(const TempDir&)> plant;
};

void ExpectSetMovedAside(const std::string& path, const FileSet& planted) {
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    ASSERT_EQ(opened.status, StoreOpenStatus::RecoveredDamaged) << (log.lines.empty() ? "" : log.lines[0]);
    const std::string& aside = opened.movedAsidePath;
    for (const auto& [suffix, bytes] : planted)
        EXPECT_TRUE(ReadBytes(aside + suffix) == bytes) << "\"" << suffix << "\" must be kept byte for byte";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];

    EXPECT_TRUE(opened.store->Keys().empty());
    ExpectFreshStoreSavesAndReopens(opened, path, log);
}

TEST(StoreCompanions, DamagedOrForeignCompanionsMoveTheSetAside) {
    const std::vector<SetCase> cases = {
        {"bit flip in the page of an early saved frame",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             // WAL checksums run on from frame to frame, so damage in frame 1 also invalidates
             // every later frame. Stopping quietly at the first bad frame would lose all the saves
             // behind it.
             f["-wal"] = FlipBit(f["-wal"], ReadWalLayout(f["-wal"]).Page(1) + 2000, 3);
             return f;
         }},
        {"bit flip in the page of the last commit frame",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             f["-wal"] = FlipBit(f["-wal"], ReadWalLayout(f["-wal"]).Page(LastCommitFrame(f["-wal"])) + 100, 6);
             return f;
         }},
        {"bit flip in a frame's salt",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             // In a frame's 24-byte header the page number fills bytes 0 to 3, the salts 8 to 15
             // and the checksum 16 to 23. That places offset 9 here, and 18 and 3 in the next two
             // cases.
             f["-wal"] = FlipBit(f["-wal"], ReadWalLayout(f["-wal"]).Frame(2) + 9, 2);
             return f;
         }},
        {"bit flip in a frame's checksum",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             f["-wal"] = FlipBit(f["-wal"], ReadWalLayout(f["-wal"]).Frame(2) + 18, 5);
             return f;
         }},
        {"bit flip in a frame's page number",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             f["-wal"] = FlipBit(f["-wal"], ReadWalLayout(f["-wal"]).Frame(2) + 3, 0);
             return f;
         }},
        {"bit flip in the log's header",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             // Byte 17 lies in the header's first salt, which the header's own checksum covers and
             // which the frames repeat.
             f["-wal"] = FlipBit(f["-wal"], 17, 1);
             return f;
         }},
        {"log and index of another progress file",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             FileSet other = SnapshotAfterSaves(d.File("other.db"), 4);
             // Log and index come from the same store and agree with each other; only the database
             // beside them is a different one.
             f["-wal"] = other["-wal"];
             f["-shm"] = other["-shm"];
             return f;
         }},
        {"log of another progress file beside this one's index",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             f["-wal"] = SnapshotAfterSaves(d.File("other.db"), 2)["-wal"];
             return f;
         }},
        {"log of a database with larger pages", [](const TempDir& d) {
             FileSet f = FourSaves(d);
             // With the index gone, the log alone has to show that it does not belong here.
             f.erase("-shm");
             f["-wal"] = OtherWal(d);
             return f;
         }},
        {"log without its database",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             f.erase("");
             return f;
         }},
        {"hot journal with a damaged header",
         [](const TempDir& d) {
             FileSet f = HotJournal(d);
             // The first byte turns from 0xd9 into 0xdb, still not zero, so the journal cannot
             // pass for a finished one.
             f["-journal"] = FlipBit(f["-journal"], 0, 1);
             return f;
         }},
        {"hot journal with a damaged page",
         [](const TempDir& d) {
             FileSet f = HotJournal(d);
             const std::string& j = f["-journal"];
             // SQLite's journal checksum adds up only every 200th byte, counting back from the
             // page's end. For a 4096-byte page this hits byte 3896, which is summed; a flip at
             // most other offsets would leave the checksum matching.
             f["-journal"] = FlipBit(j, JournalSector(j) + 4 + JournalPage(j) - 200, 0);
             return f;
         }},
        {"hot journal cut short",
         [](const TempDir& d) {
             FileSet f = HotJournal(d);
             const std::string& j = f["-journal"];
             // Ends half way through the first page record. With 512-byte sectors and 4096-byte
             // pages, 512 + 4 + 2048 = 2564 bytes remain.
             f["-journal"] = j.substr(0, JournalSector(j) + 4 + JournalPage(j) / 2);
             return f;
         }},
        {"hot journal without its database",
         [](const TempDir& d) {
             FileSet f = HotJournal(d);
             f.erase("");
             return f;
         }},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps copies moved aside earlier out of the next one.
        TempDir dir;
        const std::string path = dir.File("progress.db");
        const FileSet planted = c.plant(dir);
        Plant(path, planted);
        ExpectSetMovedAside(path, planted);
    }
}

struct KeptCase {
    std::string name;
    std::function<FileSet(const TempDir&)> plant;
    int saves;  // what the reopened store must hold
};

TEST(StoreCompanions, WhatAKillLeavesIsKept) {
    const std::vector<KeptCase> cases = {
        {"the files right after a save returned", FourSaves, 4},
        {"a frame cut off after the last save",
         [](const TempDir& d) {
             std::string next;
             FileSet f = FourSavesAndNext(d, next);
             // The longer log begins with the four-save log, so this keeps all of that plus one
             // frame header of 24 bytes and 700 bytes of its page.
             f["-wal"] = next.substr(0, f["-wal"].size() + 24 + 700);
             return f;
         },
         4},
        {"whole frames of a save that never committed",
         [](const TempDir& d) {
             std::string next;
             FileSet f = FourSavesAndNext(d, next);
             // If the old log has 10 frames, the commit must be frame 12 or later, so that cutting
             // before it still leaves a whole uncommitted frame 11.
             EXPECT_GT(LastCommitFrame(next), ReadWalLayout(f["-wal"]).frames + 1) << "the save needs two frames";
             f["-wal"] = next.substr(0, ReadWalLayout(next).Frame(LastCommitFrame(next)));
             return f;
         },
         4},
        {"a commit frame whose page was never written",
         [](const TempDir& d) {
             std::string next;
             FileSet f = FourSavesAndNext(d, next);
             const WalLayout w = ReadWalLayout(next);
             const size_t last = LastCommitFrame(next);
             // The header of the last frame stays and its page is swapped for frame 1's, so the
             // stored checksum no longer matches, as when only the header reached the disk.
             next.replace(w.Page(last), w.pageSize, next.substr(w.Page(1), w.pageSize));  // what lay there before
             f["-wal"] = next;
             return f;
         },
         4},
        {"a log restarted after a checkpoint, older frames past its end",
         [](const TempDir& d) {
             const std::string path = d.File("live.db");
             auto store = Store::Open(path).store;
             for (int i = 1; i <= 7; ++i) {
                 // A full checkpoint copies the log into the database, so the seventh save may
                 // write from the log's start again. Its frames get new salts, and older frames
                 // remain beyond them.
                 if (i == 7) {
                     sqlite3* db = nullptr;
                     sqlite3_open(path.c_str(), &db);
                     Exec(db, "PRAGMA wal_checkpoint(FULL)");
                     sqlite3_close(db);
                 }
                 store->SetInt("coins", i);
                 store->SetString("s/" + std::to_string(i), SavedText(i));
                 EXPECT_TRUE(store->Save());
             }
             FileSet f;
             // Read while the store is open, since closing it would fold the log away.
             for (const char* suffix : {"", "-wal", "-shm"}) f[suffix] = ReadBytes(path + suffix);
             const WalLayout w = ReadWalLayout(f["-wal"]);
             // Compares the salts in the log's header with those of its last frame; a difference
             // marks that frame as left over.
             EXPECT_NE(f["-wal"].substr(16, 8), f["-wal"].substr(w.Frame(w.frames) + 8, 8))
                 << "the last frame should belong to the log before the restart";
             return f;
         },
         7},
        {"a hot journal of a save cut short", HotJournal, 4},
        {"a finished journal",
         [](const TempDir& d) {
             FileSet f = FourSaves(d);
             // A journal starting with zeros has nothing to roll back, so the saves in the log
             // must stand.
             f["-journal"] = std::string(512, '\0');
             return f;
         },
         4},
        {"an empty log beside a closed file",
         [](const TempDir& d) {
             // The returned snapshot is dropped on purpose: it was taken while the store was open,
             // and this case needs the file as closing left it.
             SnapshotAfterSaves(d.File("live.db"), 4);
             return FileSet{{"", ReadBytes(d.File("live.db"))}, {"-wal", ""}};
         },
         4},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("progress.db");
        Plant(path, c.plant(dir));
        LogCapture log;
        StoreOpenResult opened = Store::Open(path);
        EXPECT_EQ(opened.status, StoreOpenStatus::Opened);
        // The message is built only if the expectation fails, and then there is a first line to
        // show.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        ExpectSaves(*opened.store, c.saves);
        for (const std::string& name : FolderListing(dir.path()))
            EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace sb::store_test
