// The character and board shop as the player meets it: the page a fresh install shows,
// buying and selecting at the check point, a tapped picture, and the tab switch.
#include <gtest/gtest.h>

#include "economy/Canvatbuyshop.h"
#include "economy/shop_fixture.h"
#include "runner/Playermuving.h"

namespace sb {
namespace {

class CharacterShop : public ShopFixture {
protected:
    void Open() {
        ASSERT_TRUE(Press("btnopenbuyshop"));
        Settle();
    }
    // Long enough for the strip to bring a picture onto the check point.
    void Settle() { RunSeconds(1.2f); }
    Canvatbuyshop& shop() { return *Object("Canvatbuyshop").GetComponent<Canvatbuyshop>(); }
    // The strip's picture (the runner's models carry the same names).
    GameObject& Picture(const std::string& name) {
        GameObject* pane = Canvatbuyshop::openshopcharacter ? shop().panebuycharacter.get() : shop().panebuyvan.get();
        GameObject* p = pane ? pane->FindChild(name) : nullptr;
        if (!p) p = shop().panebuycharacter->FindChild(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    std::string Cost() { return shop().cost->text; }
    std::string Current() { return shop().bettent ? shop().bettent->name : "<none>"; }
    bool PreviewShown(const std::string& name, bool character) {
        GameObject& parent = character ? *shop().playeritemCharacter : *shop().playeritem;
        GameObject* p = parent.FindChild(name);
        return p && p->activeInHierarchy();
    }
};

TEST_F(CharacterShop, AFreshInstallOpensOnTheSelectedGirl) {
    Boot();
    Open();
    EXPECT_TRUE(Canvatbuyshop::openshopcharacter);
    EXPECT_EQ(Current(), "nvgirl");
    EXPECT_EQ(Cost(), "SELECTED");
    EXPECT_TRUE(PreviewShown("nvgirl", true));
    EXPECT_FALSE(PreviewShown("nvchinh", true));
    EXPECT_EQ(TextOf("cointxtbuyshop"), "1000");
    EXPECT_EQ(TextOf("keytxtbuyshop"), "4");
    ASSERT_TRUE(Press("nvchinh"));
    EXPECT_EQ(Cost(), "95000");
    Settle();
    EXPECT_EQ(Current(), "nvchinh");
    EXPECT_EQ(Cost(), "95000");
    EXPECT_TRUE(PreviewShown("nvchinh", true));
    EXPECT_EQ(Picture("nvchinh").transform().localScale().x, 1.5f);
    EXPECT_EQ(Picture("nvgirl").transform().localScale().x, 1.0f);
}

struct BuyCase {
    const char* name;
    const char* coins;
    bool bought;
};

class CharacterPurchase : public CharacterShop, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CharacterPurchase, ExactlyThePriceBuysAndSelectsOneCoinShortOnlyRewritesTheTexts) {
    const BuyCase& c = GetParam();
    Boot();
    SetKey("coin", c.coins);
    Open();
    ASSERT_TRUE(Press("nvgau"));
    Settle();
    ASSERT_EQ(Current(), "nvgau");
    ASSERT_EQ(Cost(), "66000");
    shop().cointxt->text = "stale";
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(TextOf("cointxtbuyshop"), c.bought ? "0" : c.coins);
    EXPECT_EQ(Int("coin"), c.bought ? 0 : std::stoi(c.coins));
    EXPECT_EQ(Int("nvgau"), c.bought ? 1 : 0);
    EXPECT_EQ(managerdata::manager->Getnowcharacter(), c.bought ? "nvgau" : "nvgirl");
    EXPECT_EQ(Cost(), c.bought ? "SELECTED" : "66000");
    EXPECT_FALSE(store().HasUnsavedChanges());
    // The menu's runner wears what is selected.
    EXPECT_EQ(Playermuving::player->GetojectPlayer()->name, c.bought ? "nvgau" : "nvgirl");
}

INSTANTIATE_TEST_SUITE_P(Shop, CharacterPurchase,
                         ::testing::Values(BuyCase{"exactly the price", "66000", true},
                                           BuyCase{"one coin short", "65999", false}));

TEST_F(CharacterShop, SelectingAnOwnedBoardSavesItAndTheOldOneOffersSelectAgain) {
    Boot();
    SetKey("vantron", "1");
    Open();
    ASSERT_TRUE(Press("BTNbuyvan"));
    Settle();
    EXPECT_FALSE(Canvatbuyshop::openshopcharacter);
    EXPECT_EQ(Current(), "vanchinh");
    EXPECT_EQ(Cost(), "SELECTED");
    ASSERT_TRUE(Press("vantron"));
    Settle();
    EXPECT_EQ(Cost(), "SELECT");
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(managerdata::manager->Getvanuser(), "vantron");
    EXPECT_EQ(Cost(), "SELECTED");
    EXPECT_EQ(Int("coin"), 1000);
    ASSERT_TRUE(Press("vanchinh"));
    Settle();
    EXPECT_EQ(Cost(), "SELECT");
}

// Whatever the button reads, it acts on the item at the check point with that item's own
// price and state; and after a tab switch nothing of the other tab is bought or selected.
TEST_F(CharacterShop, TheButtonActsOnTheCurrentItemNeverOnItsText) {
    Boot();
    SetKey("coin", "200000");
    Open();
    shop().cost->text = "1";  // a text that is no price of the current item
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(Int("coin"), 200000) << "the girl is owned and selected: nothing to pay";
    EXPECT_EQ(Cost(), "SELECTED");

    ASSERT_TRUE(Press("BTNbuyvan"));
    // Before the board strip settles, the girl must not be sold, selected or stored as a board.
    shop().bettent = shop().panebuycharacter->FindChild("nvgau");
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(Int("nvgau"), 0);
    EXPECT_EQ(managerdata::manager->Getvanuser(), "vanchinh");
    EXPECT_EQ(managerdata::manager->Getnowcharacter(), "nvgirl");
    EXPECT_EQ(Int("coin"), 200000);

    Settle();
    ASSERT_TRUE(Press("vancamap"));
    Settle();
    ASSERT_EQ(Current(), "vancamap");
    shop().cost->text = "SELECT";  // an unowned board is not handed out for free
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(Int("coin"), 200000 - 99000);
    EXPECT_EQ(Int("vancamap"), 1);
    EXPECT_EQ(managerdata::manager->Getvanuser(), "vancamap");
}

TEST_F(CharacterShop, WhileTheStripMovesToATappedPictureTheButtonBuysNothing) {
    Boot();
    SetKey("coin", "200000");
    SetKey("nvgirl", "0");  // the girl at the check point is for sale too
    Open();
    ASSERT_EQ(Cost(), "75000");
    ASSERT_TRUE(Press("nvgau"));
    EXPECT_EQ(Cost(), "66000");
    RunFrames(2);  // on its way: neither picture is at the check point
    ASSERT_EQ(Current(), "<none>");
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(Int("coin"), 200000);
    EXPECT_EQ(Int("nvgirl"), 0);
    Settle();
    ASSERT_TRUE(Press("btnbuyshopaction"));
    EXPECT_EQ(Int("coin"), 200000 - 66000);
    EXPECT_EQ(Int("nvgau"), 1);
}

TEST_F(CharacterShop, TheCurrentPictureSpinsAndTheOthersStandStill) {
    Boot();
    Open();
    GameObject* girl = Picture("nvgirl").FindChild("item");
    GameObject* boy = Picture("nvchinh").FindChild("item");
    ASSERT_TRUE(girl && boy);
    const float before = girl->transform().localEulerAngles().z;
    RunFrames(5);
    EXPECT_NE(girl->transform().localEulerAngles().z, before);
    EXPECT_EQ(boy->transform().localEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace sb
