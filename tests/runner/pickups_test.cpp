// Coins and keys picked up by the real runner: the run's coins, double coins, the coin pitch,
// the pool coins that must come back, the flight trails' end markers and the saved keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/managerdata.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "runner/Manageritem.h"
#include "runner_fixture.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Chekdestroi.h"
#include "world/Makesupway.h"
#include "world/coin_rows.h"

namespace sb {
namespace {

class Pickups : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }
    void TearDown() override {
        SetLogSink(previousSink_);
        RunnerFixture::TearDown();
    }
    GameObject& PoolCoin(size_t index) { return *Makesupway::makemap->ManagerAllcoin.at(index); }
    Collider& Reach(GameObject& o) { return *o.GetComponent<Collider>(); }
    // What the runner's handlers do as it runs through a coin: in, and out again at once
    // (the engine tells a hidden trigger's end straight away).
    void RunThrough(GameObject& coin) {
        runner().OnTriggerEnter(Reach(coin));
        runner().OnTriggerStay(Reach(coin));
        runner().OnTriggerExit(Reach(coin));
    }
    void CaptureLog() {
        previousSink_ = SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    LogSink previousSink_;
    std::vector<std::string> log_;
};

struct CoinCase {
    bool x2coin;
    int perCoin;
};

class CoinCount : public Pickups, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinCount, EachCoinRaisesTheRunsCoinsAndStepsThePitch) {
    Manageritem::x2coin = GetParam().x2coin;
    const float pitch = Soundmanager::pitchsound;
    for (size_t i = 0; i < 3; ++i) {
        GameObject& coin = PoolCoin(i);
        ShowPoolCoin(coin);
        RunThrough(coin);
    }
    EXPECT_EQ(UImanager::coin, 3 * GetParam().perCoin);
    EXPECT_NEAR(Soundmanager::pitchsound, pitch + 0.03f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinCount, ::testing::Values(CoinCase{false, 1}, CoinCase{true, 2}));

TEST_F(Pickups, ACollectedPoolCoinIsHiddenNotRemovedAndComesBackWhole) {
    GameObject& coin = PoolCoin(0);
    const Ref<GameObject> ref = &coin;
    ShowPoolCoin(coin);
    RunThrough(coin);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(coin.transform().GetChild(0).gameObject().activeSelf()) << "its body hidden";
    EXPECT_FALSE(coin.GetComponent<Chekdestroi>()->enabled());
    RunFrames(2);
    ASSERT_NE(ref.get(), nullptr) << "still in the pool";
    EXPECT_FALSE(coin.isBeingRemoved());

    // The pool hands it out again: it counts like a new coin.
    ShowPoolCoin(coin);
    EXPECT_TRUE(coin.transform().GetChild(0).gameObject().activeSelf());
    RunThrough(coin);
    EXPECT_EQ(UImanager::coin, 2);
}

TEST_F(Pickups, EveryPoolCoinSurvivesPickupIncludingTheTrailMarkers) {
    for (Ref<GameObject>& c : Makesupway::makemap->ManagerAllcoin) {
        ShowPoolCoin(*c);
        RunThrough(*c);
    }
    RunFrames(2);
    for (const Ref<GameObject>& c : Makesupway::makemap->ManagerAllcoin) ASSERT_NE(c.get(), nullptr);
    EXPECT_EQ(UImanager::coin, int(Makesupway::makemap->ManagerAllcoin.size()));
}

struct MarkerCase {
    size_t index;
    const char* name;
    const char* logged;
};

class TrailMarker : public Pickups, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(TrailMarker, CollectingTheEndMarkerEndsItsFlight) {
    GameObject& marker = PoolCoin(GetParam().index);
    ASSERT_EQ(marker.name, GetParam().name);
    CaptureLog();
    ShowPoolCoin(marker);
    RunThrough(marker);
    EXPECT_TRUE(Logged(GetParam().logged));
    EXPECT_EQ(UImanager::coin, 1) << "and it is a coin like any other";
}

INSTANTIATE_TEST_SUITE_P(Markers, TrailMarker,
                         ::testing::Values(MarkerCase{kShortTrailMarker, "coinend", "jetpack trail's end"},
                                           MarkerCase{kLongTrailMarker, "coinendtem2", "long trail's end"}));

// Through the engine's own contacts: a coin ahead in the lane, touched by both the runner's
// capsule and its head, still counts once.
TEST_F(Pickups, ACoinRunIntoCountsOnce) {
    StartRun();
    GameObject& coin = PoolCoin(0);
    const Vec3 p = pos();
    coin.transform().SetPosition({p.x, p.y - 0.3f, p.z + 2});
    ShowPoolCoin(coin);
    RunSeconds(0.4f);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(UImanager::coin, 1);
}

TEST_F(Pickups, AKeyIsSavedAtOnce) {
    const int keys = managerdata::manager->getkey();
    GameObject& key = scene().Instantiate(*Makesupway::makemap->makeitemkey, Vec3{100, 0, 0});
    RunFrames(1);
    runner().OnTriggerEnter(*key.GetComponent<Collider>());
    EXPECT_TRUE(runner().itemeffct->activeSelf()) << "the pickup flash";
    // A fresh start reads what was saved, without another frame of this game.
    StartGame();
    RunFrames(1);
    EXPECT_EQ(managerdata::manager->getkey(), keys + 1);
}

TEST_F(Pickups, APickedUpKeyIsRemoved) {
    GameObject& key = scene().Instantiate(*Makesupway::makemap->makeitemkey, Vec3{100, 0, 0});
    const Ref<GameObject> ref = &key;
    RunFrames(1);
    runner().OnTriggerEnter(*key.GetComponent<Collider>());
    RunFrames(1);
    EXPECT_EQ(ref.get(), nullptr);
    RunSeconds(0.7f);
    EXPECT_FALSE(runner().itemeffct->activeSelf()) << "the flash is over after 0.6 s";
}

}  // namespace
}  // namespace sb
