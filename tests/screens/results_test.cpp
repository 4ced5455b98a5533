// After the offer: coins banked once, the new-best stage only for a better score, the
// count-up ending on the run's numbers, play again and back to the menu.
#include <gtest/gtest.h>

#include "gameover_fixture.h"
#include "screens/gameover_rules.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// Plays runs to their end and reads the screens behind the game over. A run case boots with chosen
// store values, starts play, writes coins or score into UImanager's shared fields, crashes, and
// lets the revive offer run out before it looks at panels, labels and saved totals. Those writes
// have to come before the crash, because the game over banks the coins and compares the score. The
// two count-up cases skip the run and start the routine straight on the booted screen.
class Results : public GameOverFixture {};

TEST_F(Results, CoinsAreBankedOnceOverARunWithTwoRevives) {
    BootWith([](Store& s) {
        s.SetInt("key", 10);
        s.SetInt("coin", 100);
    });
    Play();
    struct Death {
        int coinsSoFar, lostCalls;
        bool revive;
    };
    // A catch reaches the game over twice, a head-on hit with the chaser close three times.
    const Death deaths[] = {{30, 2, true}, {55, 1, true}, {70, 3, false}};
    // The coins are running totals of one run, so the three deaths bank 30, then 25, then 15 on
    // top of the stored 100. Banking the full total at each death would give 255 instead of 170.
    for (const Death& d : deaths) {
        SCOPED_TRACE(d.coinsSoFar);
        UImanager::coin = d.coinsSoFar;
        Crash(d.lostCalls);
        EXPECT_EQ(data().Getcoin(), 100 + d.coinsSoFar) << "banked at once, and only once";
        RunSeconds(0.4f);
        // The last death takes no revive, which leaves its offer open to run out below.
        if (!d.revive) break;
        ASSERT_TRUE(Press("btnusekeys"));
        RunSeconds(1.5f);
        PushBackEnds();
        RunSeconds(0.2f);
    }
    LetOfferRunOut();
    RunSeconds(1.5f);
    ASSERT_TRUE(Shown(ui().panellost));
    EXPECT_EQ(data().Getcoin(), 170);
    EXPECT_EQ(TextOf(ui().yourcoinnow), "70");
    EXPECT_EQ(TextOf(ui().yourcoin), "170");
    EXPECT_EQ(TextOf(ui().yourkeytxt), "7") << "10 keys less 1 and 2";
    EXPECT_EQ(UImanager::coin, 0);
    EXPECT_EQ(UImanager::coinbanked, 0) << "the mark resets with the run's coins";

    // The next run banks its own coins.
    ASSERT_TRUE(Press("Playagainshowhide"));
    RunSeconds(0.6f);
    // From 170 this gives 182, although the crash reports the loss twice. A mark left at 70 would
    // already stand above these 12 coins.
    UImanager::coin = 12;
    Crash(2);
    EXPECT_EQ(data().Getcoin(), 182);
}

TEST_F(Results, AScoreEqualToTheBestOpensNoStage) {
    struct Case {
        int best, score;
        bool stage;
    };
    for (const Case& c : {Case{500, 500, false}, Case{500, 501, true}, Case{500, 120, false}}) {
        SCOPED_TRACE(c.score);
        BootWith([&](Store& s) {
            s.SetInt("coinmuving", c.best);
            s.SetInt("key", 0);
        });
        Play();
        // A live run keeps raising the score, so it is set right before the crash.
        UImanager::coinmuving = c.score;
        Crash();
        LetOfferRunOut();
        EXPECT_EQ(Shown(ui().opennewHideSocore), c.stage);
        EXPECT_EQ(Shown(ui().newcoinmaxmung), c.stage);
        EXPECT_EQ(Shown(ui().panellost), !c.stage);
        // The saved best becomes 501 in the middle case and stays at 500 in the others: a lower
        // score must not overwrite it.
        EXPECT_EQ(data().getmuving(), std::max(c.best, c.score));
        if (c.stage) {
            // The literal is enough because the 501 case is the one case that opens the stage.
            EXPECT_EQ(TextOf(ui().newsoccoretxt), "501");
        }
    }
}

TEST_F(Results, TheNewBestStageWaitsForATapThenCountsUp) {
    BootWith([](Store& s) {
        s.SetInt("coinmuving", 10);
        s.SetInt("key", 0);
        s.SetString("nowcharacter", "nvgau");
    });
    Play();
    UImanager::coinmuving = 4321;
    UImanager::coin = 77;
    Crash();
    LetOfferRunOut();
    // Three seconds without input: a stage that moved on by itself would be gone by the check
    // below.
    RunSeconds(3);
    ASSERT_TRUE(Shown(ui().opennewHideSocore));
    EXPECT_FALSE(Shown(ui().panelseleckey));
    EXPECT_FALSE(Shown(ui().panelcoin)) << "the HUD steps aside for the stage";
    // The names alone would also pass with no figure active, and the count alone with the wrong
    // one, so both are checked.
    int shownFigures = 0;
    for (const Ref<GameObject>& f : ui().showlisChaRacTer) {
        if (!f->activeSelf()) continue;
        ++shownFigures;
        EXPECT_EQ(f->name, "nvgau");
    }
    EXPECT_EQ(shownFigures, 1) << "only the selected character";
    ASSERT_TRUE(Press("btntabtabcontinued"));
    // Long enough for the stage to close and the count-up to finish, which takes about 1.2
    // seconds.
    RunSeconds(2.5f);
    EXPECT_FALSE(Shown(ui().opennewHideSocore));
    EXPECT_TRUE(Shown(ui().panellost));
    EXPECT_EQ(TextOf(ui().yourcoinmuvingnow), "4321");
    EXPECT_EQ(TextOf(ui().yourcoinnow), "77");
    EXPECT_EQ(TextOf(ui().yourcoinmuving), "4321") << "the new best";
    EXPECT_TRUE(Shown(ui().Playagainshowhide));
}

TEST_F(Results, TheCountUpEndsExactlyOnSmallAndLargeValues) {
    struct Case {
        int score, coins;
    };
    Boot();
    // With twenty steps, 19 falls below one step a count, 1000 divides evenly into steps of 50,
    // and 987654 gives steps of 49382 that reach 987640, so the last 14 have to be made up at the
    // end.
    for (const Case& c : {Case{19, 3}, Case{1000, 40}, Case{987654, 12345}}) {
        SCOPED_TRACE(c.score);
        // Clears the previous case's final number. A leftover 19 would otherwise be collected
        // first and fail the check for multiples of 50.
        ui().yourcoinmuvingnow->text = "0";
        ui().StartRoutine(ui().delayforcoinmuving(c.score, c.coins));
        std::vector<int> scores;
        // 200 frames are over three seconds at 60 a second, well past the end of the count, so an
        // overshoot after the target would show too.
        for (int i = 0; i < 200; ++i) {
            RunFrames(1);
            const int shown = std::stoi(TextOf(ui().yourcoinmuvingnow));
            // Keeps changes only, so the last entry is the number the label settled on.
            if (scores.empty() || scores.back() != shown) scores.push_back(shown);
        }
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back(), c.score);
        EXPECT_EQ(TextOf(ui().yourcoinnow), std::to_string(c.coins));
        // Every number on the way is a whole number of steps (below one step a count, the
        // count-up steps by one and every number is one).
        if (c.score >= kCountUpSteps) {
            // Leaves out the final entry, which need not be a multiple of the step: 987654 % 49382
            // is 14.
            for (size_t k = 0; k + 1 < scores.size(); ++k)
                EXPECT_EQ(scores[k] % (c.score / kCountUpSteps), 0) << scores[k];
        }
    }
}

TEST_F(Results, TheCountUpTakesTwentyStepsOfSixHundredths) {
    Boot();
    const double start = engine().time().time;
    ui().StartRoutine(ui().delayforcoinmuving(1000, 0));
    int steps = 0;
    std::string last = TextOf(ui().yourcoinmuvingnow);
    // The limit of five game seconds ends the loop if the label never reaches 1000; the step count
    // below then fails instead of the test hanging.
    while (TextOf(ui().yourcoinmuvingnow) != "1000" && engine().time().time - start < 5) {
        RunFrames(1);
        if (TextOf(ui().yourcoinmuvingnow) != last) {
            last = TextOf(ui().yourcoinmuvingnow);
            ++steps;
            EXPECT_EQ(std::stoi(last), 50 * steps);
        }
    }
    EXPECT_EQ(steps, 20);
    // Each wait can end up to one frame late, so twenty waits of 0.06 may take 1.2 seconds plus
    // 20/60, with 0.01 for rounding.
    EXPECT_NEAR(engine().time().time - start, 20 * 0.06, 20 * (1.0 / 60) + 0.01);
}

TEST_F(Results, PlayAgainStartsALiveRunAndTheFirstGameOverStoresHd) {
    Boot();
    ASSERT_FALSE(store().HasKey("hd"));
    Play();
    EXPECT_TRUE(Makesupway::isnewgame);
    Crash();
    EXPECT_TRUE(store().HasKey("hd"));
    EXPECT_FALSE(Makesupway::isnewgame);
    LetOfferRunOut();
    ASSERT_TRUE(Shown(ui().panellost));
    EXPECT_FALSE(Playermuving::isplay);
    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_FALSE(Shown(ui().panellost));
    EXPECT_FALSE(ui().calll) << "play again is locked for half a second";
    EXPECT_EQ(engine().time().timeScale, 0.8f);
    // Play again sets 15; the camera's start, which it calls, ramps it up from there.
    EXPECT_GE(Playermuving::speedmuving, 15);
    EXPECT_LE(Playermuving::speedmuving, 26);
    RunSeconds(0.8f);
    EXPECT_TRUE(ui().calll);
    EXPECT_TRUE(ui().alowcall);
}

TEST_F(Results, PlayAgainAfterAFastRunStartsSlowAgain) {
    Boot();
    Play();
    Playermuving::speedmuving = 33;  // paced up over a long run
    Crash();
    LetOfferRunOut();
    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_EQ(Playermuving::speedmuving, 15);
}

// The results open as the offer runs out, and play again comes once they are filled: a run
// started earlier would meet the game over's last steps, and its own death no offer.
TEST_F(Results, PlayAgainComesOnceTheResultsAreFilled) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    Play();
    Crash();
    for (int i = 0; i < 600 && !Shown(ui().panellost); ++i) RunFrames(1);
    ASSERT_TRUE(Shown(ui().panellost));
    EXPECT_FALSE(Press("Playagainshowhide"));
    EXPECT_FALSE(Playermuving::isplay);
    RunSeconds(1.5f);
    EXPECT_FALSE(Press("Playagainshowhide")) << "still counting up";
    ASSERT_TRUE(UntilPlayAgain());
    EXPECT_TRUE(ui().alowcall) << "the next death may open the offer";
    ASSERT_TRUE(Press("Playagainshowhide"));
    EXPECT_TRUE(Playermuving::isplay);
}

TEST_F(Results, AgainGoesBackToTheMenuWithFreshCounters) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    Play();
    UImanager::coin = 9;
    Crash();
    LetOfferRunOut();
    ASSERT_TRUE(Shown(ui().panellost));
    ui().Again();
    RunFrames(1);
    EXPECT_TRUE(Shown(ui().panelmain));
    EXPECT_FALSE(Shown(ui().panellost));
    EXPECT_FALSE(Shown(ui().panelcoin));
    EXPECT_TRUE(ui().btnplay->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(ui().showcoin), std::to_string(data().Getcoin())) << "the menu shows the banked coins";
    EXPECT_EQ(UImanager::coin, 0);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

TEST_F(Results, TheResultsShowTheSelectedCharacterOnly) {
    BootWith([](Store& s) {
        s.SetInt("key", 0);
        s.SetString("nowcharacter", "nvchinh");
    });
    Play();
    Crash();
    LetOfferRunOut();
    ASSERT_TRUE(Shown(ui().panellost));
    ASSERT_TRUE(Shown(ui().showPlayeronlost));
    std::vector<std::string> shown;
    for (Transform* t : ui().showPlayeronlost->transform().children())
        if (t->gameObject().activeSelf()) shown.push_back(t->gameObject().name);
    EXPECT_EQ(shown, std::vector<std::string>{"nvchinh"});
    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    EXPECT_FALSE(ui().showPlayeronlost->activeSelf()) << "a new run puts the character away";
}

TEST_F(Results, TheGameOverCallsTheAdsAtItsMoments) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    Play();
    const std::vector<std::string>& ads = services().recordedAds->calls();
    // Calls recorded during start-up and play stay out of the comparison, which starts at this
    // index.
    const size_t before = ads.size();
    Crash();
    LetOfferRunOut();
    RunSeconds(2);
    ASSERT_TRUE(Press("Playagainshowhide"));
    const std::vector<std::string> seen(ads.begin() + long(before), ads.end());
    // The offer runs out: banner away, a full-screen ad; the results fill: another; a new run
    // from the results: the banner again.
    EXPECT_EQ(seen, (std::vector<std::string>{"HideBanner", "ShowInterstitial", "ShowInterstitial", "ShowBanner"}));
}

TEST_F(Results, TheDesktopMainKeyRevivesContinuesAndPlaysAgain) {
    BootWith([](Store& s) {
        s.SetInt("key", 1);
        s.SetInt("coinmuving", 0);
    });
    // Holds the button for a single frame, so one call is one press and the screen it opens does
    // not receive the same press again.
    auto mainKey = [&] {
        engine().pointer().buttons.main = true;
        engine().Frame(1.0f / 60);
        engine().pointer().buttons.main = false;
    };
    Play();
    Crash();
    RunSeconds(0.4f);
    mainKey();
    RunSeconds(0.1f);
    EXPECT_EQ(data().getkey(), 0) << "Enter on the offer revives";
    RunSeconds(1.5f);
    PushBackEnds();
    RunSeconds(0.5f);
    UImanager::coinmuving = 50;
    Crash();
    LetOfferRunOut();
    ASSERT_TRUE(Shown(ui().opennewHideSocore)) << "a best of 0 is beaten";
    mainKey();
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown(ui().panellost)) << "Enter on the stage goes on to the results";
    mainKey();
    RunFrames(1);
    EXPECT_TRUE(Playermuving::isplay) << "Enter on the results plays again";
}

}  // namespace
}  // namespace sb
