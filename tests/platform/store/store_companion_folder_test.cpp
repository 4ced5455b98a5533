// A folder where the -wal, -journal or -shm belongs is damage like any other: the set is
// moved aside and the game starts; where it cannot be moved, the game runs from memory.
#include <unistd.h>

#include "store_snapshot.h"

namespace sb::store_test {
namespace {

const char* const kCompanions[] = {"-wal", "-journal", "-shm"};

// A closed progress file of four saves, with a folder (holding a file) in the companion's place.
void PlantFolder(const std::string& path, const TempDir& source, const std::string& suffix) {
    SnapshotAfterSaves(source.File("live.db"), 4);
    WriteBytes(path, ReadBytes(source.File("live.db")));
    fs::create_directory(path + suffix);
    WriteBytes(path + suffix + "/inside.txt", "kept");
}

TEST(StoreCompanionFolder, FolderInACompanionsPlaceIsMovedAsideWithTheSet) {
    for (const std::string suffix : kCompanions) {
        SCOPED_TRACE(suffix);
        TempDir dir, source;
        const std::string path = dir.File("progress.db");
        PlantFolder(path, source, suffix);
        const std::string bytes = ReadBytes(path);

        LogCapture log;
        StoreOpenResult opened = Store::Open(path);
        ASSERT_EQ(opened.status, StoreOpenStatus::RecoveredDamaged) << (log.lines.empty() ? "" : log.lines[0]);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(opened.movedAsidePath), std::string::npos) << log.lines[0];
        const std::string& aside = opened.movedAsidePath;
        EXPECT_TRUE(ReadBytes(aside) == bytes);
        EXPECT_EQ(ReadBytes(aside + suffix + "/inside.txt"), "kept");
        EXPECT_FALSE(fs::is_directory(path + suffix));

        EXPECT_TRUE(opened.store->IsPersistent());
        ExpectFreshStoreSavesAndReopens(opened, path, log);
    }
}

void ExpectRunsFromMemoryLeavingTheSet(const std::string& path, const std::string& suffix) {
    const std::string bytes = ReadBytes(path);
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    EXPECT_EQ(opened.status, StoreOpenStatus::Unwritable);
    EXPECT_NE(opened.message.find("memory"), std::string::npos) << opened.message;
    Store& store = *opened.store;
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("coins", 7);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(log.lines.size(), 1u) << "one notice a run";
    EXPECT_TRUE(ReadBytes(path) == bytes);
    EXPECT_EQ(ReadBytes(path + suffix + "/inside.txt"), "kept");
}

// A name so long that the move's note and the names aside do not fit in a folder entry,
// while the file and its companions do: the set cannot be moved, whoever runs the test.
TEST(StoreCompanionFolder, SetThatCannotBeMovedRunsFromMemory) {
    for (const std::string suffix : kCompanions) {
        SCOPED_TRACE(suffix);
        TempDir dir, source;
        const std::string path = dir.File(std::string(240 - 3, 'p') + ".db");
        PlantFolder(path, source, suffix);
        ExpectRunsFromMemoryLeavingTheSet(path, suffix);
    }
}

// Root ignores permission bits, so this only means something for an ordinary user.
TEST(StoreCompanionFolder, SetInAReadOnlyFolderRunsFromMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop writes";
    TempDir dir, source;
    fs::create_directory(dir.File("saves"));
    const std::string path = dir.File("saves/progress.db");
    PlantFolder(path, source, "-wal");
    ASSERT_EQ(chmod(dir.File("saves").c_str(), 0555), 0);
    ExpectRunsFromMemoryLeavingTheSet(path, "-wal");
}

}  // namespace
}  // namespace sb::store_test
