// A purchase is one save: however the process is killed while it buys, the coins on disk
// and the goods on disk always agree.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "economy/shop_fixture.h"
#include "economy/upgrade_price.h"
#include "platform/random.h"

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
    // The child plays the game and buys without end; it says when it is ready and after
    // every purchase that returned.
    [[noreturn]] void BuyUntilKilled(int readyFd) {
        StartGame();
        RunFrames(1);
        managerdata::manager->WriteKey("coin", std::to_string(kStartCoins));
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
            if (write(readyFd, &ready, 1) != 1) _exit(2);
        }
    }
};

TEST_F(PurchaseKill, CoinsAndGoodsOnDiskAlwaysAgree) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::filesystem::remove(storePath());
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            BuyUntilKilled(fds[1]);
        }
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        ASSERT_GT(poll(&p, 1, 20000), 0) << "the child never got ready";
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1);
        Random r(seed * 97);
        std::this_thread::sleep_for(std::chrono::microseconds(r.Range(200, 25000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int returned = 0;
        while (read(fds[0], &ready, 1) == 1) ++returned;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before the kill";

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

}  // namespace
}  // namespace sb
