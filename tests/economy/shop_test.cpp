// The shop: upgrade levels bought with their price and refused past the last level, the
// consumables, the labels as the player reads them, the menu's hoverboard popup and the
// head start of a run.
#include <gtest/gtest.h>

#include "economy/shop_fixture.h"
#include "platform/animation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// Ties together the parts of one upgrade, so a button that charges for one card but raises
// another's level is caught.
struct Upgrade {
    const char* buy;   // the card's buy button
    const char* card;
    const char* key;   // its level in the store
    void (UImanager::*op)();
};

const Upgrade kUpgrades[] = {{"BuyitemJetpack", "imgjetpack", "itemfly", &UImanager::BuyitemJetpack},
                             {"BuyitemSuperSneakers", "imgSuperSneakers", "giay", &UImanager::BuyitemSuperSneakers},
                             {"BuyitemSuperMagnet", "imgSuperMagnet", "magnet", &UImanager::BuyitemSuperMagnet},
                             {"BuyitemX2", "imgX2Coin", "x2", &UImanager::BuyitemX2}};

// The expected values describe the state after one attempt, whether it buys or not; a refused
// attempt repeats the coins and level it began with.
struct UpgradeCase {
    const char* name;
    int coins, level;
    bool pressable;  // the buy button is offered
    int coinsAfter, levelAfter;
    const char* priceAfter;  // on the card
};

// Combines the four upgrades with five situations into 20 tests, each with its own start of the
// game.
class UpgradePurchase : public ShopFixture,
                        public ::testing::WithParamInterface<std::tuple<Upgrade, UpgradeCase>> {};

TEST_P(UpgradePurchase, ChargesTheLevelsPriceOrChangesNothing) {
    const auto& [u, c] = GetParam();
    SCOPED_TRACE(std::string(u.key) + ": " + c.name);
    Boot();
    // Coins and level are set before the shop opens, because opening it fills the cards from the
    // stored values.
    SetKey("coin", std::to_string(c.coins));
    SetKey(u.key, std::to_string(c.level));
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    // Pressable means that the button is offered, not that the purchase succeeds: with 499 coins
    // the press goes through and buys nothing.
    EXPECT_EQ(Press(u.buy), c.pressable);
    // The operation itself refuses too, whatever button reaches it.
    if (!c.pressable) (ui().*u.op)();
    EXPECT_EQ(Int("coin"), c.coinsAfter);
    EXPECT_EQ(Int(u.key), c.levelAfter);
    // The card must already show the next level's price: after level 1 is bought for 500 it reads
    // 1500, and at level 6 it reads 0.
    EXPECT_EQ(CardPrice(u.card), c.priceAfter);
    EXPECT_EQ(CardLevel(u.card), float(c.levelAfter));
    EXPECT_FALSE(store().HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Shop, UpgradePurchase,
    ::testing::Combine(::testing::ValuesIn(kUpgrades),
                       ::testing::Values(UpgradeCase{"500 buys level 1", 500, 0, true, 0, 1, "1500"},
                                         UpgradeCase{"499 is short", 499, 0, true, 499, 0, "500"},
                                         UpgradeCase{"level 5 costs 100000", 100000, 5, true, 0, 6, "0"},
                                         UpgradeCase{"the top level is refused", 900000, 6, false, 900000, 6, "0"},
                                         UpgradeCase{"a level below 0 is refused", 900000, -1, false, 900000, -1,
                                                     "0"})));

// Only one card is at the top level, so the jetpack card shows that the others keep their button
// and price.
TEST_F(ShopFixture, TheCardShowsMaxInsteadOfABuyButtonAtTheTop) {
    Boot();
    SetKey("giay", "6");
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    EXPECT_FALSE(Object("BuyitemSuperSneakers").activeInHierarchy());
    EXPECT_TRUE(Object("imgSuperSneakers").FindChild("max")->activeInHierarchy());
    EXPECT_TRUE(Object("BuyitemJetpack").activeInHierarchy());
    EXPECT_EQ(CardPrice("imgjetpack"), "500");
}

TEST_F(ShopFixture, OpeningWritesBalancesAndTheOwnedCountsAsWritten) {
    Boot();
    SetKey("coin", "2345");
    SetKey("key", "7");
    SetKey("van", "2");
    SetKey("fly", "3");
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    EXPECT_TRUE(Object("panel_main_shop").activeInHierarchy());
    EXPECT_FALSE(Object("panel_Earm_Coin").activeInHierarchy());
    EXPECT_EQ(TextOf("txtcoininshop"), "2345");
    EXPECT_EQ(TextOf("txtkeyinshop"), "7");
    // These labels are compared letter for letter. Opening the shop writes them without a colon,
    // while a purchase writes "You have : 1", so the two texts come from different steps.
    EXPECT_EQ(ui().counHoverboard->text, "You have 2");
    EXPECT_EQ(ui().showyouhaveHeadstar->text, "You have3");
}

struct ItemCase {
    const char* buy;
    const char* key;  // what one purchase adds to
    int price;
    const char* labelAfter;  // "" when the label is not for this item
};

class ItemPurchase : public ShopFixture, public ::testing::WithParamInterface<ItemCase> {};

// The shop stays open between the two attempts, so the balance must be read from the store at each
// press. At 299 coins a hoverboard is refused, at 300 it leaves 0.
TEST_P(ItemPurchase, ExactlyThePriceBuysOneAndOneCoinShortNothing) {
    const ItemCase& c = GetParam();
    Boot();
    SetKey("coin", std::to_string(c.price - 1));
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    ASSERT_TRUE(Press(c.buy));
    EXPECT_EQ(Int("coin"), c.price - 1);
    EXPECT_EQ(Int(c.key), 0);
    SetKey("coin", std::to_string(c.price));
    ASSERT_TRUE(Press(c.buy));
    EXPECT_EQ(Int("coin"), 0);
    EXPECT_EQ(Int(c.key), 1);
    EXPECT_EQ(TextOf("txtcoininshop"), "0");
    EXPECT_FALSE(store().HasUnsavedChanges());
    const std::string label = std::string(c.key) == "van" ? ui().counHoverboard->text : ui().showyouhaveHeadstar->text;
    EXPECT_EQ(label, c.labelAfter);
}

INSTANTIATE_TEST_SUITE_P(Shop, ItemPurchase,
                         ::testing::Values(ItemCase{"ClicBuyHoverboardInShop", "van", 300, "You have : 1"},
                                           ItemCase{"ClicBuyHesdstart", "fly", 2000, "You have : 1"}));

// A box adds to no stock, so the flag on the screen object tells whether one was opened. It must
// stay false after the refusal at 499.
TEST_F(ShopFixture, AMysteryBoxCostsFiveHundredAndOpensFromTheShop) {
    Boot();
    SetKey("coin", "499");
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    ASSERT_TRUE(Press("ClicBuyMysteryBox"));
    EXPECT_EQ(Int("coin"), 499);
    EXPECT_FALSE(ui().buyitemboxintheshop);
    SetKey("coin", "500");
    ASSERT_TRUE(Press("ClicBuyMysteryBox"));
    EXPECT_EQ(Int("coin"), 0);
    EXPECT_TRUE(ui().buyitemboxintheshop);
}

// The screen remembers the open card's animator in layoutamin. Opening another card uses it to
// close the first, clearing "open" and setting "close", and then stores the new one.
TEST_F(ShopFixture, TappingACardOpensItAndClosesTheOneOpenBefore) {
    Boot();
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    ASSERT_TRUE(Press("imgjetpackface"));
    Animator* jet = Object("imgjetpack").GetComponent<Animator>();
    EXPECT_TRUE(jet->GetBool("open"));
    ASSERT_TRUE(Press("MysteryBoxface"));
    EXPECT_FALSE(jet->GetBool("open"));
    EXPECT_TRUE(jet->GetBool("close"));
    EXPECT_TRUE(Object("MysteryBox").GetComponent<Animator>()->GetBool("open"));
    EXPECT_EQ(ui().layoutamin.get(), Object("MysteryBox").GetComponent<Animator>());
}

// The two pages swap inside the shop panel, and closing hides the panel around them.
TEST_F(ShopFixture, TheEarnPageAndCloseShowAndHideTheirPages) {
    Boot();
    ASSERT_TRUE(Press("btnopenshopinthemain"));
    ASSERT_TRUE(Press("btnopenshopEarm"));
    EXPECT_TRUE(Object("panel_Earm_Coin").activeInHierarchy());
    EXPECT_FALSE(Object("panel_main_shop").activeInHierarchy());
    EXPECT_EQ(TextOf("showtextog_facebook"), "Login to get coins");
    ASSERT_TRUE(Press("btncloseshop"));
    EXPECT_FALSE(Object("shoppanel").activeInHierarchy());
}

// The menu has its own labels for boards and coins, and a purchase in the popup must refresh them
// without the menu being reopened. The popup stays up after buying, so the second press reaches a
// shop with 0 coins.
TEST_F(ShopFixture, TheMenuPopupBuysAHoverboardAndTheMenuCountsIt) {
    Boot();
    SetKey("coin", "300");
    ASSERT_TRUE(Press("btnbuyvan"));
    EXPECT_TRUE(Object("showbuyvaninthemain").activeInHierarchy());
    ASSERT_TRUE(Press("clicthebtnbuyvan"));
    EXPECT_EQ(Int("coin"), 0);
    EXPECT_EQ(Int("van"), 1);
    EXPECT_EQ(ui().showvan->text, "1");
    EXPECT_EQ(ui().showvan1->text, "1");
    EXPECT_EQ(ui().showcoin->text, "0");
    ASSERT_TRUE(Press("clicthebtnbuyvan"));
    EXPECT_EQ(Int("van"), 1) << "no coins left";
    ASSERT_TRUE(Press("closebuyvan"));
    EXPECT_FALSE(Object("showbuyvaninthemain").activeInHierarchy());
}

// The head start: a run with `stock` head starts, past the point where the button is usable.
class HeadStart : public ShopFixture {
protected:
    // The stock and the first-run mark must be in the store before play is pressed, since the run
    // reads them as it starts.
    void StartRun(int stock) {
        Boot();
        SetKey("fly", std::to_string(stock));
        store().SetInt("hd", 1);  // not the first run: no how-to-play overlay
        store().Save();
        ASSERT_TRUE(Press("btnplay"));
        // The button becomes usable 2 s of game time after the runner starts.
        for (int i = 0; i < 400 && !Usable(); ++i) RunFrames(1);
        ASSERT_TRUE(Playermuving::isplay);
        ASSERT_TRUE(Usable());
    }
    // All three are needed: a button can be on screen and still be disabled or not accept a press.
    bool Usable() {
        Button& b = *ui().btnitemfly;
        return b.gameObject().activeInHierarchy() && b.enabled() && b.interactable;
    }
};

TEST_F(HeadStart, UsingTheLastOneTakesItAndHidesTheButton) {
    StartRun(1);
    ASSERT_TRUE(ui().btnitemfly->gameObject().activeInHierarchy());
    ASSERT_TRUE(Press("btnitemfly"));
    EXPECT_EQ(Int("fly"), 0);
    EXPECT_TRUE(Manageritem::usingbayitembuy);
    EXPECT_EQ(ui().CountItemFly->text, "0");
    EXPECT_FALSE(ui().btnitemfly->gameObject().activeInHierarchy());
    EXPECT_TRUE(ui().panelshowitem->GetComponent<Animator>()->GetBool("clic"));
    // Once the flight is over and the button rearmed, there is none left to use.
    for (int i = 0; i < 60 * 40 && Manageritem::baylongcoin; ++i) RunFrames(1);
    ASSERT_FALSE(Manageritem::baylongcoin);
    ASSERT_TRUE(Playermuving::isplay);
    ui().ClicOnFly();
    EXPECT_EQ(Int("fly"), 0) << "never below none";
    EXPECT_FALSE(Manageritem::baylongcoin) << "no flight without one";
}

TEST_F(HeadStart, OneUsedCarriesTheRunnerUpOnTheLongJetpack) {
    StartRun(1);
    const float ground = Playermuving::player->transform().position().y;
    // The coins laid out at flight height ahead: none before the head start.
    auto coinsUpAhead = [] {
        const Makesupway& track = *Makesupway::makemap;
        const float z = Playermuving::player->transform().position().z;
        int n = 0;
        for (const Ref<GameObject>& c : track.ManagerAllcoin) {
            if (!c || !c->activeInHierarchy()) continue;
            const Vec3 p = c->transform().position();
            if (p.y > 12 && p.z > z) ++n;
        }
        return n;
    };
    ASSERT_EQ(coinsUpAhead(), 0);
    ASSERT_TRUE(Press("btnitemfly"));
    RunSeconds(2);
    EXPECT_TRUE(Manageritem::baylongcoin);
    EXPECT_GT(coinsUpAhead(), 20) << "a trail of coins to fly through";
    EXPECT_GT(Playermuving::player->transform().position().y - ground, 10) << "far above the trains";
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 30) << "cruising";
}

TEST_F(HeadStart, ASecondUseWaitsASecondAndNeverStacksOnAFlight) {
    StartRun(3);
    ASSERT_TRUE(Press("btnitemfly"));
    EXPECT_EQ(Int("fly"), 2);
    ui().ClicOnFly();
    EXPECT_EQ(Int("fly"), 2) << "within the second";
    RunSeconds(1.6f);  // over a second of game time at the run's pace
    Manageritem::baylongcoin = true;  // the long flight is still under way
    ui().ClicOnFly();
    EXPECT_EQ(Int("fly"), 2);
    // No time passes between the refused call and this one, so the flight flag alone makes the
    // difference: 2 becomes 1.
    Manageritem::baylongcoin = false;
    ui().ClicOnFly();
    EXPECT_EQ(Int("fly"), 1);
}

// Boot stops at the menu with no run live, so the call must leave the stock alone even though
// there are two to use.
TEST_F(HeadStart, NothingHappensOutsideARun) {
    Boot();
    SetKey("fly", "2");
    ui().ClicOnFly();
    EXPECT_EQ(Int("fly"), 2);
}

}  // namespace
}  // namespace sb
