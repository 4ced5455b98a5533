#include <gtest/gtest.h>

#include "platform/store.h"
#include "records/saved_records.h"

namespace sb {
namespace {

using records::FinishedRun;

TEST(SavedRecords, AnOlderSaveGainsTheNewKeysAtTheirDefaultsAndKeepsItsOwn) {
    std::unique_ptr<Store> store = Store::InMemory();
    store->SetInt("coin", 321);
    store->SetInt("runs", 7);  // a key the save already had stays as it was
    records::WriteMissingKeys(*store);
    EXPECT_EQ(store->GetInt("coin"), 321);
    EXPECT_EQ(store->GetInt("runs"), 7);
    EXPECT_EQ(store->GetInt("musicvolume", -1), 100);
    EXPECT_EQ(store->GetInt("effectsvolume", -1), 100);
    EXPECT_EQ(store->GetInt("reducedmotion", -1), 0);
    EXPECT_EQ(store->GetInt("vibration", -1), 1);
    EXPECT_EQ(store->GetInt("dailybest", -1), 0);
    EXPECT_TRUE(store->IsString("dailydate"));
    EXPECT_EQ(store->GetInt("distance", -1), 0);
}

TEST(SavedRecords, RunsAddUpAndTheLongestStays) {
    std::unique_ptr<Store> store = Store::InMemory();
    records::WriteMissingKeys(*store);
    const FinishedRun runs[] = {{500, 12, 340.7f, false, ""}, {90, 3, 80.2f, false, ""}, {1200, 40, 910, false, ""}};
    for (const FinishedRun& r : runs) records::CountRun(*store, r);
    EXPECT_EQ(store->GetInt("runs"), 3);
    EXPECT_EQ(store->GetInt("distance"), 340 + 80 + 910);
    EXPECT_EQ(store->GetInt("coinscollected"), 55);
    EXPECT_EQ(store->GetInt("longestrun"), 910);
    EXPECT_EQ(store->GetInt("dailybest"), 0) << "no daily run was played";
}

TEST(SavedRecords, TheDailyBestBelongsToItsDay) {
    struct Step {
        int score;
        const char* date;
        int bestAfter;
    };
    const Step steps[] = {
        {400, "2027-01-04", 400},
        {250, "2027-01-04", 400},   // a lower score the same day keeps the best
        {600, "2027-01-04", 600},
        {150, "2027-01-05", 150},   // a new day starts from 0
    };
    std::unique_ptr<Store> store = Store::InMemory();
    records::WriteMissingKeys(*store);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        records::CountRun(*store, {s.score, 0, 10, true, s.date});
        EXPECT_EQ(records::DailyBest(*store, s.date), s.bestAfter);
        EXPECT_EQ(store->GetString("dailydate"), s.date);
    }
    EXPECT_EQ(records::DailyBest(*store, "2027-01-04"), 0) << "yesterday's best is not today's";
    EXPECT_EQ(records::DailyBest(*store, "2027-01-06"), 0);
}

TEST(SavedRecords, SettingsReadWithinTheirRange) {
    std::unique_ptr<Store> store = Store::InMemory();
    EXPECT_EQ(records::MusicVolume(store.get()), 100) << "missing: the default";
    EXPECT_EQ(records::MusicVolume(nullptr), 100);
    EXPECT_TRUE(records::VibrationOn(nullptr));
    EXPECT_FALSE(records::ReducedMotion(nullptr));
    store->SetInt("musicvolume", 140);
    store->SetInt("effectsvolume", -5);
    store->SetInt("reducedmotion", 1);
    store->SetInt("vibration", 0);
    EXPECT_EQ(records::MusicVolume(store.get()), 100);
    EXPECT_EQ(records::EffectsVolume(store.get()), 0);
    EXPECT_TRUE(records::ReducedMotion(store.get()));
    EXPECT_FALSE(records::VibrationOn(store.get()));
}

}  // namespace
}  // namespace sb
