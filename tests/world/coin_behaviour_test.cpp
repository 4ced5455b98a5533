// What coins do once they lie on the track: spin, fly to the magnet, end flights at the
// trail markers; and the small scene behaviours that go with them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/Chekdestroi.h"
#include "world/HidecoinEffct.h"
#include "world/MuvingcointinItemax.h"
#include "world/quaydoituong.h"
#include "world/track_fixture.h"
#include "world/veldIntheitem.h"

namespace sb {
namespace {

class CoinBehaviourTest : public TrackFixture {
protected:
    // Waits until the opening coins are laid, so that the laying no longer competes for the pool
    // cursor that Coin() sets by hand.
    void SetUp() override {
        TrackFixture::SetUp();
        StartTrack();
        RunUntilOpeningLaid();
    }
    // Both flags are static, so a magnet or long flight left on here would pull coins in later
    // tests too.
    void TearDown() override {
        Manageritem::hutcoin = false;
        Manageritem::baylongcoin = false;
        TrackFixture::TearDown();
    }
    // Lays a chosen pool coin: the cursor and the place are set first, then GetPositioncoin takes
    // the coin at the cursor, switches it on there and moves the cursor on. The index should lie
    // in 0 to 297, as 298 and 299 are the end markers, which the cursor passes over.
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

// Height and lane play no part in passing: the runner is 2.5 to the side and almost 14 below the
// marker. At z 45 nothing happens in three frames; at 50.5, half a unit past, one frame is enough
// to log the end and switch the marker off.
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

// Each marker has its own log line, and neither text contains the other, so a search for one
// cannot be met by the other.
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
    // The two rejected coins fail for different reasons: this one is about 7.5 away, within 9, but
    // too far ahead, while the next is behind the runner yet about 9.55 away, the root of 6.25 +
    // 36 + 49.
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
    // At 60 frames a second that is 0.333 along z and 0.167 along x.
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
    // Growth is per frame, not per second: 10 becomes 13, 16.9 and 21.97 in three frames. Once the
    // flight flag drops, the next frame puts the speed back to 10.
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
    // Six frames at 150 degrees a second make 15 degrees. Adding 360 before fmod handles a wrap:
    // from 350 to 5 gives -345 + 360 = 15.
    EXPECT_NEAR(std::fmod(b - a + 360.0f, 360.0f), 150.0f * 6 / 60, 0.05f);
}

// A coin hidden before its spin starts has not begun to turn, so coming out again must set the
// start going afresh, or the coin would stand still from then on.
TEST_F(CoinBehaviourTest, ACoinHiddenBeforeItsSpinBeganStillSpinsLater) {
    GameObject& coin = Coin(251, {0, 0.5f, 300});  // never out before
    coin.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(coin.GetComponent<Chekdestroi>()->rotaychidcoi);
    Coin(251, {0, 0.5f, 300});
    RunSeconds(1.1f);
    EXPECT_TRUE(coin.GetComponent<Chekdestroi>()->rotaychidcoi);
}

// Every coin out and a power-up beside them turn in the same frames; each must keep its own
// angle and turn exactly as a rotation by its Euler step would turn it.
TEST_F(CoinBehaviourTest, CoinsAndAPowerUpSpinAtTheirOwnRatesInTheSameFrames) {
    std::vector<GameObject*> bodies;
    for (int i = 240; i < 246; ++i) bodies.push_back(&Coin(i, {float(i % 3 - 1) * 2.5f, 0.5f, 300 + float(i)}).transform().GetChild(0).gameObject());
    Playermuving::isplay = true;  // a power-up goes when no run is live
    GameObject& item = scene().Instantiate(*generator().makeitemkey, Vec3{2.5f, 0.7f, 900});
    item.GetComponent<veldIntheitem>()->SetEnabled(true);
    RunSeconds(1.1f);  // every coin has begun its spin
    GameObject& con = item.transform().Find("conitem")->gameObject();
    // The same turns, made the plain way on objects nothing else moves.
    std::vector<GameObject*> expected;
    // Each reference object takes over its coin's rotation after the spin has begun, so both sides
    // start from equal values and can be compared exactly at the end.
    for (GameObject* b : bodies) {
        GameObject& e = scene().CreateObject("expected coin");
        e.transform().SetLocalRotation(b->transform().localRotation());
        expected.push_back(&e);
    }
    GameObject& expectedCon = scene().CreateObject("expected power-up");
    expectedCon.transform().SetLocalRotation(con.transform().localRotation());
    std::vector<float> startAngles;
    for (GameObject* b : bodies) startAngles.push_back(b->transform().localEulerAngles().y);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // Read after the frame, so the references turn by the same time step as the coins just
        // did. One Rotate per frame is needed too: a single turn of 75 degrees could round
        // differently and fail the exact comparison.
        const float dt = engine().time().deltaTime();
        for (GameObject* e : expected) e->transform().Rotate({0, 150 * dt, 0});
        expectedCon.transform().Rotate({0, 0, 50 * dt});
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_EQ(bodies[i]->transform().localRotation(), expected[i]->transform().localRotation()) << "coin " << i;
        const float turned = std::fmod(bodies[i]->transform().localEulerAngles().y - startAngles[i] + 360.0f, 360.0f);
        EXPECT_NEAR(turned, 150.0f * 30 * engine().time().deltaTime(), 0.05f) << "coin " << i;
    }
    EXPECT_EQ(con.transform().localRotation(), expectedCon.transform().localRotation());
    Playermuving::isplay = false;
}

TEST(CoinRoles, ReadFromTagAndName) {
    struct Case {
        const char* tag;
        const char* name;
        CoinRole role;
    };
    // The first entry spells out Case so that the list's element type can be deduced for the bare
    // braces after it. The names match whole, so coinend2 is an ordinary coin, and under the other
    // tags listed even a marker's name is not a coin.
    for (const Case& c : {Case{"coin", "coin(Clone)", CoinRole::Coin}, {"coin", "coinend", CoinRole::ShortTrailEnd},
                          {"coin", "coinendtem2", CoinRole::LongTrailEnd}, {"coin", "coinend2", CoinRole::Coin},
                          {"coin", "", CoinRole::Coin}, {"bay", "coinend", CoinRole::NotACoin},
                          {"Untagged", "coin(Clone)", CoinRole::NotACoin}, {"coins", "coinendtem2", CoinRole::NotACoin}})
        EXPECT_EQ(RoleOfCoin(c.tag, c.name), c.role) << c.tag << " / " << c.name;
}

// The role is read when a coin comes out of the pool: a name given while it lay there counts,
// and the name it had before does not linger.
TEST_F(CoinBehaviourTest, ACoinRenamedInThePoolActsUnderItsNewName) {
    GameObject& coin = Coin(12, {0, 14.5f, 50});
    const std::string plainName = coin.name;
    EXPECT_EQ(coin.GetComponent<Chekdestroi>()->role(), CoinRole::Coin);
    // The coin has to go back into the pool first: the role is read on the way out, so a new name
    // takes effect the next time the coin is handed out.
    HidePoolCoin(coin);
    coin.name = "coinend";
    Coin(12, {0, 14.5f, 50});
    EXPECT_EQ(coin.GetComponent<Chekdestroi>()->role(), CoinRole::ShortTrailEnd);
    PlaceRunner({2.5f, 0.8f, 50.5f});
    RunFrames(1);
    EXPECT_TRUE(Logged("the flight ends"));
    EXPECT_FALSE(coin.activeSelf()) << "a passed marker switches itself off";

    HidePoolCoin(coin);
    coin.name = plainName;
    // The first flight end is already in the log, so only lines written after this point are
    // searched.
    const size_t linesBefore = logLines().size();
    Coin(12, {0, 14.5f, 60});
    PlaceRunner({2.5f, 0.8f, 61});
    RunFrames(2);
    EXPECT_EQ(coin.GetComponent<Chekdestroi>()->role(), CoinRole::Coin);
    EXPECT_TRUE(coin.activeSelf()) << "an ordinary coin behind the runner stays";
    for (size_t i = linesBefore; i < logLines().size(); ++i)
        EXPECT_EQ(logLines()[i].find("the flight ends"), std::string::npos) << logLines()[i];
}

// Has no SetUp of its own, because the tutorial coins need StartTrack with firstGame set, which
// the other fixture does not pass.
class StandaloneCoins : public TrackFixture {};

// Two conditions must hold together: the runner past the start and no live run. At z 5 the coins
// stay, at 12 with a live run they stay, and at 12 with the run over they are gone.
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
    // Both volumes lie half a unit from the hider and are triggers; the tag alone decides which
    // one is hidden.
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
    // The first frame covers a quarter of the way: 300 across and 800 up give 75 and 200, so the
    // icon is near 175, 300.
    EXPECT_NEAR(first.x, 100 + 300 * 0.25f, 1e-2f);
    EXPECT_NEAR(first.y, 100 + 800 * 0.25f, 1e-2f);
    RunFrames(60);
    EXPECT_TRUE(IconArrived(icon.transform().position(), target.transform().position()));
}

}  // namespace
}  // namespace sb
