/*
 * Plays the mystery box through its panel and the saved store: a tap on the open box pays one
 * reward, shows the sparks and locks closing for two seconds, and closing leads back to the shop
 * or on to the results. A box has to be opened, then tapped, then left alone for the length of the
 * lock before it closes. The reward is drawn at random, so the tests compare the stock before and
 * after instead of expecting a particular prize.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../screens/gameover_fixture.h"
#include "economy/UiBoxEffct.h"
#include "economy/box_rules.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "runner/Manageritem.h"

namespace sb {
namespace {

class MysteryBox : public GameOverFixture {
protected:
    // All three counters start at zero, so what is saved later is exactly what the boxes paid.
    void BootAtMenu() {
        BootWith([](Store& s) {
            s.SetInt("coin", 0);
            s.SetInt("key", 0);
            s.SetInt("van", 0);
        });
    }
    bool PanelOpen() { return Shown(ui().panelbox); }
    struct Stock {
        int64_t coins, boards, keys;
    };
    // Reads the store rather than the labels, so a reward that is announced but not saved fails
    // the test.
    Stock Saved() { return {store().GetInt("coin"), store().GetInt("van"), store().GetInt("key")}; }
};

TEST_F(MysteryBox, EveryDrawSavesItsReward) {
    BootAtMenu();
    ui().openbox();
    std::map<std::string, Stock> seen;
    // Stops as soon as every text has come up; the limit of 60 only keeps a row that never comes
    // from looping forever. With four equally likely rows, one would stay unseen about once in
    // eight million runs.
    for (int i = 0; i < 60 && seen.size() < kBoxDraws; ++i) {
        const Stock before = Saved();
        ui().randumiteminthebox();
        const Stock after = Saved();
        const std::string said = ui().yourrandumitembox->text;
        // Keyed by the text shown, so the check below ties what the player reads to what was
        // saved. A repeated row overwrites its entry with the gain of that draw alone, not a
        // running sum.
        seen[said] = {after.coins - before.coins, after.boards - before.boards, after.keys - before.keys};
    }
    ASSERT_EQ(seen.size(), size_t(kBoxDraws)) << "all four rows come up";
    for (int draw = 0; draw < kBoxDraws; ++draw) {
        const BoxReward r = BoxRewardOf(draw);
        SCOPED_TRACE(std::string(r.text));
        ASSERT_TRUE(seen.count(std::string(r.text)));
        const Stock& d = seen[std::string(r.text)];
        EXPECT_EQ(d.coins, r.coins);
        EXPECT_EQ(d.boards, r.boards);
        EXPECT_EQ(d.keys, r.keys);
    }
    EXPECT_TRUE(Shown(ui().yourrandumitembox));
    EXPECT_TRUE(Shown(ui().showtexbox));
}

TEST_F(MysteryBox, ClosingIsRefusedUntilOpenedAndForTwoSecondsAfter) {
    BootAtMenu();
    ui().shoppanel->SetActive(true);
    // Stands in for a purchase in the shop: with this flag set, closing must return to the shop
    // and clear the flag instead of showing the results.
    ui().buyitemboxintheshop = true;
    ui().openbox();
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(ui().gameObject().GetComponent<Animator>()->GetBool("box"));
    ui().tabtoclosebox();
    EXPECT_TRUE(PanelOpen()) << "an unopened box would lose its reward";

    ui().tabtothebox();
    EXPECT_TRUE(Shown(ui().showieffcts));
    GameSeconds(1.9f);
    ui().tabtoclosebox();
    EXPECT_TRUE(PanelOpen()) << "still within 2 s of the tap";
    // 1.9 + 0.15 = 2.05 s after the tap, just past the lock.
    GameSeconds(0.15f);
    ui().tabtoclosebox();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Shown(ui().showieffcts));
    EXPECT_FALSE(ui().gameObject().GetComponent<Animator>()->enabled());
    EXPECT_FALSE(ui().buyitemboxintheshop) << "back to the shop";
    EXPECT_FALSE(Shown(ui().panellost)) << "a box from the shop opens no results";
    EXPECT_TRUE(Shown(ui().shoppanel));
}

TEST_F(MysteryBox, ThePanelIsDrawnOverTheShop) {
    BootAtMenu();
    const auto& layers = ui().transform().children();
    // The child count serves as "not found", which the two asserts below rule out before the order
    // is compared.
    size_t box = layers.size(), shop = layers.size();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (&layers[i]->gameObject() == ui().panelbox.get()) box = i;
        if (&layers[i]->gameObject() == ui().shoppanel.get()) shop = i;
    }
    ASSERT_LT(box, layers.size());
    ASSERT_LT(shop, layers.size());
    EXPECT_GT(box, shop) << "later siblings are drawn on top";
}

TEST_F(MysteryBox, ATapOnTheBoxRestartsTheCloseLock) {
    BootAtMenu();
    ui().openbox();
    ui().tabtothebox();
    GameSeconds(1);
    ui().tabtothebox();
    GameSeconds(1.5f);
    ui().tabtoclosebox();
    EXPECT_TRUE(PanelOpen()) << "2.5 s after the first tap, 1.5 s after the second";
    GameSeconds(0.6f);
    ui().tabtoclosebox();
    EXPECT_FALSE(PanelOpen());
}

TEST_F(MysteryBox, OneRewardPerBox) {
    BootAtMenu();
    ui().openbox();
    ASSERT_TRUE(Press("btnopenbox"));
    const Stock once = Saved();
    // Adding up different kinds works because each reward row raises one counter by at least 1 and
    // lowers none.
    EXPECT_GT(once.coins + once.boards + once.keys, 0);
    RunSeconds(0.5f);
    ASSERT_TRUE(Press("btnopenbox"));
    GameSeconds(6);
    ASSERT_TRUE(Press("btnopenbox"));
    const Stock later = Saved();
    EXPECT_EQ(later.coins, once.coins);
    EXPECT_EQ(later.boards, once.boards);
    EXPECT_EQ(later.keys, once.keys);

    // The next box may be opened again.
    GameSeconds(2.1f);
    // The wait before this press outlasts the two-second lock even if the latest press on the
    // opened box restarted it.
    ASSERT_TRUE(Press("btnclosebox"));
    ui().openbox();
    ASSERT_TRUE(Press("btnopenbox"));
    const Stock second = Saved();
    EXPECT_GT(second.coins + second.boards + second.keys, once.coins + once.boards + once.keys);
}

TEST_F(MysteryBox, ABoxFromTheTrackOpensBeforeTheResults) {
    BootAtMenu();
    Play();
    // Marks a box as collected during the run; opening it after the revival offer lapses must use
    // the flag up, or the next run would bring a box too.
    Manageritem::box = true;
    Crash();
    LetOfferRunOut();
    ASSERT_TRUE(PanelOpen());
    EXPECT_FALSE(Manageritem::box);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
    EXPECT_FALSE(Shown(ui().panellost)) << "the results wait for the box";
    ASSERT_TRUE(Press("btnopenbox"));
    GameSeconds(2.1f);
    ASSERT_TRUE(Press("btnclosebox"));
    EXPECT_FALSE(PanelOpen());
    RunSeconds(0.1f);
    EXPECT_TRUE(Shown(ui().panellost));
}

TEST_F(MysteryBox, SparksFlyOffAndAreGone) {
    BootAtMenu();
    ui().openbox();
    ASSERT_TRUE(Press("btnopenbox"));
    RunSeconds(0.5f);
    GameObject* spawner = scene().FindAny("imgshow");
    ASSERT_TRUE(spawner);
    // Without this the loop below would pass with no sparks at all.
    ASSERT_FALSE(spawner->transform().children().empty());
    for (Transform* t : spawner->transform().children()) {
        auto* spark = t->gameObject().GetComponent<UiBoxEffct>();
        ASSERT_TRUE(spark);
        EXPECT_EQ(t->gameObject().tag, "bum");
        for (float v : {spark->speedx, spark->speedy}) {
            EXPECT_TRUE(v >= -15 && v < 15);
            EXPECT_TRUE(v < -1 || v > 1) << v;
        }
    }
    // Hidden with the panel, and shown again with the next box: the old sparks are gone.
    std::vector<Ref<GameObject>> old;
    // A Ref tests false once its object is destroyed, so the old sparks can be checked after they
    // are gone; sparks that come later are not in this list.
    for (Transform* t : spawner->transform().children()) old.emplace_back(&t->gameObject());
    ui().showieffcts->SetActive(false);
    // The sparks' 1.5 s run out while the panel is hidden, so one that outlived its time would
    // reappear when it is shown again.
    RunSeconds(1.6f);
    ui().showieffcts->SetActive(true);
    RunFrames(1);
    for (const Ref<GameObject>& spark : old) EXPECT_FALSE(spark) << "each spark is gone 1.5 s after it came";
}

}  // namespace
}  // namespace sb
