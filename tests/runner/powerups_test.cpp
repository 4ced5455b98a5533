// Power-ups picked up by the real runner in a live run: each pickup's look and flag, the two
// jetpack flights and their ends, the hoverboard stock and crash, and the end of one power-up.
// The timers that set the timed flags and end them are their own subsystem; where a case needs
// a timed flag it sets it as the timer would.
#include <gtest/gtest.h>

#include <string>

#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldIkEmty.h"
#include "economy/managerdata.h"
#include "platform/scene.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Onhaveitemgiay.h"
#include "runner_fixture.h"
#include "screens/UImanager.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// Feeds pickups to the runner's trigger handler inside a booted game and checks the flags, models,
// animator parameters, heights and speeds that follow. Place clones a template from the scene,
// Take hands the clone's collider to the handler, and frames are then run for whatever needs time.
// The flags and speeds are static and shared by the runner, its camera and its hand-reach code, so
// a case can raise them by hand. SetUp must boot before it starts the run, and the cases read the
// game's singletons only after that.
class PowerUps : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        StartRun();
    }
    // A copy of the scene's pickup template, in reach of the runner, handed to its trigger.
    GameObject& Place(const char* templ) {
        Scene& scene = engine().scene();
        GameObject* t = scene.FindAny(templ);
        EXPECT_NE(t, nullptr) << templ;
        GameObject& item = scene.Instantiate(*t, pos());
        // Activated explicitly, so the copy is live whatever state its template is in.
        item.SetActive(true);
        return item;
    }
    // Calls the handler directly, so a case does not wait for the physics step to report the
    // contact. The effects that need no frame can be checked on the very next line.
    void Take(GameObject& item) { runner().OnTriggerEnter(*item.GetComponent<Collider>()); }
    void TakeNew(const char* templ) { Take(Place(templ)); }
    // Reads the object's own active flag, not that of its parents.
    bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    managerdata& data() { return *managerdata::manager; }
    // Runs until `done` holds or `seconds` of game time pass; true when it held.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the loop, so the last frame's result counts too. A limit of 1 gives
        // about 60 frames.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
};

TEST_F(PowerUps, SneakersShrinkTheCapsuleShowTheSneakersAndRemoveThePickup) {
    GameObject& item = Place("itemgiay");
    // The object is gone after the next frame, so its end is watched through a Ref, which then
    // reads null; the plain reference must not be used any more by that time.
    const Ref<GameObject> ref = &item;
    Take(item);
    EXPECT_NEAR(capsule().height(), 1.0f, 1e-5f);
    EXPECT_NEAR(capsule().center().y, -0.45f, 1e-5f);
    EXPECT_TRUE(Param("rungiay"));
    EXPECT_TRUE(Shown(runner().giayleft));
    EXPECT_TRUE(Shown(runner().giayrigh));
    EXPECT_TRUE(Shown(runner().itemeffct)) << "the pickup flash";
    // Everything above holds as soon as the trigger call returns, but the removal is visible only
    // after a frame.
    RunFrames(1);
    EXPECT_EQ(ref.get(), nullptr);
    // Together with the frame before it this makes about 0.72 s, past the 0.6 s of the flash.
    RunSeconds(0.7f);
    EXPECT_FALSE(Shown(runner().itemeffct)) << "the flash lasts 0.6 s";
}

TEST_F(PowerUps, WithTheSneakersFlagAJumpTakesOffAt27) {
    TakeNew("itemgiay");
    Manageritem::giay = true;  // as the sneakers timer sets it
    RunFrames(1);
    // The velocity is read with no frame in between. One frame of gravity at -15 would already
    // take 15 / 60 = 0.25 off the 27, far more than the tolerance.
    runner().Jump();
    EXPECT_NEAR(vel().y, 27, 1e-4f);
    EXPECT_NEAR(engine().gravity().y, -15, 1e-4f);
}

TEST_F(PowerUps, TheMagnetRaisesTheRightHandTowardTheMagnetHoldAndShowsTheMagnets) {
    TakeNew("itemnamcham");
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 1);
    IKanimation& hands = *IKanimation::IKMAGNET;
    // Compares the objects themselves: the hand's goal must be the magnet hold, not merely
    // something at the same place.
    EXPECT_EQ(hands.positionRighHand.get(), hands.positionmangnetl.get());
    EXPECT_TRUE(Shown(runner().magnet) && Shown(runner().magnet1) && Shown(runner().magnet2));
    // The goal position is written by the hand-reach pass during a frame, so frames have to run
    // before it is read back.
    RunFrames(2);
    EXPECT_NEAR((hands.animationPlayer->GetIKPosition(Hand::Right) - hands.positionmangnetl->transform().position()).Length(),
                0, 1e-3f)
        << "the hand-reach pass aims the right hand at the magnet hold";
}

TEST_F(PowerUps, TheMagnetPullsACoinAheadToTheRunnerAndItCounts) {
    GameObject& coin = *Makesupway::makemap->ManagerAllcoin.at(10);
    const Vec3 at = pos();
    // The coin lies 2.5 to the side, which is the distance between lanes, and 12 ahead. At 15
    // units a second the runner draws level after 12 / 15 = 0.8 s, well inside the 3 s allowed
    // below.
    coin.transform().SetPosition({at.x + 2.5f, 0.5f, at.z + 12});
    coin.SetActive(true);
    Manageritem::hutcoin = true;  // as the magnet timer sets it
    const int before = UImanager::coin;
    const float gapBefore = (coin.transform().position() - pos()).Length();
    RunFrames(3);
    EXPECT_LT((coin.transform().position() - pos()).Length(), gapBefore) << "pulled in";
    EXPECT_TRUE(RunUntil([&] { return UImanager::coin > before; }, 3)) << "and collected";
    // The flag is static and would stay up after this case until something resets it.
    Manageritem::hutcoin = false;
}

TEST_F(PowerUps, DoubleCoinsAndTheBoxOnlyFlashAndRemoveThePickup) {
    TakeNew("itemx2coin");
    EXPECT_TRUE(Shown(runner().itemeffct));
    Manageritem::x2coin = true;  // as the double-coins timer sets it
    GameObject& coin = *Makesupway::makemap->ManagerAllcoin.at(3);
    coin.SetActive(true);
    // Read after the pickup, and the coin is handed over with no frame run, so no other coin can
    // slip into the difference of 2.
    const int before = UImanager::coin;
    runner().OnTriggerEnter(*coin.GetComponent<Collider>());
    EXPECT_EQ(UImanager::coin, before + 2);
    TakeNew("itemhopqua");
    EXPECT_TRUE(Manageritem::box);
}

TEST_F(PowerUps, APickupToldTwiceInOneStepActsOnce) {
    // savevan adds its argument to the stock, so passing the negated stock brings it to 0: with 3
    // boards, 3 - 3 = 0.
    data().savevan(-data().getvan());
    GameObject& board = Place("itemvan");
    Take(board);
    Take(board);  // the head and the sneakers' bounce volume tell it again
    EXPECT_EQ(data().getvan(), 0) << "one board added and put on";
    EXPECT_TRUE(Shown(runner().vangirl));
}

TEST_F(PowerUps, TheJetpackRisesTo14Point9CruisesAndEndsAtTheTrailsEnd) {
    TakeNew("itembay");
    EXPECT_TRUE(Manageritem::baycoin);
    EXPECT_FALSE(runner().allowcall);
    EXPECT_TRUE(Shown(runner().baycao));
    EXPECT_TRUE(Param("bay"));
    EXPECT_FLOAT_EQ(Camerafolow::speed, 4);
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 1);
    EXPECT_FLOAT_EQ(IKanimation::iklegth1, 1);
    EXPECT_FALSE(capsule().enabled()) << "no contacts on the way up";
    // 7 units a second from 0.8: about 2 s of game time.
    EXPECT_TRUE(RunUntil([&] { return capsule().enabled(); }, 2.5f)) << "colliders back at the cruise height";
    // The climb is 14.9 - 0.8 = 14.1 units, which at 7 a second takes 2.01 s. The 0.35 s is the
    // run-up in StartRun, and the tolerance takes in the boot frames and rounding to whole frames.
    EXPECT_NEAR(gameTime(), 2.0f + 0.35f, 0.2f);
    EXPECT_NEAR(pos().y, 14.9f, 1e-3f);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Camerafolow::speed, 1);
    EXPECT_NEAR(pos().y, 14.9f, 1e-3f) << "gravity off: it cruises";

    // The end routine is started by hand in place of reaching the trail's end. The checks down to
    // allowcall run without a frame, so they cover what the routine does before its first wait.
    runner().StartRoutine(runner().exitdelaydestroiitem());
    EXPECT_FALSE(Shown(runner().baycao));
    EXPECT_FALSE(Param("bay"));
    EXPECT_TRUE(runner().delayleftright);
    EXPECT_FLOAT_EQ(IKanimation::iklegth1, 0);
    EXPECT_TRUE(runner().rb->useGravity());
    EXPECT_FALSE(runner().allowcall);
    RunSeconds(1.1f);
    EXPECT_TRUE(runner().allowcall) << "a new jetpack is accepted 1 s after the end";
    // The flight flag outlives the flight itself: models and animation go at once, but baycoin
    // falls only when the runner is down again, so it is given up to 5 s more.
    EXPECT_TRUE(RunUntil([&] { return !Manageritem::baycoin; }, 5)) << "cleared on landing";
    EXPECT_LT(pos().y, 6);
}

TEST_F(PowerUps, AJetpackIsIgnoredWhileAnotherFlightIsOn) {
    TakeNew("itembay");
    // Three frames at 7 units a second lift the runner by about 0.35, so the first flight is under
    // way when the second pickup comes.
    RunFrames(3);
    const float y = pos().y;
    GameObject& second = Place("itembay");
    const Ref<GameObject> ref = &second;
    Take(second);
    RunFrames(1);
    // An accepted pickup is gone after one frame, as the sneakers case shows, so a Ref that still
    // resolves means this one was refused.
    EXPECT_NE(ref.get(), nullptr) << "left lying";
    EXPECT_GE(pos().y, y);
}

TEST_F(PowerUps, ALongJetpackMidJetpackEndsTheJetpackAndStartsTheLongFlight) {
    TakeNew("itembay");
    // After 0.3 s the runner is still climbing, since the full climb takes about 2 s. A second
    // short jetpack would be refused here, but the long one has to get through.
    RunSeconds(0.3f);
    // Read right before the pickup, with no frame between, so that no other change of speed mixes
    // with the 13 added.
    const float before = Playermuving::speedmuving;
    TakeNew("itembaycao");
    EXPECT_FALSE(Manageritem::baycoin);
    EXPECT_FALSE(Param("bay"));
    EXPECT_FALSE(Shown(runner().baycao));
    EXPECT_TRUE(Manageritem::baylongcoin);
    EXPECT_TRUE(Param("flylong"));
    EXPECT_TRUE(Shown(runner().baycaodai));
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, before + 13);
    EXPECT_FLOAT_EQ(Perencamera::heightDamping, 100);
}

TEST_F(PowerUps, TheLongFlightsSpeedsAreUpBy13Then30ThenDownBy12) {
    // 16 is where the start ramp ends, so it no longer alters the speed. From there the case goes
    // 16 + 13 = 29, then 30 at the cruise height, then 30 - 12 = 18.
    Playermuving::speedmuving = 16;
    TakeNew("itembaycao");
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 29);
    // 14.1 units within 1.5 s needs at least 9.4 a second, so this climb has to be faster than the
    // jetpack's 7.
    EXPECT_TRUE(RunUntil([&] { return capsule().enabled(); }, 1.5f));
    EXPECT_NEAR(pos().y, 14.9f, 1e-3f);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 30) << "at the cruise height";
    EXPECT_FLOAT_EQ(Perencamera::heightDamping, 2);
    // Unlike the short flight's end, this one clears its flag and accepts a new jetpack
    // immediately, with no wait and no landing.
    runner().StartRoutine(runner().exitdelaydestroiitemlong());
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 18);
    EXPECT_FALSE(Manageritem::baylongcoin);
    EXPECT_FALSE(Shown(runner().baycaodai));
    EXPECT_TRUE(runner().allowcall);
}

TEST_F(PowerUps, BothFlightsTakeTheBoardOffAndTheLongOneTheSneakersToo) {
    for (const char* flight : {"itembay", "itembaycao"}) {
        SCOPED_TRACE(flight);
        // setalowvan shows the board and its animation, while the van flag belongs to the timer,
        // so both are needed to stand for a ridden board.
        runner().setalowvan();
        Manageritem::van = true;
        Manageritem::giay = true;
        // A jetpack start lowers allowcall, and both turns share one game, so it is raised again
        // for the second flight.
        runner().allowcall = true;
        TakeNew(flight);
        RunFrames(1);
        EXPECT_FALSE(Manageritem::van);
        EXPECT_FALSE(Shown(runner().vangirl));
        EXPECT_FALSE(Param("van"));
        EXPECT_FALSE(Shown(runner().giayleft));
        // Ends the flight so that the next turn can start another. baycoin is lowered by hand
        // because it would otherwise stay up until the runner lands.
        runner().StartRoutine(runner().exitdelaydestroiitemlong());
        Manageritem::baycoin = false;
    }
}

// One row: the boards owned before the pickup, whether one is already ridden, and the boards left.
// In each row both numbers agree, because the pickup adds one and putting it on takes one: 3 + 1 -
// 1 = 3.
struct StockCase {
    const char* what;
    int stock;       // before the pickup
    bool riding;
    int after;       // the stock after it
};

// Adds the row parameter to PowerUps through WithParamInterface, since PowerUps already is a test
// fixture and TestWithParam would bring in a second one.
class BoardStock : public PowerUps, public ::testing::WithParamInterface<StockCase> {};

// A picked-up board is added and put on at once; while riding it is the board the restart
// puts on, so an empty stock stays at 0.
TEST_P(BoardStock, APickedUpBoardIsPutOnFromTheStock) {
    const StockCase& c = GetParam();
    data().savevan(c.stock - data().getvan());
    if (c.riding) {
        // Riding one picked up before, its timer running.
        TakeNew("itemvan");
        RunSeconds(0.5f);
        ASSERT_TRUE(Manageritem::van);
        data().savevan(c.stock - data().getvan());
    }
    TakeNew("itemvan");
    // Past the running timer's restart, which puts the board on again after 0.2 s.
    RunSeconds(0.3f);
    EXPECT_EQ(data().getvan(), c.after);
    EXPECT_TRUE(Shown(runner().vangirl));
    EXPECT_TRUE(Param("van"));
}

INSTANTIATE_TEST_SUITE_P(Stock, BoardStock,
                         ::testing::Values(StockCase{"empty", 0, false, 0}, StockCase{"three", 3, false, 3},
                                           StockCase{"empty riding", 0, true, 0},
                                           StockCase{"two riding", 2, true, 2}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "empty
                             // riding" becomes "empty_riding".
                             std::string n = info.param.what;
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(PowerUps, ADoubleTapWithAnEmptyStockPutsNoBoardOn) {
    data().savevan(-data().getvan());
    // Starts the double tap's routine directly, without playing any taps. The stock must stay at 0
    // and not drop to -1.
    runner().StartRoutine(runner().delayfordestroiitemmain());
    RunFrames(1);
    EXPECT_FALSE(Shown(runner().vangirl));
    EXPECT_EQ(data().getvan(), 0);
}

TEST_F(PowerUps, TheBoardTakesACrashAndIsGoneAfterPoint31Seconds) {
    data().savevan(1);
    runner().setalowvan();
    Manageritem::van = true;
    const Vec3 before = pos();
    // The checks down to the position run before any frame, so they show the crash's immediate
    // part: the run stops and the runner is set 1 back and up to 3.5, keeping its x.
    runner().StartRoutine(runner().checkhaveitemvan());
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_FALSE(runner().alowcallvan);
    EXPECT_NEAR(pos().z, before.z - 1, 1e-4f);
    EXPECT_NEAR(pos().y, 3.5f, 1e-4f);
    EXPECT_NEAR(pos().x, before.x, 1e-4f);
    const float start = gameTime();
    EXPECT_TRUE(RunUntil([&] { return !Manageritem::van; }, 1));
    // The tolerance is a little over two frames of 1/60 s, as the wait can only end on a frame.
    EXPECT_NEAR(gameTime() - start, 0.31f, 0.04f);
    EXPECT_FALSE(Shown(runner().vangirl));
    EXPECT_FALSE(Param("van"));
    EXPECT_FALSE(runner().alowcallvan);
    EXPECT_TRUE(RunUntil([&] { return runner().alowcallvan; }, 1));
    // The board goes at 0.31 s, but a new one is accepted only 0.5 s later: 0.31 + 0.5 = 0.81.
    EXPECT_NEAR(gameTime() - start, 0.81f, 0.05f);
}

TEST_F(PowerUps, WithoutTheBoardACrashIsNotForgiven) {
    // The same routine as in the board crash, but with no board put on and no flag raised: it must
    // leave the run live and touch nothing.
    runner().StartRoutine(runner().checkhaveitemvan());
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_TRUE(runner().alowcallvan);
}

// The flag is held by address. It points to a static, so the table can be built before any game
// exists and the value is read only when the case runs.
struct StopCase {
    const char* item;
    bool* flag;
};

class EndOfOne : public PowerUps, public ::testing::WithParamInterface<StopCase> {};

TEST_P(EndOfOne, StopAnimationItemClearsItsFlagAndHidesItsModels) {
    TakeNew("itemgiay");
    TakeNew("itemnamcham");
    runner().setalowvan();
    // All four flags go up so that the case can tell ending one power-up from ending them all: 4 -
    // 1 = 3 must remain.
    Manageritem::giay = Manageritem::x2coin = Manageritem::hutcoin = Manageritem::van = true;
    const std::string item = GetParam().item;
    // The first argument is the animator parameter and the second the item. They differ only for
    // the sneakers, whose parameter is "rungiay".
    runner().stopanimationitem(item == "giay" ? "rungiay" : item, item);
    EXPECT_FALSE(*GetParam().flag);
    int stillSet = int(Manageritem::giay) + int(Manageritem::x2coin) + int(Manageritem::hutcoin) + int(Manageritem::van);
    EXPECT_EQ(stillSet, 3) << "the others go on";
    if (item == "giay") {
        EXPECT_FALSE(Shown(runner().giayleft) || Shown(runner().giayrigh) || Param("rungiay"));
    }
    if (item == "hutcoin") {
        EXPECT_FALSE(Shown(runner().magnet1));
        EXPECT_FLOAT_EQ(IKanimation::iklegth, 0);
    }
    if (item == "van") {
        EXPECT_FALSE(Shown(runner().vangirl) || Param("van"));
    }
}

INSTANTIATE_TEST_SUITE_P(Items, EndOfOne,
                         ::testing::Values(StopCase{"giay", &Manageritem::giay}, StopCase{"x2coin", &Manageritem::x2coin},
                                           StopCase{"hutcoin", &Manageritem::hutcoin}, StopCase{"van", &Manageritem::van}),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(PowerUps, ExitAllItemHidesEveryModelAndLeavesTheFlags) {
    TakeNew("itemgiay");
    TakeNew("itemnamcham");
    Manageritem::hutcoin = true;
    // Raised first, so that the zeros below prove a reset and not just a starting value.
    veldIkEmty::iklegth = veldIkEmty::iklegth1 = 1;
    runner().ExitAllItem();
    EXPECT_FALSE(Shown(runner().magnet1) || Shown(runner().giayleft) || Shown(runner().giayrigh));
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 0);
    EXPECT_FLOAT_EQ(veldIkEmty::iklegth, 0);
    EXPECT_FLOAT_EQ(veldIkEmty::iklegth1, 0);
    EXPECT_TRUE(Manageritem::hutcoin);
    Manageritem::hutcoin = false;
}

// The magnet and the jetpack share iklegth, while iklegth1 is raised by the jetpack. Deleteikbay
// therefore drops iklegth1 both times but leaves iklegth at 1 while hutcoin is up; with the flag
// down it goes to 0 too.
TEST_F(PowerUps, TheJetpackLettingGoKeepsTheMagnetHand) {
    IKanimation::iklegth = IKanimation::iklegth1 = 1;
    Manageritem::hutcoin = true;
    IKanimation::IKMAGNET->Deleteikbay();
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 1);
    EXPECT_FLOAT_EQ(IKanimation::iklegth1, 0);
    Manageritem::hutcoin = false;
    IKanimation::IKMAGNET->Deleteikbay();
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 0);
}

TEST_F(PowerUps, TheSneakersBounceOnATriggerInALiveRunOnly) {
    TakeNew("itemgiay");
    GameObject& marker = engine().scene().CreateObject("marker");
    marker.tag = "down";
    SphereCollider& reach = marker.AddComponent<SphereCollider>();
    reach.SetTrigger(true);
    // The bounce component sits on the right sneaker's model, not on the runner. ASSERT stops the
    // case here if it is absent, because the pointer is used next.
    Onhaveitemgiay* bounce = runner().giayrigh->GetComponent<Onhaveitemgiay>();
    ASSERT_NE(bounce, nullptr);
    bounce->OnTriggerEnter(reach);
    EXPECT_NEAR(vel().y, 5, 1e-4f);
    EXPECT_NEAR(engine().gravity().y, -15, 1e-4f);
    // Clears the 5 left by the bounce, so that the next check sees only what the coin does.
    runner().rb->SetVelocity({});
    marker.tag = "coin";
    bounce->OnTriggerEnter(reach);
    EXPECT_NEAR(vel().y, 0, 1e-4f) << "coins do not bounce";
    // Back to the tag that did bounce, so isplay is the only difference left.
    marker.tag = "down";
    Playermuving::isplay = false;
    bounce->OnTriggerEnter(reach);
    EXPECT_NEAR(vel().y, 0, 1e-4f);
}

}  // namespace
}  // namespace sb
