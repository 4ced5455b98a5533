// A purchase the coins do not cover buys nothing, and says so: the price's button blinks red
// for about 0.6 s of real time, even in a frozen game, and the refusal sounds once.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "economy/PriceFlash.h"
#include "support/recording_audio.h"
#include "platform/ui.h"
#include "shop_fixture.h"

namespace sb {
namespace {

constexpr Color kRefusedRed = Color::Hex(0xe8402a);

class RefusedPurchase : public ShopFixture {
protected:
    void BootWithCoins(int coins) {
        ResetSharedRunState();
        StartGame();
        engine().SetAudio(&audio);  // before the first frame: every voice is made on it
        RunSeconds(5.5f);
        SetKey("coin", std::to_string(coins));
        ui().awakemainmenu();
    }
    void Tap(const std::string& button, float after = 0.4f) {
        ASSERT_TRUE(Press(button)) << button;
        RunSeconds(after);
    }
    // The saved progress as the dump prints it.
    std::string Saved() {
        const std::string d = Dump();
        const size_t at = d.find("\"store\":{");
        return at == std::string::npos ? "" : d.substr(at, d.find('}', at) - at);
    }
    RecordingAudioOutput audio;
};

struct RefusalCase {
    const char* what;
    std::vector<std::string> open;  // from the menu to the goods
    std::string buy;
    std::string price;  // the price text's object (or the card holding it)
};

void ExpectRed(const Color& c) {
    EXPECT_NEAR(c.r, kRefusedRed.r, 0.01f);
    EXPECT_NEAR(c.g, kRefusedRed.g, 0.01f);
    EXPECT_NEAR(c.b, kRefusedRed.b, 0.01f);
}

const RefusalCase kRefusals[] = {
    {"an upgrade", {"btnopenshopinthemain"}, "BuyitemJetpack", "imgjetpack"},
    {"a hoverboard in the shop", {"btnopenshopinthemain"}, "ClicBuyHoverboardInShop", "imgHoverboard"},
    {"a mystery box", {"btnopenshopinthemain"}, "ClicBuyMysteryBox", "MysteryBox"},
    {"a head start", {"btnopenshopinthemain"}, "ClicBuyHesdstart", "imgheadstart"},
    {"a hoverboard in the menu's popup", {"btnbuyvan"}, "clicthebtnbuyvan", "clicthebtnbuyvanprice"},
    {"a character", {"btnopenbuyshop", "nvchinh"}, "btnbuyshopaction", "cost"},
    {"a board", {"btnopenbuyshop", "BTNbuyvan", "vancamap"}, "btnbuyshopaction", "cost"},
};

class RefusedAt : public RefusedPurchase, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedAt, TheButtonBlinksItsPriceSoundsAndBuysNothing) {
    const RefusalCase& c = GetParam();
    BootWithCoins(100);  // less than anything costs
    for (const std::string& b : c.open) Tap(b, 1.5f);
    GameObject& priceAt = Object(c.price);
    PriceFlash* flash = priceAt.GetComponent<PriceFlash>();
    if (!flash) flash = priceAt.FindChild("txtseo")->GetComponent<PriceFlash>();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->backing.get(), nullptr);
    const Color rest = flash->backing->normalTint;
    const std::string price = flash->gameObject().GetComponent<Text>()->text;
    const std::string before = Saved();
    const int deniedBefore = audio.PlaysOf("denied");

    ASSERT_TRUE(Press(c.buy));
    EXPECT_EQ(Saved(), before) << "nothing bought";
    EXPECT_FALSE(Object("panelbox").activeInHierarchy()) << "no box opens";
    EXPECT_EQ(audio.PlaysOf("denied"), deniedBefore + 1);
    EXPECT_TRUE(flash->flashing());
    ExpectRed(flash->backing->normalTint);
    EXPECT_EQ(flash->gameObject().GetComponent<Text>()->text, price) << "the price stays readable";

    // It blinks: off again within the first blink, red again in the second.
    RunSeconds(0.15f);
    EXPECT_NEAR(flash->backing->normalTint.r, rest.r, 0.01f);
    RunSeconds(0.1f);
    ExpectRed(flash->backing->normalTint);
    RunSeconds(0.45f);
    EXPECT_FALSE(flash->flashing());
    EXPECT_NEAR(flash->backing->normalTint.r, rest.r, 0.01f);
    EXPECT_NEAR(flash->backing->normalTint.g, rest.g, 0.01f);
    EXPECT_EQ(Saved(), before);
}

INSTANTIATE_TEST_SUITE_P(BuyButtons, RefusedAt, ::testing::ValuesIn(kRefusals), CaseName<RefusalCase>);

TEST_F(RefusedPurchase, TheBlinkRunsInRealTimeWhileTheGameIsFrozen) {
    BootWithCoins(100);
    Tap("btnopenshopinthemain");
    engine().time().timeScale = 0;
    ASSERT_TRUE(Press("BuyitemJetpack"));
    PriceFlash& flash = *Object("imgjetpack").FindChild("txtseo")->GetComponent<PriceFlash>();
    EXPECT_TRUE(flash.flashing());
    RunSeconds(0.5f);
    EXPECT_TRUE(flash.flashing());
    RunSeconds(0.2f);
    EXPECT_FALSE(flash.flashing()) << "over after about 0.6 s of real time";
}

TEST_F(RefusedPurchase, ExactlyEnoughCoinsBuysWithoutACue) {
    BootWithCoins(300);
    Tap("btnopenshopinthemain");
    ASSERT_TRUE(Press("ClicBuyHoverboardInShop"));
    EXPECT_EQ(Int("coin"), 0);
    EXPECT_EQ(Int("van"), 1);
    EXPECT_FALSE(Object("imgHoverboard").FindChild("txtseo")->GetComponent<PriceFlash>()->flashing());
    EXPECT_EQ(audio.PlaysOf("denied"), 0);
}

TEST_F(RefusedPurchase, TheRefusalIsSilentWithSoundOff) {
    BootWithCoins(100);
    managerdata::manager->savesetting(0);
    Tap("btnopenshopinthemain");
    ASSERT_TRUE(Press("ClicBuyHesdstart"));
    EXPECT_TRUE(Object("imgheadstart").FindChild("txtseo")->GetComponent<PriceFlash>()->flashing());
    EXPECT_EQ(audio.PlaysOf("denied"), 0);
}

}  // namespace
}  // namespace sb
