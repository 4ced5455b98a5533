// Every counter of the menu and the shop shows what the store holds, at once after every
// purchase or reward, and still after the screen that made it is closed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "shop_fixture.h"

namespace sb {
namespace {

class ShopCounts : public ShopFixture {
protected:
    void Tap(const std::string& button, float after = 0.4f) {
        ASSERT_TRUE(Press(button)) << button;
        RunSeconds(after);
    }
    void EscapeFrame() {
        engine().pointer().buttons = {false, true};
        engine().Frame(1.0f / 60.0f);
        engine().pointer().buttons = {};
    }
    void ExpectMenuShowsTheStore(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TextOf("showcoin"), std::to_string(Int("coin")));
        EXPECT_EQ(TextOf("showkey"), std::to_string(Int("key")));
        EXPECT_EQ(TextOf("showvan"), std::to_string(Int("van")));
        EXPECT_EQ(TextOf("showvan1"), std::to_string(Int("van")));
    }
    void ExpectShopShowsTheStore(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TextOf("txtcoininshop"), std::to_string(Int("coin")));
        EXPECT_EQ(TextOf("txtkeyinshop"), std::to_string(Int("key")));
    }
};

struct CountCase {
    const char* what;
    std::vector<std::string> buy;    // buttons pressed from the menu to the purchase
    std::vector<std::string> close;  // and back to the menu ("escape": the back key)
    int coinsSpent;
};

class CountsAfterPurchase : public ShopCounts, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountsAfterPurchase, TheMenuShowsTheStoreAtOnceAndAfterTheClose) {
    const CountCase& c = GetParam();
    Boot();
    SetKey("coin", "100000");
    ui().awakemainmenu();
    for (const std::string& b : c.buy) Tap(b, b == "nvchinh" ? 1.5f : 0.4f);
    EXPECT_EQ(Int("coin"), 100000 - c.coinsSpent) << "the purchase went through";
    ExpectMenuShowsTheStore("at once, under the screen that bought");
    for (const std::string& b : c.close) {
        if (b == "escape") EscapeFrame();
        else Tap(b);
    }
    EXPECT_TRUE(Object("panelmain").activeInHierarchy());
    EXPECT_FALSE(Object("shoppanel").activeInHierarchy());
    ExpectMenuShowsTheStore("back on the menu");
    EXPECT_EQ(TextOf("showcoin"), std::to_string(100000 - c.coinsSpent));
}

const CountCase kPurchases[] = {
    {"an upgrade in the shop", {"btnopenshopinthemain", "BuyitemJetpack"}, {"btncloseshop"}, 500},
    {"two goods in the shop", {"btnopenshopinthemain", "BuyitemJetpack", "ClicBuyHoverboardInShop"},
     {"btncloseshop"}, 800},
    {"a head start, the shop left with the back key", {"btnopenshopinthemain", "ClicBuyHesdstart"}, {"escape"}, 2000},
    {"a board in the menu's popup", {"btnbuyvan", "clicthebtnbuyvan"}, {"closebuyvan"}, 300},
    {"a character", {"btnopenbuyshop", "nvchinh", "btnbuyshopaction"}, {"btnclosebuyshop"}, 95000},
};
INSTANTIATE_TEST_SUITE_P(Purchases, CountsAfterPurchase, ::testing::ValuesIn(kPurchases), CaseName<CountCase>);

// The box bought in the shop pays its reward into the store while the shop stands under it.
TEST_F(ShopCounts, AMysteryBoxRewardIsOnTheShopAndTheMenuAtOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        ResetSharedRunState();
        StartGame(seed);
        RunSeconds(5.5f);
        SetKey("coin", "10000");
        ui().awakemainmenu();
        Tap("btnopenshopinthemain");
        Tap("ClicBuyMysteryBox");
        Tap("btnopenbox", 2.5f);
        const int coins = Int("coin"), keys = Int("key"), boards = Int("van");
        EXPECT_GT(coins + keys + boards, 9500 + 4) << "some reward was paid";
        ExpectShopShowsTheStore("with the box open");
        ExpectMenuShowsTheStore("with the box open");
        Tap("btnclosebox");
        ExpectShopShowsTheStore("back in the shop");
        EXPECT_EQ(TextOf("imgHoverboardline"), "You have : " + std::to_string(boards));
        Tap("btncloseshop");
        ExpectMenuShowsTheStore("back on the menu");
    }
}

}  // namespace
}  // namespace sb
