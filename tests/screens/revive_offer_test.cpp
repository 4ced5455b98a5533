// The revive offer: its price by death, the keys it takes, a refusal with too few keys, and
// the tap that comes in the offer's last step.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameover_fixture.h"
#include "runner/Manageritem.h"

namespace sb {
namespace {

// Brings runs to the revive offer and checks both ways out of it: a revive paid with keys, or the
// timer running down to the results. The cases follow the price and the key total through repeated
// deaths, and watch the slider, digit and ring while the offer is open. Revived runs carry their
// death count and box into the next game over, so several cases crash more than once in the same
// run.
class ReviveOffer : public GameOverFixture {};

TEST_F(ReviveOffer, AsksOneTwoEightSixteenKeysForTheDeathsOfARun) {
    BootWith([](Store& s) { s.SetInt("key", 100); });
    Play();
    // Follows the expected total beside the game's own: 100, 99, 97, 89, 73.
    int keys = 100;
    const int prices[] = {1, 2, 8, 16};
    for (int death = 1; death <= 4; ++death) {
        SCOPED_TRACE(death);
        Crash();
        RunSeconds(0.4f);
        ASSERT_TRUE(Shown(ui().panelseleckey));
        EXPECT_EQ(ui().needkey, prices[death - 1]);
        EXPECT_EQ(TextOf(ui().yourkeyneed), std::to_string(prices[death - 1]));
        EXPECT_EQ(TextOf(ui().yourkey), std::to_string(keys)) << "the keys owned, before the revive";
        ASSERT_TRUE(Press("btnusekeys"));
        RunSeconds(0.1f);
        keys -= prices[death - 1];
        EXPECT_EQ(data().getkey(), keys);
        EXPECT_EQ(TextOf(ui().yourkey), std::to_string(keys)) << "the panel shows what is left";
        EXPECT_FALSE(Shown(ui().panelseleckey));
        RunSeconds(1.2f);
        PushBackEnds();
        RunSeconds(0.5f);
        EXPECT_EQ(ui().checkthedie, death) << "a revived run keeps its deaths";
    }
}

TEST_F(ReviveOffer, TheOfferEndsEveryPowerUpButTheBox) {
    Boot();
    Play();
    // As their pickups set them.
    Manageritem::giay = Manageritem::x2coin = Manageritem::hutcoin = Manageritem::van = true;
    Manageritem::box = true;
    Crash();
    RunSeconds(0.4f);
    ASSERT_TRUE(Shown(ui().panelseleckey));
    EXPECT_FALSE(Manageritem::giay);
    EXPECT_FALSE(Manageritem::x2coin);
    EXPECT_FALSE(Manageritem::hutcoin);
    EXPECT_FALSE(Manageritem::van);
    EXPECT_TRUE(Manageritem::box) << "a box picked up still opens after the run";
}

TEST_F(ReviveOffer, NoBoardByDoubleTapForThreeSecondsAfterARevive) {
    BootWith([](Store& s) { s.SetInt("key", 5); });
    Play();
    ASSERT_TRUE(UImanager::getvan);
    Crash();
    RunSeconds(0.4f);
    ASSERT_TRUE(Press("btnusekeys"));
    const double tapped = engine().time().time;
    RunFrames(3);  // the tap is taken at the offer's next step
    EXPECT_FALSE(UImanager::getvan);
    for (int i = 0; i < 600 && !UImanager::getvan; ++i) RunFrames(1);
    ASSERT_TRUE(UImanager::getvan) << "allowed again";
    EXPECT_NEAR(engine().time().time - tapped, 3, 0.1) << "three seconds of game time after the revive";
}

TEST_F(ReviveOffer, ExactlyEnoughKeysRevivesAndLeavesNone) {
    struct Case {
        int keys, deaths;
    };
    // One key for the first death; 1 + 2 keys for the second.
    for (const Case& c : {Case{1, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.keys);
        // A new boot for each case puts the price back to one key, so 3 keys cover exactly two
        // deaths.
        BootWith([&](Store& s) { s.SetInt("key", c.keys); });
        Play();
        for (int d = 0; d < c.deaths; ++d) {
            Crash();
            RunSeconds(0.4f);
            ASSERT_TRUE(Press("btnusekeys"));
            RunSeconds(1.5f);
            PushBackEnds();
            RunSeconds(0.2f);
        }
        EXPECT_EQ(data().getkey(), 0);
        EXPECT_EQ(TextOf(ui().yourkey), "0");
        EXPECT_TRUE(Playermuving::isplay);
        EXPECT_FALSE(Shown(ui().panellost)) << "no results: the run went on";
    }
}

TEST_F(ReviveOffer, TooFewKeysShowsTheNoticeAndTheOfferRunsOn) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    Play();
    Crash();
    RunSeconds(0.4f);
    // Taken before the refused press, so the lower value afterwards shows that the refusal did not
    // stop the countdown.
    const float before = ui().timerforkey->value;
    ASSERT_TRUE(Press("btnusekeys"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Shown(ui().notinapkey));
    // This flag is what accepts the offer; left true by a refusal, it would revive the runner
    // without payment.
    EXPECT_FALSE(UImanager::selectkey);
    EXPECT_TRUE(Shown(ui().panelseleckey)) << "the offer is still open";
    EXPECT_LT(ui().timerforkey->value, before) << "and still running down";
    EXPECT_EQ(data().getkey(), 0) << "nothing spent";
    LetOfferRunOut();
    EXPECT_TRUE(Shown(ui().panellost));
    EXPECT_FALSE(Shown(ui().notinapkey)) << "the results hide the notice";
    // Deaths and price are back at zero once the results open, so they do not carry over into the
    // next run.
    EXPECT_EQ(ui().checkthedie, 0);
    EXPECT_EQ(ui().needkey, 0);
}

TEST_F(ReviveOffer, ATapInTheLastStepStillRevives) {
    BootWith([](Store& s) { s.SetInt("key", 5); });
    Play();
    Crash();
    RunOfferTo(2);  // step 98 has run: the next one is the last
    ASSERT_EQ(ui().timerforkey->value, 2);
    ASSERT_TRUE(Shown(ui().panelseleckey));
    // Sets the flag directly instead of pressing the button, which places the request exactly
    // between step 98 and the last step.
    UImanager::selectkey = true;
    RunSeconds(0.1f);
    EXPECT_EQ(data().getkey(), 4);
    EXPECT_EQ(ui().checkthedie, 1) << "the offer did not run out";
    RunSeconds(2);
    EXPECT_FALSE(Shown(ui().panellost));
    const std::vector<std::string>& ads = services().recordedAds->calls();
    // An offer that runs out hides the banner first, so a single such call would mean that the end
    // ran as well as the revive.
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "HideBanner"), 0) << "the offer's end never came";
    EXPECT_EQ(ui().timerforkey->value, 100) << "the bar is full again for the next offer";
}

TEST_F(ReviveOffer, TheOfferCountsFiveDownToOneAndEmptiesItsRing) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    Play();
    Crash();
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf(ui().showdelay), "5");
    EXPECT_NEAR(ui()._imgslidercicle->fillAmount, 1, 0.05f);
    std::string seen = TextOf(ui().showdelay);
    // The loop ends when the panel closes; 300 frames, five seconds at 60 a second, bound it if
    // the panel stays open.
    for (int i = 0; i < 300 && Shown(ui().panelseleckey); ++i) {
        RunFrames(1);
        // Adds the label only when it differs from the last digit seen. A skipped digit, a step
        // back or a final 0 would all change the string from 54321.
        if (TextOf(ui().showdelay) != std::string(1, seen.back())) seen += TextOf(ui().showdelay);
    }
    EXPECT_EQ(seen, "54321");
    EXPECT_NEAR(ui()._imgslidercicle->fillAmount, 0, 0.001f);
}

TEST_F(ReviveOffer, ARevivedRunKeepsItsBoxAndTheGameOverHandlesItBeforeTheResults) {
    BootWith([](Store& s) { s.SetInt("key", 1); });
    Play();
    // Set by hand in place of collecting a box during the run.
    Manageritem::box = true;
    Crash();
    RunSeconds(0.4f);
    ASSERT_TRUE(Press("btnusekeys"));
    RunSeconds(1.5f);
    EXPECT_TRUE(Manageritem::box) << "a revive keeps the box";
    PushBackEnds();
    RunSeconds(0.5f);
    Crash();
    // Moves the time scale away from 1, so the 1 expected below has to come from opening the box.
    engine().time().timeScale = 0.8f;
    LetOfferRunOut();
    EXPECT_TRUE(Shown(ui().panelbox)) << "the box opens first";
    EXPECT_FALSE(Manageritem::box);
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_FALSE(Shown(ui().panellost)) << "the results wait for the box panel";
    // Closing the box panel (the box's own screen) leads on to the results.
    ui().StartRoutine(ui().playopenmenumainsocore());
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown(ui().panellost));
}

}  // namespace
}  // namespace sb
