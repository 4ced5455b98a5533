// Saves written off the caller's thread: in order, whole, on disk once the writer is done or
// the store closes, and a failure hands its changes back instead of losing them.
#include <chrono>
#include <thread>

#include "store_test_support.h"

namespace sb::store_test {
namespace {

// What a frame loop does between saves: looks at finished ones until nothing is left to write.
void PollUntilWritten(Store& store) {
    for (int i = 0; store.IsSaving() && i < 20000; ++i) {
        store.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_FALSE(store.IsSaving()) << "the writer never finished";
}

TEST(StoreBackground, ManySavesLandInOrderWithTheLastValue) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    {
        auto store = Store::Open(path).store;
        for (int i = 1; i <= 300; ++i) {
            store->SetInt("count", i);
            store->SetString("last", "step " + std::to_string(i));
            if (i % 3 == 0) store->DeleteKey("odd");
            else store->SetInt("odd", i);
            store->SaveInBackground();
            EXPECT_FALSE(store->HasUnsavedChanges()) << "the save took every change, step " << i;
        }
        PollUntilWritten(*store);
        EXPECT_TRUE(store->LastError().empty()) << store->LastError();
    }
    StoreOpenResult reopened = Store::Open(path);
    ASSERT_EQ(reopened.status, StoreOpenStatus::Opened) << reopened.message;
    EXPECT_EQ(reopened.store->GetInt("count"), 300);
    EXPECT_EQ(reopened.store->GetString("last"), "step 300");
    EXPECT_FALSE(reopened.store->HasKey("odd"));  // 300 deleted it
}

TEST(StoreBackground, ClosingWaitsForWhatWasHandedOver) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    {
        auto store = Store::Open(path).store;
        store->SetInt("coin", 1200);
        store->SetString("nowcharacter", "nvgau");
        store->SaveInBackground();
    }  // closed at once, nothing polled
    auto reopened = Store::Open(path).store;
    EXPECT_EQ(reopened->GetInt("coin"), 1200);
    EXPECT_EQ(reopened->GetString("nowcharacter"), "nvgau");
}

TEST(StoreBackground, SaveWaitsForEarlierBackgroundSavesAndKeepsTheirOrder) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    auto store = Store::Open(path).store;
    store->SetInt("coin", 1);
    store->SaveInBackground();
    store->SetInt("coin", 2);
    store->SaveInBackground();
    store->SetInt("coin", 3);
    ASSERT_TRUE(store->Save()) << store->LastError();
    EXPECT_FALSE(store->IsSaving());
    EXPECT_EQ(Store::Open(path).store->GetInt("coin"), 3);
}

// A file capped at a few pages stands in for a full disk.
TEST(StoreBackground, AFailedBackgroundSaveIsReportedAndItsChangesWrittenLater) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    LogCapture log;
    auto store = Store::Open(path, StoreOptions{8}).store;
    store->SetInt("coin", 100);
    ASSERT_TRUE(store->Save()) << store->LastError();

    store->SetInt("coin", 250);
    store->SetString("replay", std::string(8 * 4096, 'r'));
    store->SaveInBackground();
    PollUntilWritten(*store);
    EXPECT_NE(store->LastError().find("disk is full"), std::string::npos) << store->LastError();
    EXPECT_TRUE(store->HasUnsavedChanges()) << "what failed is pending again";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(Store::Open(path).store->GetInt("coin"), 100) << "nothing of the failed save on disk";

    // Room again: the next save writes what failed, with the newer change beside it.
    store->DeleteKey("replay");
    store->SetInt("key", 3);
    store->SaveInBackground();
    PollUntilWritten(*store);
    EXPECT_TRUE(store->LastError().empty()) << store->LastError();
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    auto reopened = Store::Open(path).store;
    EXPECT_EQ(reopened->GetInt("coin"), 250);
    EXPECT_EQ(reopened->GetInt("key"), 3);
    EXPECT_FALSE(reopened->HasKey("replay"));
}

}  // namespace
}  // namespace sb::store_test
