// The coin pool, rows, drops, layouts and the clearing routine, played through the game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/store.h"
#include "world/Chekdestroi.h"
#include "world/track_fixture.h"

namespace sb {
namespace {

class CoinPoolTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        StartTrack();
        RunUntilOpeningLaid();
    }
    Makesupway& g() { return generator(); }
    // Pool coins that are out, optionally only those at height `y`.
    std::vector<GameObject*> CoinsOut(float y = NAN) {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& c : g().ManagerAllcoin)
            if (c->activeSelf() && (std::isnan(y) || std::fabs(c->transform().position().y - y) < 1e-3f))
                out.push_back(c.get());
        return out;
    }
    // Searches the scene by tag rather than ManagerAllitem, so trail prizes, which that list does
    // not hold, are found as well.
    std::vector<GameObject*> PowerUpsOut() {
        std::vector<GameObject*> out;
        for (const char* tag : {"bay", "baycao", "iteamgiay", "namcham", "x2coin", "van", "hopqua", "key"})
            for (GameObject* o : scene().FindAllWithTag(tag)) out.push_back(o);
        return out;
    }
};

TEST_F(CoinPoolTest, ThePoolHoldsThreeHundredCoinsAndTwoMarkers) {
    ASSERT_EQ(g().ManagerAllcoin.size(), 300u);
    for (const Ref<GameObject>& c : g().ManagerAllcoin) {
        EXPECT_EQ(c->tag, "coin");
        ASSERT_GT(c->transform().childCount(), 0u);
        EXPECT_EQ(c->transform().GetChild(0).gameObject().name, "Coincon");
    }
    GameObject& end = *g().ManagerAllcoin[298];
    EXPECT_EQ(end.name, "coinend");
    const BoxCollider* endBox = end.GetComponent<BoxCollider>();
    ASSERT_NE(endBox, nullptr);
    EXPECT_TRUE(endBox->isTrigger());
    EXPECT_EQ(endBox->center(), (Vec3{-0.177f, -120, 2.467f}));
    // The box is far taller than a coin: with its centre at -120, y runs from -256.5 to 16.5 in
    // the marker's own space, so nearly all of it hangs below the marker.
    EXPECT_EQ(endBox->size(), (Vec3{18, 273, 4}));
    GameObject& longEnd = *g().ManagerAllcoin[299];
    EXPECT_EQ(longEnd.name, "coinendtem2");
    const BoxCollider* longBox = longEnd.GetComponent<BoxCollider>();
    ASSERT_NE(longBox, nullptr);
    EXPECT_EQ(longBox->center(), (Vec3{-0.389f, -100, 9.8f}));
    EXPECT_EQ(longBox->size(), (Vec3{20, 307, 20.1f}));
    EXPECT_EQ(longEnd.GetComponent<SphereCollider>()->center(), (Vec3{0, 0, 4.4f}));
    EXPECT_EQ(g().ManagerAllcoin[5]->name, "coin(Clone)");
}

// Coins 0 to 297 are dealt out in turn. The coin at 297 is followed by 0, which leaves the cursor
// at 1, and markers 298 and 299 are passed over.
TEST_F(CoinPoolTest, TheCursorGoesFromTheLastCoinBackToTheFirst) {
    g().valuecoinintance = 297;
    g().tranformcoin = {0, 0.5f, 300};
    EXPECT_EQ(&g().GetPositioncoin(), g().ManagerAllcoin[297].get());
    g().tranformcoin = {0, 0.5f, 302};
    EXPECT_EQ(&g().GetPositioncoin(), g().ManagerAllcoin[0].get());
    EXPECT_EQ(g().valuecoinintance, 1);
    EXPECT_EQ(g().ManagerAllcoin[0]->transform().position(), (Vec3{0, 0.5f, 302}));
    EXPECT_FALSE(g().ManagerAllcoin[298]->activeSelf());
    EXPECT_FALSE(g().ManagerAllcoin[299]->activeSelf());
}

TEST_F(CoinPoolTest, AHandedOutCoinComesBackWhole) {
    // As a pickup leaves a coin: hidden, its body hidden, its behaviour off.
    GameObject& coin = *g().ManagerAllcoin[10];
    coin.SetActive(false);
    coin.transform().GetChild(0).gameObject().SetActive(false);
    coin.GetComponent<Chekdestroi>()->SetEnabled(false);
    g().valuecoinintance = 10;
    g().GetPositioncoin();
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_TRUE(coin.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(coin.GetComponent<Chekdestroi>()->enabled());
}

// Starting the routine lays nothing yet; the coins come with the next frame. Eight coins in the up
// style climb from 3.6 by 1 to 6.6 in the first half and come down the same way.
TEST_F(CoinPoolTest, ARowLaysItsShapeAFrameLater) {
    // Keeps to z 500 and beyond, to leave out the opening coins. Pool order equals laying order as
    // long as the cursor does not wrap from 297 to 0 within the row.
    auto heightsFrom500 = [&] {
        std::vector<float> heights;
        for (GameObject* c : CoinsOut())
            if (c->transform().position().z >= 500) heights.push_back(c->transform().position().y);
        return heights;
    };
    g().StartRoutine(g().Createitem(8, 500, stylecreatecoin::up, stylecreatecoinposisition::betwenup));
    EXPECT_TRUE(heightsFrom500().empty());
    RunFrames(1);
    const std::vector<float> heights = heightsFrom500();
    const std::vector<float> expected = {3.6f, 4.6f, 5.6f, 6.6f, 6.6f, 5.6f, 4.6f, 3.6f};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-4f);
}

TEST_F(CoinPoolTest, ALayoutLaysItsRowsFifthOfASecondApart) {
    const int before = g().valuecoinintance;
    g().StartRoutine(g().Createcoinformap(3, 600));  // 8 on the left roofs, 15 on the right, 8 on the right roofs
    // Checked at about 0.03, 0.28 and 0.48 s, between the rows due near 0, 0.2 and 0.4 s. The
    // cursor counts the coins laid, 8, then 8 + 15 = 23, then 31, and is taken modulo 298 since it
    // may wrap.
    RunFrames(2);
    EXPECT_EQ(g().valuecoinintance, (before + 8) % 298);
    RunSeconds(0.25f);
    EXPECT_EQ(g().valuecoinintance, (before + 23) % 298);
    RunSeconds(0.2f);
    EXPECT_EQ(g().valuecoinintance, (before + 31) % 298);
    int onRightRoofs = 0;
    for (GameObject* c : CoinsOut(3.6f)) {
        const Vec3 p = c->transform().position();
        if (p.x == 2.5f && p.z >= 650) ++onRightRoofs;
    }
    EXPECT_EQ(onRightRoofs, 8);
}

TEST_F(CoinPoolTest, ADropCreatesAtMostOnePowerUpAtItsPlace) {
    const size_t before = g().ManagerAllitem.size();
    constexpr int kDrops = 64;
    for (int i = 0; i < kDrops; ++i) g().StartRoutine(g().createallitem(700, createitemposition::lefup));
    RunFrames(2);
    const size_t made = g().ManagerAllitem.size() - before;
    // A drop may also come up empty. If half of them do, 64 drops give 32 on average with a
    // standard deviation of 4, so 17 to 47 leaves almost four deviations on either side.
    EXPECT_GT(made, 16u);
    EXPECT_LT(made, 48u);
    for (size_t i = before; i < g().ManagerAllitem.size(); ++i)
        EXPECT_EQ(g().ManagerAllitem[i]->transform().position(), (Vec3{-2.5f, 4.0f, 700}));
}

TEST_F(CoinPoolTest, TheJetpackTrailLaysFiftySixCoinsHighUpThenShowsThemAtOnce) {
    const size_t items = g().ManagerAllitem.size();
    g().StartRoutine(g().creacoinforitemfly(100));
    RunFrames(5);
    EXPECT_TRUE(CoinsOut(14.5f).empty()) << "the trail stays hidden while it is laid";
    RunFrames(20);
    int trailCoins = 0;
    // The marker lies at the same height as the trail and comes out with it, so it is left out of
    // the count by name.
    for (GameObject* c : CoinsOut(14.5f)) trailCoins += c->name == "coinend" ? 0 : 1;
    EXPECT_EQ(trailCoins, 56);
    GameObject& marker = *g().ManagerAllcoin[298];
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(marker.transform().position(), (Vec3{0, 14.5f, 136}));
    // Three prizes at the end, not kept for the clearing routine.
    int prizes = 0;
    for (GameObject* p : PowerUpsOut())
        if (p->transform().position().y == 14.5f) ++prizes;
    EXPECT_EQ(prizes, 3);
    // The prizes are absent from ManagerAllitem, and so they outlast Deletecoin, which removes the
    // power-ups on that list.
    EXPECT_EQ(g().ManagerAllitem.size(), items);
}

struct LongTrailCase {
    int level;
    int coinsOut;  // distinct coins on the trail
};

class LongTrail : public CoinPoolTest, public ::testing::WithParamInterface<LongTrailCase> {};

// Level 0 gives 150 coins, level 2 gives 240 and level 4 gives 330, each 2 apart. At level 4 the
// last 32 reuse the first 32, leaving 298 distinct coins, and the far end is 200 + 2 * 329 = 858.
TEST_P(LongTrail, ItsLengthComesFromTheUpgradeLevel) {
    engine().store()->SetInt("itemfly", GetParam().level);
    const int length = 150 + 45 * GetParam().level;
    g().StartRoutine(g().createcoinforitemflylong(200));
    RunFrames(2);
    std::vector<GameObject*> trail;
    for (GameObject* c : CoinsOut(14.5f))
        if (c->name != "coinendtem2") trail.push_back(c);
    EXPECT_EQ(int(trail.size()), GetParam().coinsOut);
    float lastZ = 0;
    for (GameObject* c : trail) lastZ = std::max(lastZ, c->transform().position().z);
    EXPECT_FLOAT_EQ(lastZ, 200 + 2.0f * float(length - 1));
    GameObject& marker = *g().ManagerAllcoin[299];
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_FLOAT_EQ(marker.transform().position().z, lastZ);
    EXPECT_EQ(g().coinend.get(), &marker);
    EXPECT_TRUE(g().mb.empty());
    EXPECT_TRUE(g().AlowlcreatecoinforFly);
    EXPECT_FALSE(g().ManagerAllcoin[298]->activeSelf());
    for (GameObject* c : trail) {
        const float x = c->transform().position().x;
        EXPECT_TRUE(x == -2.5f || x == -1.25f || x == 0 || x == 1.25f || x == 2.5f) << x;
    }
}

// Past 298 coins the trail takes its own first coins again for its last ones.
INSTANTIATE_TEST_SUITE_P(UpgradeLevels, LongTrail,
                         ::testing::Values(LongTrailCase{0, 150}, LongTrailCase{2, 240}, LongTrailCase{4, 298}));

// A blocked call lays nothing, so the cursor stays, yet the flag is true again afterwards and the
// next trail can be laid.
TEST_F(CoinPoolTest, AFlightTrailLaidTwiceAtOnceIsLaidOnce) {
    g().AlowlcreatecoinforFly = false;  // as if a trail were being laid right now
    const int cursor = g().valuecoinintance;
    g().StartRoutine(g().createcoinforitemflylong(200));
    RunFrames(2);
    EXPECT_EQ(g().valuecoinintance, cursor);
    EXPECT_TRUE(g().AlowlcreatecoinforFly);
    EXPECT_EQ(g().coinend.get(), g().ManagerAllcoin[299].get());
}

TEST_F(CoinPoolTest, TheChunkTriggerLaysThreeRowsOnMap4OnceInTenSeconds) {
    // With Map4 at z 1000 the offsets are easy to read: rows begin 30, 48 and 60 in, three coins
    // each at 2 apart.
    g().Map4->transform().SetPosition({0, 0, 1000});
    g().StartRoutine(g().CreaTeCoinInmap5());
    g().StartRoutine(g().CreaTeCoinInmap5());  // a second touch at once does nothing
    RunSeconds(0.6f);
    // A multiset keeps duplicates, so a second start that laid the rows again would show eighteen
    // values instead of nine.
    std::multiset<float> zs;
    for (GameObject* c : CoinsOut(0.5f))
        if (c->transform().position().z >= 1000) zs.insert(c->transform().position().z);
    EXPECT_EQ(zs, (std::multiset<float>{1030, 1032, 1034, 1048, 1050, 1052, 1060, 1062, 1064}));
    const int cursor = g().valuecoinintance;
    g().StartRoutine(g().CreaTeCoinInmap5());
    // By the end of this second 1.6 s have passed and the lock still holds; nine more make 10.6 s,
    // past the ten-second wait, and ismakecoin is true again.
    RunSeconds(1);
    EXPECT_EQ(g().valuecoinintance, cursor);
    RunSeconds(9);
    EXPECT_TRUE(g().ismakecoin);
}

TEST_F(CoinPoolTest, GreetingCoinsLieInLanesAtTheGivenPlace) {
    const int cursor = g().valuecoinintance;
    g().StartRoutine(g().CreateCoinWenDie(800));
    RunSeconds(1);
    int laid = 0;
    for (GameObject* c : CoinsOut()) {
        const Vec3 p = c->transform().position();
        if (p.z < 800) continue;
        ++laid;
        EXPECT_LT(p.z, 815);
        EXPECT_TRUE(p.x == -2.5f || p.x == 0 || p.x == 2.5f);
    }
    EXPECT_GE(laid, 10);
    EXPECT_LE(laid, 24);
    // Adding 298 before the modulo handles a wrap: from 290 to 10 gives 18. Matching the count
    // shows that no coin was laid outside the range searched.
    EXPECT_EQ((g().valuecoinintance - cursor + 298) % 298, laid);
}

TEST_F(CoinPoolTest, ClearingHidesCoinsAndRemovesDroppedPowerUpsOnly) {
    // Sixteen tries, since a drop may give nothing and the assertion below needs at least one
    // power-up.
    for (int i = 0; i < 16; ++i) g().StartRoutine(g().createallitem(700, createitemposition::betten));
    g().StartRoutine(g().creacoinforitemfly(900));
    RunSeconds(1);
    ASSERT_FALSE(g().ManagerAllitem.empty());
    // Copied because clearing empties the list itself; the copies turn false when their objects
    // are destroyed.
    std::vector<Ref<GameObject>> dropped = g().ManagerAllitem;
    ASSERT_FALSE(CoinsOut().empty());
    g().Deletecoin();
    // This goes off at once inside Deletecoin, while the coins and power-ups are given two frames
    // to go.
    EXPECT_FALSE(g().hidecoin.front()->activeSelf());
    RunFrames(2);
    EXPECT_TRUE(CoinsOut().empty());
    EXPECT_TRUE(g().ManagerAllitem.empty());
    for (const Ref<GameObject>& d : dropped) EXPECT_FALSE(d) << "a dropped power-up is removed";
    int prizes = 0;
    for (GameObject* p : PowerUpsOut())
        if (p->transform().position().y == 14.5f) ++prizes;
    EXPECT_EQ(prizes, 3) << "the trail's prizes stay";
}

TEST_F(CoinPoolTest, OpeningPatternsBringTheirCoins) {
    EXPECT_GT(CoinsOut().size(), 10u);
    for (GameObject* c : CoinsOut()) {
        const Vec3 p = c->transform().position();
        EXPECT_GE(p.z, 20);
        EXPECT_GE(p.y, 0.5f);
    }
}

}  // namespace
}  // namespace sb
