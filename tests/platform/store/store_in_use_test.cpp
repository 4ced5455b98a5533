// One store at a time on a save: a second one, in this process or another, reads it, says
// once that it is in use and never writes it; the save is free again once the first closes
// or its process dies.
#include <unistd.h>

#include <chrono>

#include "store_test_support.h"
#include "support/killed_child.h"

namespace sb::store_test {
namespace {

std::string Files(const std::string& path) { return ReadBytes(path) + "|" + ReadBytes(path + "-wal"); }

// The second store on a held save, from its open to the end of its run.
void ExpectInUseAndWritesNothing(const std::string& path, int64_t coinsOnDisk) {
    const std::string before = Files(path);
    LogCapture log;
    StoreOpenResult second = Store::Open(path);
    EXPECT_EQ(second.status, StoreOpenStatus::InUse);
    EXPECT_NE(second.message.find("in use"), std::string::npos) << second.message;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    Store& store = *second.store;
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), coinsOnDisk) << "the player still sees their progress";

    store.SetInt("coins", coinsOnDisk - 300);  // a board bought in the second copy
    store.SetString("board", "vantron");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastError().find("in use"), std::string::npos) << store.LastError();
    EXPECT_EQ(store.GetInt("coins"), coinsOnDisk - 300);
    EXPECT_TRUE(store.HasUnsavedChanges());
    second.store.reset();
    EXPECT_EQ(log.lines.size(), 1u) << "one notice a run";
    EXPECT_TRUE(Files(path) == before) << "the second store wrote to the save";
}

TEST(StoreInUse, SecondStoreInTheSameProcessReadsAndNeverWrites) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    auto first = Store::Open(path).store;
    first->SetInt("coins", 1000);
    ASSERT_TRUE(first->Save());

    ExpectInUseAndWritesNothing(path, 1000);

    // The first store goes on as if nothing happened, and the next open gets the save.
    first->SetInt("coins", 700);
    EXPECT_TRUE(first->Save()) << first->LastError();
    first.reset();
    LogCapture log;
    StoreOpenResult next = Store::Open(path);
    EXPECT_EQ(next.status, StoreOpenStatus::Opened);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(next.store->GetInt("coins"), 700);
    EXPECT_FALSE(next.store->HasKey("board"));
    next.store->SetInt("coins", 650);
    EXPECT_TRUE(next.store->Save());
}

TEST(StoreInUse, StoreThatFoundTheSaveInUseNeverWritesItEvenOnceItIsFree) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    auto first = Store::Open(path).store;
    first->SetInt("coins", 1000);
    ASSERT_TRUE(first->Save());
    StoreOpenResult second = Store::Open(path);
    ASSERT_EQ(second.status, StoreOpenStatus::InUse);
    first->SetInt("coins", 700);  // the first copy buys something
    ASSERT_TRUE(first->Save());
    first.reset();

    second.store->SetInt("coins", 1500);  // what the second copy thinks it holds
    EXPECT_FALSE(second.store->Save());
    second.store->SaveInBackground();  // the game's way of saving hands nothing over either
    second.store->Poll();
    EXPECT_FALSE(second.store->IsSaving());
    second.store.reset();
    EXPECT_EQ(Store::Open(path).store->GetInt("coins"), 700);
}

TEST(StoreInUse, SaveHeldByAnotherProcessIsInUseAndFreeOnceItIsKilled) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    // The child holds the save until it is killed, and says whether it could take it.
    KilledChild child([&](int fd) {
        auto store = Store::Open(path).store;
        store->SetInt("coins", 400);
        const char ok = store->Save() && store->IsPersistent() ? 'y' : 'n';
        if (write(fd, &ok, 1) != 1) _exit(3);
        for (;;) pause();
    });
    ASSERT_TRUE(child.started());
    char ok = 0;
    const bool childReady = child.Read(&ok, 1, std::chrono::seconds(10));
    if (childReady && ok == 'y') ExpectInUseAndWritesNothing(path, 400);
    const bool killed = child.Kill();
    ASSERT_TRUE(childReady && ok == 'y') << "the child could not take the save";
    EXPECT_TRUE(killed);

    LogCapture log;
    StoreOpenResult next = Store::Open(path);
    EXPECT_EQ(next.status, StoreOpenStatus::Opened);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(next.store->GetInt("coins"), 400);
    next.store->SetInt("coins", 100);
    EXPECT_TRUE(next.store->Save()) << next.store->LastError();
}

}  // namespace
}  // namespace sb::store_test
