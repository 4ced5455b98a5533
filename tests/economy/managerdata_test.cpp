// Saved progress through the real component: first-run values, per-key initialisation,
// the three kinds of setter, the price table, and progress surviving a restart.
#include <gtest/gtest.h>

#include <string>

#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/run_state.h"
#include "runner/Playermuving.h"

namespace sb {
namespace {

// These tests work on two levels: data() calls the component as the game does, and store() looks
// at the keys underneath or plants values there.
class SavedProgress : public GameFixture {
protected:
    // May be called again within a test: the new engine reads what the last one saved. Static run
    // state outlives an engine, so it is reset before the start, and one frame runs before the
    // component is used.
    void Boot() {
        ResetSharedRunState();
        StartGame();
        RunFrames(1);
    }
    // Valid only after Boot. Fetch it anew after a restart instead of keeping a reference, because
    // the component belongs to the engine that was started.
    managerdata& data() { return *managerdata::manager; }
};

struct FirstRunInt {
    const char* key;
    int value;
};

class FirstRunInts : public SavedProgress, public ::testing::WithParamInterface<FirstRunInt> {};

// The key's presence is checked first, because many of the expected values are 0 and a missing
// counter also reads as 0. The type matters too: a number kept as text fails here.
TEST_P(FirstRunInts, FreshInstallGetsItsValue) {
    Boot();
    ASSERT_TRUE(store().HasKey(GetParam().key));
    EXPECT_FALSE(store().IsString(GetParam().key));
    EXPECT_EQ(store().GetInt(GetParam().key), GetParam().value) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FirstRunInts,
    ::testing::Values(FirstRunInt{"key", 4}, FirstRunInt{"coin", 1000}, FirstRunInt{"coinmuving", 0},
                      FirstRunInt{"van", 0}, FirstRunInt{"setting", 1}, FirstRunInt{"fly", 0},
                      FirstRunInt{"itemfly", 0}, FirstRunInt{"giay", 0}, FirstRunInt{"magnet", 0},
                      FirstRunInt{"x2", 0}, FirstRunInt{"vanchinh", 1}, FirstRunInt{"vantron", 0},
                      FirstRunInt{"vancamap", 0}, FirstRunInt{"nvchinh", 0}, FirstRunInt{"nvgirl", 1},
                      FirstRunInt{"nvgau", 0}, FirstRunInt{"boxpending", 0}));

TEST_F(SavedProgress, FreshInstallSelectsTheGirlAndTheClassicBoardAndIsSaved) {
    Boot();
    EXPECT_EQ(data().Getnowcharacter(), "nvgirl");
    EXPECT_EQ(data().Getvanuser(), "vanchinh");
    EXPECT_FALSE(store().HasKey("hd")) << "written only when the first run ends";
    // The first-run values are already on disk at this point, so a process that ends right after
    // the start loses none of them.
    EXPECT_FALSE(store().HasUnsavedChanges());
    ASSERT_NE(services().recordedAds, nullptr);
    EXPECT_EQ(services().recordedAds->calls().front(), "Initialise");
}

// Each key is looked at by itself: the 50 coins are not raised to 1000 and nvgau stays selected,
// while the keys that are gone get their first-run values, among them 4 for key and 1 for nvgirl.
TEST_F(SavedProgress, InitialisationFillsOnlyMissingKeys) {
    Boot();
    // A store that holds only 50 coins.
    for (const std::string& k : store().Keys()) store().DeleteKey(k);
    store().SetInt("coin", 50);
    store().SetString("nowcharacter", "nvgau");
    // The next start reads the file, so the planted values have to be saved before it.
    ASSERT_TRUE(store().Save());
    Boot();
    EXPECT_EQ(data().Getcoin(), 50);
    EXPECT_EQ(data().Getnowcharacter(), "nvgau");
    EXPECT_EQ(data().getkey(), 4);
    EXPECT_EQ(data().getsetting(), 1);
    EXPECT_EQ(data().GetCharacternvgirl(), 1);
    EXPECT_EQ(data().Getvanuser(), "vanchinh");
}

// The keys are removed after the start, when initialisation is over, so the getters meet real
// gaps. Coins then read as 0, not as the first-run 1000.
TEST_F(SavedProgress, MissingKeysReadAsDefaults) {
    Boot();
    store().DeleteKey("coin");
    store().DeleteKey("nowcharacter");
    store().DeleteKey("selectedvan");
    EXPECT_EQ(data().Getcoin(), 0);
    EXPECT_EQ(data().Getnowcharacter(), "");
    EXPECT_EQ(data().Getvanuser(), "");
}

// Ties a store key to its getter and setter. A method wired to a different key fails, because the
// test plants and reads values under this one.
struct CounterCase {
    const char* key;
    int (managerdata::*get)() const;
    void (managerdata::*add)(int);
};

class Counters : public SavedProgress, public ::testing::WithParamInterface<CounterCase> {};

// The argument is a change, not a new total: 1000 − 300 = 700, then 700 − 701 = −1.
TEST_P(Counters, AddASignedDeltaAndSaveAtOnce) {
    const CounterCase& c = GetParam();
    Boot();
    // Writing to the store directly leaves an unsaved change, so a store with nothing unsaved
    // after the setter shows that the setter saved.
    store().SetInt(c.key, 1000);
    (data().*c.add)(-300);
    EXPECT_EQ((data().*c.get)(), 700) << c.key;
    EXPECT_FALSE(store().HasUnsavedChanges()) << c.key << " was not saved";
    (data().*c.add)(-701);  // the setter itself never refuses
    EXPECT_EQ((data().*c.get)(), -1) << c.key;
    store().DeleteKey(c.key);
    (data().*c.add)(5);  // a missing key counts from 0
    EXPECT_EQ(store().GetInt(c.key), 5) << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Counters,
    ::testing::Values(CounterCase{"key", &managerdata::getkey, &managerdata::savekey},
                      CounterCase{"coin", &managerdata::Getcoin, &managerdata::savecoin},
                      CounterCase{"van", &managerdata::getvan, &managerdata::savevan},
                      CounterCase{"fly", &managerdata::GetFly, &managerdata::SaveFly},
                      CounterCase{"itemfly", &managerdata::GetDataItemFly, &managerdata::SaveDataItemFly},
                      CounterCase{"giay", &managerdata::GetDataItemGiay, &managerdata::SaveDataItemGiay},
                      CounterCase{"magnet", &managerdata::GetDataItemMagnet, &managerdata::SaveDataItemMagnet},
                      CounterCase{"x2", &managerdata::GetDataItemX2, &managerdata::SaveDataItemX2}));

// The setter has no floor at 0 (1 − 2 = −1), so code that spends keys must compare the balance
// beforehand.
TEST_F(SavedProgress, KeysGoNegativeWhenSpentBeyondTheBalance) {
    Boot();
    store().SetInt("key", 1);
    data().savekey(-2);
    EXPECT_EQ(data().getkey(), -1);
}

TEST_F(SavedProgress, BestScoreIsOnlyEverRaised) {
    Boot();
    data().savemuving(500);
    EXPECT_EQ(data().getmuving(), 500);
    EXPECT_FALSE(store().HasUnsavedChanges());
    // Works as a marker: a save of the score would clear it too. It survives 500 and 499, which
    // shows that neither touched the disk, and 501 clears it.
    store().SetInt("setting", 1);  // an unsaved change of somebody else's
    data().savemuving(500);        // equal: nothing written, nothing saved
    EXPECT_TRUE(store().HasUnsavedChanges());
    data().savemuving(499);
    EXPECT_EQ(data().getmuving(), 500);
    EXPECT_TRUE(store().HasUnsavedChanges());
    data().savemuving(501);
    EXPECT_EQ(data().getmuving(), 501);
    EXPECT_FALSE(store().HasUnsavedChanges());
}

struct OverwriteCase {
    const char* key;
    int (managerdata::*get)() const;
    void (managerdata::*set)(int);
};

class Overwrites : public SavedProgress, public ::testing::WithParamInterface<OverwriteCase> {};

// The same setters called in a row tell overwriting from adding: 7 after 1 must read 7, not 8. The
// −3 shows that ownership flags and the setting are not limited to 0 and 1.
TEST_P(Overwrites, WriteTheValueUnchangedAndSave) {
    const OverwriteCase& c = GetParam();
    Boot();
    for (int v : {0, 1, 7, -3}) {
        (data().*c.set)(v);
        EXPECT_EQ((data().*c.get)(), v) << c.key;
        EXPECT_EQ(store().GetInt(c.key), v) << c.key;
        EXPECT_FALSE(store().HasUnsavedChanges()) << c.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Overwrites,
    ::testing::Values(OverwriteCase{"setting", &managerdata::getsetting, &managerdata::savesetting},
                      OverwriteCase{"vanchinh", &managerdata::Getvanchinh, &managerdata::Savevanchinh},
                      OverwriteCase{"vantron", &managerdata::Getvantron, &managerdata::Savevantron},
                      OverwriteCase{"vancamap", &managerdata::Getvancamap, &managerdata::Savevancamap},
                      OverwriteCase{"nvchinh", &managerdata::GetCharacternvchinh, &managerdata::SetCharacternvchinh},
                      OverwriteCase{"nvgirl", &managerdata::GetCharacternvgirl, &managerdata::SetCharacternvgirl},
                      OverwriteCase{"nvgau", &managerdata::GetCharacternvGau, &managerdata::SetCharacternvGau}));

// Both selections are saved by their own setters; no separate save follows a choice.
TEST_F(SavedProgress, SelectionsAreOverwrittenAndSaved) {
    Boot();
    data().Setnowcharacter("nvgau");
    EXPECT_FALSE(store().HasUnsavedChanges());
    data().Savevanuser("vancamap");
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(data().Getnowcharacter(), "nvgau");
    EXPECT_EQ(data().Getvanuser(), "vancamap");
    data().Setnowcharacter("");
    EXPECT_TRUE(store().HasKey("nowcharacter"));
    EXPECT_EQ(data().Getnowcharacter(), "");
}

struct PriceCase {
    int level, price;
};

class Prices : public SavedProgress, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, UpgradePriceByCurrentLevel) {
    Boot();
    EXPECT_EQ(data().Getprice(GetParam().level), GetParam().price) << "level " << GetParam().level;
}

// Levels 0 to 5 have a price, 145000 coins in all for one upgrade. A level past the table or below
// 0 gives 0, which stands for not for sale and not for free.
INSTANTIATE_TEST_SUITE_P(Levels, Prices,
                         ::testing::Values(PriceCase{0, 500}, PriceCase{1, 1500}, PriceCase{2, 3000},
                                           PriceCase{3, 10000}, PriceCase{4, 30000}, PriceCase{5, 100000},
                                           PriceCase{6, 0}, PriceCase{100, 0}, PriceCase{-1, 0}));

struct BuyCase {
    const char* what;
    int coins, price;
    bool bought;
    int coinsAfter;
};

class Buying : public SavedProgress, public ::testing::WithParamInterface<BuyCase> {};

// What is paid and what is bought land together in one save, or nothing changes at all.
TEST_P(Buying, PaysAndGrantsTogetherOrTouchesNothing) {
    const BuyCase& c = GetParam();
    Boot();
    store().SetInt("coin", c.coins);
    store().SetInt("van", 2);
    ASSERT_TRUE(store().Save());
    bool granted = false;
    const bool bought = data().TryBuy(c.price, [&] {
        EXPECT_EQ(store().GetInt("coin"), c.coinsAfter) << "paid first";
        data().savevan(1);
        EXPECT_TRUE(store().HasUnsavedChanges()) << "no save between the payment and the goods";
        granted = true;
    });
    EXPECT_EQ(bought, c.bought) << c.what;
    EXPECT_EQ(granted, c.bought) << c.what;
    EXPECT_EQ(store().GetInt("coin"), c.coinsAfter) << c.what;
    EXPECT_EQ(store().GetInt("van"), c.bought ? 3 : 2) << c.what;
    EXPECT_FALSE(store().HasUnsavedChanges()) << c.what << ": saved as one";
}

INSTANTIATE_TEST_SUITE_P(Purchases, Buying,
                         ::testing::Values(BuyCase{"plenty", 1000, 300, true, 700},
                                           BuyCase{"exactly the price", 300, 300, true, 0},
                                           BuyCase{"one coin short", 299, 300, false, 299},
                                           BuyCase{"no price: not for sale", 1000, 0, false, 1000},
                                           BuyCase{"in debt", -5, 300, false, -5}));

TEST_F(SavedProgress, OwnershipIsReadAndWrittenByTheItemsName) {
    Boot();
    EXPECT_TRUE(data().Owns("nvgirl")) << "a fresh install has the girl";
    EXPECT_TRUE(data().Owns("vanchinh")) << "and the classic board";
    EXPECT_FALSE(data().Owns("nvgau"));
    data().MarkOwned("nvgau");
    EXPECT_TRUE(data().Owns("nvgau"));
    EXPECT_EQ(store().GetInt("nvgau"), 1);
    EXPECT_FALSE(store().HasUnsavedChanges());
    // Only characters and boards are owned; other keys are not items.
    EXPECT_FALSE(data().Owns("coin"));
    data().MarkOwned("fly");
    EXPECT_EQ(store().GetInt("fly"), 0);
    data().MarkOwned("nvrobot");
    EXPECT_FALSE(store().HasKey("nvrobot"));
}

TEST_F(SavedProgress, TheFirstRunIsMarkedPlayedOnce) {
    Boot();
    EXPECT_FALSE(managerdata::FirstRunPlayed(engine()));
    EXPECT_TRUE(managerdata::MarkFirstRunPlayed(engine()));
    EXPECT_TRUE(managerdata::FirstRunPlayed(engine()));
    EXPECT_EQ(store().GetInt("hd"), 1);
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_FALSE(managerdata::MarkFirstRunPlayed(engine())) << "already marked";
}

TEST_F(SavedProgress, TheSignInRewardCountsOnlyWhenGiven) {
    Boot();
    EXPECT_FALSE(managerdata::SignInCoinsGiven(engine()));
    store().SetInt("alowgetcoin", 1);
    EXPECT_TRUE(managerdata::SignInCoinsGiven(engine()));
    store().SetInt("alowgetcoin", 2);
    EXPECT_FALSE(managerdata::SignInCoinsGiven(engine()));
}

// No save is called here, so whatever the second start finds was written by the setters
// themselves. The fresh 1000 coins less 500 leave 500.
TEST_F(SavedProgress, ProgressSurvivesARestartOfTheGame) {
    Boot();
    data().savecoin(-500);  // a purchase
    data().SaveDataItemGiay(1);
    data().savemuving(1234);
    data().Setnowcharacter("nvchinh");
    data().SetCharacternvchinh(1);
    data().Savevanuser("vantron");
    data().savesetting(0);

    Boot();  // a new engine on the same store file
    ASSERT_NE(managerdata::manager.get(), nullptr);
    EXPECT_EQ(data().Getcoin(), 500);
    EXPECT_EQ(data().GetDataItemGiay(), 1);
    EXPECT_EQ(data().getmuving(), 1234);
    EXPECT_EQ(data().Getnowcharacter(), "nvchinh");
    EXPECT_EQ(data().GetCharacternvchinh(), 1);
    EXPECT_EQ(data().Getvanuser(), "vantron");
    EXPECT_EQ(data().getsetting(), 0);
    EXPECT_EQ(data().getkey(), 4) << "untouched keys keep their values";
    // The saved name must also reach the scene: the runner's model is picked from it during the
    // start.
    ASSERT_TRUE(Playermuving::player);
    EXPECT_EQ(Playermuving::player->playermodol->name, "nvchinh") << "the runner shows the saved choice";
}

}  // namespace
}  // namespace sb
