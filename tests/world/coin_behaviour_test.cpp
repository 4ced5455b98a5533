// What coins do once they lie on the track: spin, fly to the magnet, end flights at the
// trail markers; and the small scene behaviours that go with them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/physics_system.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/Chekdestroi.h"
#include "world/HidecoinEffct.h"
#include "world/MuvingcointinItemax.h"
#include "world/quaydoituong.h"
#include "world/track_fixture.h"

namespace sb {
namespace {

class CoinBehaviourTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        StartTrack();
        RunUntilOpeningLaid();
    }
    void TearDown() override {
        Manageritem::hutcoin = false;
        Manageritem::baylongcoin = false;
        TrackFixture::TearDown();
    }
    GameObject& Coin(int index, Vec3 at) {
        Makesupway& g = generator();
        g.valuecoinintance = index;
        g.tranformcoin = at;
        return g.GetPositioncoin();
    }
};

struct MarkerCase {
    int index;
    const char* logged;
};

class EndMarkers : public CoinBehaviourTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(EndMarkers, PassingOneEndsTheFlightWithoutTouchingIt) {
    GameObject& marker = *generator().ManagerAllcoin[size_t(GetParam().index)];
    marker.transform().SetPosition({0, 14.5f, 50});
    marker.SetActive(true);
    PlaceRunner({2.5f, 0.8f, 45});
    RunFrames(3);
    EXPECT_FALSE(Logged(GetParam().logged));
    EXPECT_TRUE(marker.activeSelf());
    PlaceRunner({2.5f, 0.8f, 50.5f});
    RunFrames(1);
    EXPECT_TRUE(Logged(GetParam().logged));
    EXPECT_FALSE(marker.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothTrails, EndMarkers,
                         ::testing::Values(MarkerCase{298, "the flight ends"}, MarkerCase{299, "the long flight ends"}));

TEST_F(CoinBehaviourTest, AnOrdinaryCoinBehindTheRunnerStaysPut) {
    GameObject& coin = Coin(5, {0, 0.5f, 30});
    PlaceRunner({0, 0.8f, 40});
    RunFrames(3);
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_EQ(coin.transform().position(), (Vec3{0, 0.5f, 30}));
}

TEST_F(CoinBehaviourTest, TheMagnetPullsCoinsWithinReachOnly) {
    PlaceRunner({0, 0.8f, 200});
    RunFrames(1);
    const Vec3 runnerAt = runner().transform().position();
    GameObject& near = Coin(1, runnerAt + Vec3{2.5f, -0.3f, 6});
    GameObject& tooFarAhead = Coin(2, runnerAt + Vec3{0, -0.3f, 7.5f});
    GameObject& tooFarAway = Coin(3, runnerAt + Vec3{2.5f, 6, -7});  // behind, but over 9 away
    Manageritem::hutcoin = true;
    RunFrames(1);
    const Vec3 after = near.transform().position();
    EXPECT_LT(after.z, runnerAt.z + 6);
    EXPECT_LT(after.x, 2.5f);
    EXPECT_GT(after.y, 0.5f);
    EXPECT_EQ(tooFarAhead.transform().position(), (runnerAt + Vec3{0, -0.3f, 7.5f}));
    EXPECT_EQ(tooFarAway.transform().position(), (runnerAt + Vec3{2.5f, 6, -7}));
    // A frame of pull moves each axis by the pull speed (10 a second); z toward the runner by 2x.
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(runnerAt.z + 6 - after.z, 2 * 10 * dt, 1e-4f);
    EXPECT_NEAR(2.5f - after.x, 10 * dt, 1e-4f);
}

TEST_F(CoinBehaviourTest, DuringALongFlightThePullSpeedsUpEveryFrame) {
    PlaceRunner({0, 0.8f, 200});
    RunFrames(1);
    GameObject& coin = Coin(1, runner().transform().position() + Vec3{0, 3, 5});
    Manageritem::hutcoin = true;
    Manageritem::baylongcoin = true;
    RunFrames(3);
    EXPECT_NEAR(coin.GetComponent<Chekdestroi>()->speed, 10 * 1.3f * 1.3f * 1.3f, 1e-3f);
    Manageritem::baylongcoin = false;
    RunFrames(1);
    EXPECT_FLOAT_EQ(coin.GetComponent<Chekdestroi>()->speed, 10);
}

TEST_F(CoinBehaviourTest, CoinsStartSpinningWithinASecond) {
    GameObject& coin = Coin(250, {0, 0.5f, 300});  // never out before
    GameObject& body = coin.transform().GetChild(0).gameObject();
    RunSeconds(1.1f);
    const float a = body.transform().localEulerAngles().y;
    RunFrames(6);
    const float b = body.transform().localEulerAngles().y;
    EXPECT_NEAR(std::fmod(b - a + 360.0f, 360.0f), 150.0f * 6 / 60, 0.05f);
}

TEST_F(CoinBehaviourTest, ACoinHiddenBeforeItsSpinBeganStillSpinsLater) {
    GameObject& coin = Coin(251, {0, 0.5f, 300});  // never out before
    coin.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(coin.GetComponent<Chekdestroi>()->rotaychidcoi);
    Coin(251, {0, 0.5f, 300});
    RunSeconds(1.1f);
    EXPECT_TRUE(coin.GetComponent<Chekdestroi>()->rotaychidcoi);
}

class StandaloneCoins : public TrackFixture {};

TEST_F(StandaloneCoins, TutorialCoinsGoOnceTheRunIsOverPastTheStart) {
    StartTrack(/*firstGame=*/true);
    RunFrames(2);
    GameObject* group = scene().FindAny("hint coins");
    ASSERT_NE(group, nullptr);
    GameObject& coins = group->transform().GetChild(0).gameObject();
    const size_t count = coins.transform().childCount();
    EXPECT_EQ(count, 17u);
    PlaceRunner({0, 0.8f, 5});
    RunFrames(3);
    EXPECT_EQ(coins.transform().childCount(), count);
    Playermuving::isplay = true;
    PlaceRunner({0, 0.8f, 12});
    RunFrames(1);
    Playermuving::isplay = false;
    EXPECT_EQ(coins.transform().childCount(), count) << "kept while the run is live";
    PlaceRunner({0, 0.8f, 12});
    RunFrames(2);
    EXPECT_EQ(coins.transform().childCount(), 0u);
}

class SceneBehaviours : public GameFixture {};

TEST_F(SceneBehaviours, TheCoinHiderHidesEnteringCoinGroupsOnly) {
    StartGame();
    RunFrames(1);
    GameObject& hider = scene().CreateObject("hider");
    hider.transform().SetPosition({50, 50, 50});
    hider.AddComponent<Rigidbody>().SetKinematic(true);
    hider.AddComponent<BoxCollider>().SetTrigger(true);
    hider.AddComponent<HidecoinEffct>();
    auto volume = [&](const char* tag, Vec3 at) -> GameObject& {
        GameObject& o = scene().CreateObject(tag);
        o.tag = tag;
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetTrigger(true);
        return o;
    };
    GameObject& group = volume("hidecoin", {50, 50, 50.5f});
    GameObject& other = volume("coin", {50.5f, 50, 50});
    RunFrames(3);
    EXPECT_FALSE(group.activeSelf());
    EXPECT_TRUE(other.activeSelf());
}

TEST_F(SceneBehaviours, TheSpinnerTurnsFiftyDegreesASecond) {
    StartGame();
    GameObject& o = scene().CreateObject("sign");
    o.AddComponent<quaydoituong>();
    RunFrames(1);
    const float a = o.transform().eulerAngles().y;
    RunFrames(60);
    EXPECT_NEAR(std::fmod(o.transform().eulerAngles().y - a + 360.0f, 360.0f), 50, 0.05f);
}

TEST_F(SceneBehaviours, ACoinIconFliesToItsTargetAndSettlesThere) {
    StartGame();
    GameObject& target = scene().CreateObject("gauge");
    target.transform().SetPosition({400, 900, 0});
    GameObject& icon = scene().CreateObject("icon");
    icon.transform().SetPosition({100, 100, 0});
    auto& flight = icon.AddComponent<MuvingcointinItemax>();
    RunFrames(5);
    EXPECT_EQ(icon.transform().position(), (Vec3{100, 100, 0})) << "no target, no flight";
    flight.GetDich(target.transform());
    RunFrames(1);
    const Vec3 first = icon.transform().position();
    EXPECT_NEAR(first.x, 100 + 300 * 0.25f, 1e-2f);
    EXPECT_NEAR(first.y, 100 + 800 * 0.25f, 1e-2f);
    RunFrames(60);
    EXPECT_TRUE(IconArrived(icon.transform().position(), target.transform().position()));
}

}  // namespace
}  // namespace sb
