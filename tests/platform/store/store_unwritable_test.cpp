// When progress cannot be written the game keeps running from memory, says why once,
// leaves what is on disk alone, and tries again on the next save.
#include <unistd.h>

#include <functional>

#include "store_test_support.h"

namespace sb::store_test {
namespace {

// Puts a store in front of a path it cannot write and compares what it still returns from memory,
// what it reports through LastError and the log, and what is left on disk. The obstacle is a
// regular file or folder in the way, a folder without write permission, or a cap on the file's
// pages. Where a test removes the obstacle, the same Store object must then write the values it
// kept. Tests that read results back destroy the writing store first, so the values can only come
// from the file.
struct UnwritableCase {
    const char* name;
    // Prepares the folder and returns the store path to use.
    std::function<std::string(const TempDir&)> setUp;
};

// The first two paths need a folder where a regular file stands, and the third is itself a folder,
// so no database file can be opened at any of them.
TEST(StoreUnwritable, RunsFromMemoryAndLeavesTheDiskAlone) {
    const std::vector<UnwritableCase> cases = {
        {"under a regular file",
         [](const TempDir& d) {
             WriteBytes(d.File("blocker"), "precious");
             return d.File("blocker/progress.db");
         }},
        {"deep under a regular file",
         [](const TempDir& d) {
             WriteBytes(d.File("blocker"), "precious");
             return d.File("blocker/a/b/progress.db");
         }},
        {"path is a folder",
         [](const TempDir& d) {
             fs::create_directory(d.File("progress.db"));
             WriteBytes(d.File("progress.db/inside.txt"), "precious");
             return d.File("progress.db");
         }},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = c.setUp(dir);
        // Taken after setUp and before Open, so a side file or folder created by Open or by either
        // Save shows up as a difference at the end.
        const std::vector<std::string> before = FolderListing(dir.path());

        // A new capture for each case starts the count at zero. It has to exist before Open,
        // because the one expected line comes from Open and not from the saves.
        LogCapture log;
        StoreOpenResult opened = Store::Open(path);
        EXPECT_EQ(opened.status, StoreOpenStatus::Unwritable);
        // An assertion and not an expectation, because the next line reads lines[0].
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(opened.message.find("memory"), std::string::npos) << opened.message;
        Store& store = *opened.store;
        EXPECT_EQ(store.LastError(), opened.message);
        EXPECT_FALSE(store.IsPersistent());

        store.SetInt("coins", 30);
        store.SetString("name", "Ada");
        EXPECT_FALSE(store.Save());
        // The second failure checks that repeating it adds no log line: one from Open, none from
        // either Save.
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.LastError().empty());
        EXPECT_EQ(store.GetInt("coins"), 30);
        EXPECT_EQ(store.GetString("name"), "Ada");
        // A failed save must leave the values marked as unsaved, or a later save could take them
        // for written and skip them.
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(log.lines.size(), 1u) << "the same failure is reported once";

        EXPECT_EQ(FolderListing(dir.path()), before);
        // Tells the cases apart by what is on disk: the first two have the blocker file, the third
        // has a folder with a file inside it.
        if (fs::is_regular_file(dir.File("blocker"))) EXPECT_EQ(ReadBytes(dir.File("blocker")), "precious");
        else EXPECT_EQ(ReadBytes(dir.File("progress.db/inside.txt")), "precious");
    }
}

TEST(StoreUnwritable, LaterSaveRetriesAndWritesEverything) {
    TempDir dir;
    WriteBytes(dir.File("blocker"), "x");
    const std::string path = dir.File("blocker/progress.db");
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    ASSERT_EQ(opened.status, StoreOpenStatus::Unwritable);
    Store& store = *opened.store;
    store.SetInt("coins", 30);
    store.SetString("name", "Ada");
    // Fails while the blocker still stands, so the values that reach the disk below have outlived
    // both a failed open and a failed save.
    EXPECT_FALSE(store.Save());

    fs::remove(dir.File("blocker"));  // the player fixes the folder
    // Removing the blocker leaves nothing at that name, so this save has to create the folder as
    // well as the database in it.
    EXPECT_TRUE(store.Save()) << store.LastError();
    EXPECT_TRUE(store.LastError().empty());
    EXPECT_TRUE(store.IsPersistent());
    // Closes the first store, so that the second one reads the file and not shared memory.
    opened.store.reset();
    StoreOpenResult reopened = Store::Open(path);
    EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
    EXPECT_EQ(reopened.store->GetInt("coins"), 30);
    EXPECT_EQ(reopened.store->GetString("name"), "Ada");
}

// Root ignores permission bits, so these only mean something for an ordinary user.
TEST(StoreUnwritable, ReadOnlyFolderKeepsProgressReadable) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop writes";
    TempDir dir;
    fs::create_directory(dir.File("saves"));
    const std::string path = dir.File("saves/progress.db");
    {
        auto store = Store::Open(path).store;
        store->SetInt("coins", 10);
        ASSERT_TRUE(store->Save());
    }
    // Read after the inner scope has closed the writing store, so these are the settled contents
    // to compare with later.
    const std::string bytes = ReadBytes(path);
    // Mode 0555 keeps reading and entering the folder but forbids creating, renaming or deleting
    // entries in it. SQLite can still read the database but cannot make its journal beside it.
    ASSERT_EQ(chmod(dir.File("saves").c_str(), 0555), 0);

    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    EXPECT_EQ(opened.status, StoreOpenStatus::Unwritable);
    EXPECT_EQ(log.lines.size(), 1u);
    Store& store = *opened.store;
    EXPECT_EQ(store.GetInt("coins"), 10);
    // From here memory holds 11 and the disk 10. The failed save must keep both as they are.
    store.SetInt("coins", 11);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(path), bytes);

    ASSERT_EQ(chmod(dir.File("saves").c_str(), 0755), 0);
    // The store that opened as unwritable saves without being reopened once the folder allows it.
    EXPECT_TRUE(store.Save()) << store.LastError();
    opened.store.reset();
    EXPECT_EQ(Store::Open(path).store->GetInt("coins"), 11);
}

// A damaged file must be neither replaced nor renamed when the folder is closed to writing. The
// bytes show that it was not rewritten, and the exact listing shows that no copy or side file
// appeared.
TEST(StoreUnwritable, DamagedFileInReadOnlyFolderIsLeftInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop writes";
    TempDir dir;
    fs::create_directory(dir.File("saves"));
    const std::string path = dir.File("saves/progress.db");
    WriteBytes(path, "not a database at all");
    ASSERT_EQ(chmod(dir.File("saves").c_str(), 0555), 0);
    LogCapture log;
    StoreOpenResult opened = Store::Open(path);
    EXPECT_EQ(opened.status, StoreOpenStatus::Unwritable);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(ReadBytes(path), "not a database at all");
    EXPECT_EQ(FolderListing(dir.File("saves")), (std::vector<std::string>{"progress.db"}));
}

class StoreFullDisk : public ::testing::Test {
protected:
    // A file capped at a few pages stands in for a disk with no room left.
    static constexpr int kPages = 8;
    // Members are built from top to bottom and destroyed in reverse: path needs dir, store needs
    // path, and the store closes before its folder goes.
    TempDir dir;
    std::string path = dir.File("progress.db");
    std::unique_ptr<Store> store = Store::Open(path, StoreOptions{kPages}).store;

    void SetUp() override {
        // These saved values are the state on disk that a refused save must leave behind.
        store->SetInt("coins", 100);
        store->SetString("name", "Ada");
        ASSERT_TRUE(store->Save()) << store->LastError();
    }
};

TEST_F(StoreFullDisk, SaveThatDoesNotFitChangesNothingOnDisk) {
    LogCapture log;
    store->SetInt("coins", 200);
    // 8 * 4096 = 32768 bytes, as much as the whole capped file holds at 4096 bytes a page. The
    // pages already in use leave too little room for it.
    store->SetString("replay", std::string(kPages * 4096, 'r'));
    EXPECT_FALSE(store->Save());
    EXPECT_NE(store->LastError().find("full"), std::string::npos) << store->LastError();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store->GetInt("coins"), 200);  // memory still has the newest values
    EXPECT_TRUE(store->HasKey("replay"));

    store.reset();
    EXPECT_EQ(PragmaText(path, "PRAGMA integrity_check"), "ok");
    StoreOpenResult reopened = Store::Open(path);
    EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
    // The whole batch was refused, including the part that would have fitted.
    EXPECT_EQ(reopened.store->GetInt("coins"), 100);
    EXPECT_EQ(reopened.store->GetString("name"), "Ada");
    EXPECT_FALSE(reopened.store->HasKey("replay"));
}

TEST_F(StoreFullDisk, LaterSaveSucceedsOnceItFits) {
    LogCapture log;
    store->SetInt("coins", 200);
    store->SetString("replay", std::string(kPages * 4096, 'r'));
    ASSERT_FALSE(store->Save());
    // Takes the oversized value out of the pending changes, so the next save carries just the
    // coins and the removal.
    store->DeleteKey("replay");
    EXPECT_TRUE(store->Save()) << store->LastError();
    EXPECT_TRUE(store->LastError().empty());
    store.reset();
    auto reopened = Store::Open(path).store;
    // The 200 was set before the failed save and not again, so finding it here shows that the
    // failure kept it pending.
    EXPECT_EQ(reopened->GetInt("coins"), 200);
    EXPECT_FALSE(reopened->HasKey("replay"));
}

// The order is fail, succeed, fail. A success clears LastError but does not make the log speak
// again, so code that needs the current state must read LastError.
TEST_F(StoreFullDisk, FailingAgainAfterASuccessIsNotLoggedAgain) {
    LogCapture log;
    const std::string replay(kPages * 4096, 'r');
    store->SetString("replay", replay);
    ASSERT_FALSE(store->Save());
    store->DeleteKey("replay");
    store->SetInt("coins", 150);
    ASSERT_TRUE(store->Save()) << store->LastError();
    store->SetString("replay", replay);
    EXPECT_FALSE(store->Save());
    // The second failure still fills LastError although it adds nothing to the log.
    EXPECT_NE(store->LastError().find("disk is full"), std::string::npos) << store->LastError();
    ASSERT_EQ(log.lines.size(), 1u) << "one line a run";
    EXPECT_NE(log.lines[0].find("could not save"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("disk is full"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace sb::store_test
