// A purchase is one save: however the process is killed while it buys, the coins on disk
// and the goods on disk always agree. The game commits it off the frame's thread, so a
// purchase counts as kept once the store has nothing left to write, a frame or two later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "economy/box_reward_shown.h"
#include "economy/shop_fixture.h"
#include "economy/upgrade_price.h"
#include "platform/random.h"
#include "support/killed_child.h"

namespace sb {
namespace {

constexpr int kStartCoins = 10000000;

int UpgradeCost(int levels) {
    int sum = 0;
    for (int l = 0; l < levels; ++l) sum += UpgradePrice(l);
    return sum;
}

class PurchaseKill : public ShopFixture {
protected:
    // The game plays on while its save is written; returns when the store has it on disk.
    void PlayUntilSaved() {
        while (store().HasUnsavedChanges() || store().IsSaving()) RunFrames(1);
    }

    // The child plays the game and buys without end; it says when it is ready and after
    // every purchase that returned.
    [[noreturn]] void BuyUntilKilled(int readyFd) {
        StartGame();
        RunFrames(1);
        managerdata::manager->WriteKey("coin", std::to_string(kStartCoins));
        PlayUntilSaved();
        char ready = 1;
        if (write(readyFd, &ready, 1) != 1) _exit(2);
        UImanager& shop = *UImanager::uimanager;
        for (int i = 0;; ++i) {
            switch (i % 4) {
                case 0: shop.ClicBuyHoverboardInShop(); break;
                case 1: shop.ClicBuyHesdstart(); break;
                case 2: shop.BuyitemJetpack(); break;
                default: shop.clicthebtnbuyvan(); break;
            }
            PlayUntilSaved();
            if (write(readyFd, &ready, 1) != 1) _exit(2);
        }
    }

    // The child buys a mystery box and taps it, again and again; after each purchase it says
    // 'b', after each tap the reward it showed (0 to 3).
    [[noreturn]] void BuyBoxesUntilKilled(int readyFd) {
        StartGame();
        RunFrames(1);
        managerdata& data = *managerdata::manager;
        data.WriteKey("coin", std::to_string(kStartCoins));
        data.WriteKey("key", "0");
        data.WriteKey("van", "0");
        PlayUntilSaved();
        char said = 1;
        if (write(readyFd, &said, 1) != 1) _exit(2);
        UImanager& shop = *UImanager::uimanager;
        for (int i = 0;; ++i) {
            if (i % 2 == 0) {
                shop.ClicBuyMysteryBox();
                said = 'b';
            } else {
                shop.tabtothebox();
                said = char(RewardIndex(shop.yourrandumitembox->text));
            }
            PlayUntilSaved();
            if (write(readyFd, &said, 1) != 1) _exit(2);
        }
    }

    // Forks `play`, lets it get ready, kills it after a time the seed picks; returns what it
    // said after getting ready.
    template <class Play>
    std::vector<char> KillWhilePlaying(uint64_t seed, Play play) {
        std::filesystem::remove(storePath());
        KilledChild child(play);
        EXPECT_TRUE(child.started());
        char said = 0;
        EXPECT_TRUE(child.Read(&said, 1, std::chrono::seconds(20))) << "the child never got ready";
        Random r(seed * 97);
        std::this_thread::sleep_for(std::chrono::microseconds(r.Range(200, 25000)));
        EXPECT_TRUE(child.Kill()) << "the child ended before the kill";
        return child.Rest<char>();
    }
};

TEST_F(PurchaseKill, CoinsAndGoodsOnDiskAlwaysAgree) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int returned = int(KillWhilePlaying(seed, [this](int fd) { BuyUntilKilled(fd); }).size());

        StoreOpenResult reopened = Store::Open(storePath().string());
        const Store& s = *reopened.store;
        const int coins = int(s.GetInt("coin", -1)), boards = int(s.GetInt("van")), starts = int(s.GetInt("fly"));
        const int levels = int(s.GetInt("itemfly"));
        EXPECT_EQ(coins + 300 * boards + 2000 * starts + UpgradeCost(levels), kStartCoins)
            << coins << " coins, " << boards << " boards, " << starts << " head starts, jetpack level " << levels;
        // Purchase i is a hoverboard when i % 4 is 0 or 3, a head start when it is 1.
        int boardsReturned = 0, startsReturned = 0;
        for (int i = 0; i < returned; ++i) {
            if (i % 4 == 0 || i % 4 == 3) ++boardsReturned;
            if (i % 4 == 1) ++startsReturned;
        }
        EXPECT_GE(boards, boardsReturned) << "a purchase that returned is kept";
        EXPECT_GE(starts, startsReturned);
    }
}


// The kill lands while the game plays on right after a purchase returned, before or while
// its save is written: on disk it is all there or not at all. The child ends itself, since a
// kill sent from here would come after the commit on a fast disk.
struct JustBought {
    const char* name;
    void (UImanager::*buy)();
    const char* goods;  // the key the purchase adds one to
    int price;
};

TEST_F(PurchaseKill, APurchaseJustBeforeAKillIsWholeOrAbsent) {
    const std::vector<JustBought> cases = {
        {"hoverboard", &UImanager::clicthebtnbuyvan, "van", 300},
        {"head start", &UImanager::ClicBuyHesdstart, "fly", 2000},
        {"jetpack upgrade", &UImanager::BuyitemJetpack, "itemfly", UpgradePrice(0)},
        {"mystery box", &UImanager::ClicBuyMysteryBox, "boxpending", 500},
    };
    int absent = 0, whole = 0;
    for (const JustBought& c : cases) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            std::filesystem::remove(storePath());
            KilledChild child([&](int) {
                StartGame();
                RunFrames(1);
                managerdata::manager->WriteKey("coin", std::to_string(kStartCoins));
                if (!store().Save()) _exit(3);
                // From at once to a few times a commit's wait on the disk.
                Random r(seed * 131);
                const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(r.Range(0, 400));
                (ui().*c.buy)();
                while (std::chrono::steady_clock::now() < end) RunFrames(1);
                kill(getpid(), SIGKILL);
            });
            ASSERT_TRUE(child.started());
            char never = 0;
            EXPECT_FALSE(child.Read(&never, 1, std::chrono::seconds(20))) << "the child said something";
            ASSERT_TRUE(child.Kill()) << "the child ended otherwise than by its kill";

            StoreOpenResult reopened = Store::Open(storePath().string());
            const Store& disk = *reopened.store;
            const int64_t coins = disk.GetInt("coin", -1), goods = disk.GetInt(c.goods, -1);
            const bool before = coins == kStartCoins && goods == 0;
            const bool after = coins == kStartCoins - c.price && goods == 1;
            EXPECT_TRUE(before || after) << coins << " coins and " << goods << " " << c.goods << " on disk";
            absent += before;
            whole += after;
        }
    }
    // Which side of the commit the kills fell on depends on the disk; both are right.
    RecordProperty("kills_before_the_commit", absent);
    RecordProperty("kills_after_the_commit", whole);
}

// Coins, boards, keys and unopened boxes, as on disk.
using BoxState = std::tuple<int64_t, int64_t, int64_t, int64_t>;

BoxState With(const BoxState& s, const Stock& reward, int64_t boxes) {
    return {std::get<0>(s) + reward.coins, std::get<1>(s) + reward.boards, std::get<2>(s) + reward.keys,
            std::get<3>(s) + boxes};
}

TEST_F(PurchaseKill, ABoxOnDiskIsPaidAndKeptOrNotBought) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<char> told = KillWhilePlaying(seed, [this](int fd) { BuyBoxesUntilKilled(fd); });
        // Every state the purchases and taps that returned went through, and those the one
        // under way when the kill came may have left.
        std::set<BoxState> whole;
        BoxState s{kStartCoins, 0, 0, 0};
        whole.insert(s);
        for (char step : told) {
            if (step == 'b') {
                s = With(s, {-500, 0, 0}, 1);
            } else {
                ASSERT_TRUE(step >= 0 && step < 4) << "a tap showed no reward";
                s = With(s, kBoxRewards[int(step)], -1);
            }
            whole.insert(s);
        }
        if (told.size() % 2 == 0) {
            whole.insert(With(s, {-500, 0, 0}, 1));
        } else {
            for (const Stock& reward : kBoxRewards) whole.insert(With(s, reward, -1));
        }

        StoreOpenResult reopened = Store::Open(storePath().string());
        const Store& disk = *reopened.store;
        const BoxState found{disk.GetInt("coin", -1), disk.GetInt("van"), disk.GetInt("key"),
                             disk.GetInt("boxpending")};
        EXPECT_TRUE(whole.count(found)) << std::get<0>(found) << " coins, " << std::get<1>(found) << " boards, "
                                        << std::get<2>(found) << " keys, " << std::get<3>(found)
                                        << " boxes unopened after " << told.size() << " steps";
    }
}

}  // namespace
}  // namespace sb
