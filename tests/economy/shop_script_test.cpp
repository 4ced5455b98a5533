// A rich player, driven by an automation script, buys an upgrade, a character and a board,
// and the next run wears them.
#include <gtest/gtest.h>

#include "economy/shop_fixture.h"
#include "runner/Playermuving.h"

namespace sb {
namespace {

TEST_F(ShopFixture, AScriptBuysAnUpgradeACharacterAndABoardAndTheNextRunWearsThem) {
    Boot();
    RunScript(R"(store coin 500000
press btnopenshopinthemain
press BuyitemJetpack
press btncloseshop
press btnopenbuyshop
wait 0.5
press nvgau
wait 1.5
press btnbuyshopaction
press BTNbuyvan
wait 1
press vancamap
wait 1.5
press btnbuyshopaction
press btnclosebuyshop
press btnplay
wait 3
)");
    EXPECT_EQ(Int("coin"), 500000 - 500 - 66000 - 99000);
    EXPECT_EQ(Int("itemfly"), 1);
    EXPECT_EQ(managerdata::manager->Getnowcharacter(), "nvgau");
    EXPECT_EQ(managerdata::manager->Getvanuser(), "vancamap");
    ASSERT_TRUE(Playermuving::isplay);
    Playermuving& runner = *Playermuving::player;
    ASSERT_NE(runner.GetojectPlayer(), nullptr);
    EXPECT_EQ(runner.GetojectPlayer()->name, "nvgau");
    EXPECT_TRUE(runner.GetojectPlayer()->activeSelf());
    for (const Ref<GameObject>& board : runner.vantranformlistgau)
        EXPECT_EQ(board->activeSelf(), board->name == "vancamap") << board->name;
}

}  // namespace
}  // namespace sb
