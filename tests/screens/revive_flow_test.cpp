// Game overs as a player sees them at the frame rates of real devices: a revive goes on with
// the score and a runner on its feet, the offer comes for every death the keys can pay for,
// and the results count the coins that were banked. The runs end in real crashes: a standing
// train is put in the runner's lane and the runner runs into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "art/poses.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "gameover_fixture.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "runner/run_rules.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// Frames a second; 0 is a software renderer's uneven 18 to 45.
struct FrameRate {
    int fps;
};

std::string Name(const ::testing::TestParamInfo<FrameRate>& info) {
    return info.param.fps ? std::to_string(info.param.fps) + "fps" : std::string("jittered");
}

class ReviveFlow : public GameOverFixture, public ::testing::WithParamInterface<FrameRate> {
protected:
    float NextFrameSeconds() {
        if (GetParam().fps) return 1.0f / float(GetParam().fps);
        return std::uniform_real_distribution<float>(1.0f / 45, 1.0f / 18)(jitter_);
    }
    void Frame() { engine().Frame(NextFrameSeconds()); }
    // Real seconds, at this case's frame rate; `each` is told after every frame.
    template <class F>
    void For(float seconds, F each) {
        const double end = engine().time().unscaledTime + seconds;
        while (engine().time().unscaledTime < end) {
            Frame();
            each();
        }
    }
    void For(float seconds) {
        For(seconds, [] {});
    }
    // Frames until `done` holds, for at most `seconds`; whether it came.
    template <class F>
    bool Until(float seconds, F done) {
        const double end = engine().time().unscaledTime + seconds;
        for (;;) {
            if (done()) return true;
            if (engine().time().unscaledTime >= end) return false;
            Frame();
        }
    }
    // A tap on a button the player can see and use now.
    bool Tap(const std::string& name) {
        GameObject* b = engine().FindButton(name);
        return b && engine().PressButton(*b);
    }

    Vec3 RunnerPosition() { return Playermuving::player->transform().position(); }
    PoseKind RunnerPose() {
        AnimParams p;
        const Animator& a = *Playermuving::player->animationPlayer;
        for (const AnimParamField& f : AnimParamFields()) p.*f.member = a.GetBool(std::string(f.name));
        return SelectPose(p);
    }
    static int Number(const std::string& text) { return std::stoi(text); }

    // A standing train `ahead` in the runner's lane; frames until the runner has run into it.
    void CrashIntoATrain(float ahead = 14) {
        ASSERT_TRUE(Playermuving::isplay) << "the run is live before the crash";
        const Vec3 p = RunnerPosition();
        scene().Instantiate(*Makesupway::makemap->makeemtyshipdie1, Vec3{NearestLane(p.x), track::kTrainPlacedY, p.z + ahead});
        ASSERT_TRUE(Until(5, [] { return !Playermuving::isplay; })) << "the runner did not run into the train";
    }
    // A returning player with keys to spare, in a live run.
    void PlayWithKeys() {
        BootWith([](Store& s) {
            s.SetInt("key", 20);
            s.SetInt("hd", 1);
        });
        Play();
    }
    bool OfferShows() {
        return Until(1, [&] { return Shown(ui().panelseleckey); });
    }

private:
    std::mt19937 jitter_{7};
};

TEST_P(ReviveFlow, ARevivedRunGoesOnWithItsScoreAndARunnerOnItsFeet) {
    PlayWithKeys();
    // The first crash comes while the chaser is still close from the start: it is his catch.
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        CrashIntoATrain();
        int shown = UImanager::coinmuving;
        ASSERT_GT(shown, 0);
        ASSERT_TRUE(OfferShows());
        For(0.3f);
        ASSERT_TRUE(Tap("btnusekeys"));

        // From the tap until a second after the run is live again, frame by frame.
        auto scoreGoesOn = [&] {
            const int now = UImanager::coinmuving;
            EXPECT_GE(now, shown) << "the score dropped";
            // A frame at 18 frames a second, at the run's pace, adds under 3 points.
            EXPECT_LE(now - shown, 5) << "the score jumped from " << shown << " to " << now;
            shown = now;
        };
        const double tapped = engine().time().unscaledTime;
        while (!Playermuving::isplay && engine().time().unscaledTime < tapped + 3) {
            Frame();
            scoreGoesOn();
        }
        ASSERT_TRUE(Playermuving::isplay) << "revived";
        For(1, scoreGoesOn);

        EXPECT_TRUE(Playermuving::isplay) << "still live a second later";
        EXPECT_EQ(RunnerPose(), PoseKind::Run) << "standing and running, not lying in the crash pose";
        const Vec3 p = RunnerPosition();
        EXPECT_NEAR(p.x, NearestLane(p.x), 0.05f) << "on its lane";
        EXPECT_NEAR(p.y, 0.8f, 0.1f) << "on the track, not falling";
    }
}

// The tap is taken at the offer's next step; the push-back then moves the obstacles away and
// hands the run back within a quarter of a second of game time, not a moment later.
TEST_P(ReviveFlow, ARevivedRunIsLiveAgainAsSoonAsTheObstaclesAreMoved) {
    PlayWithKeys();
    CrashIntoATrain();
    ASSERT_TRUE(OfferShows());
    For(0.3f);
    ASSERT_TRUE(Tap("btnusekeys"));
    const double tapped = engine().time().time;
    ASSERT_TRUE(Until(3, [] { return Playermuving::isplay; })) << "revived";
    const double waited = engine().time().time - tapped;
    EXPECT_GT(waited, 0.2) << "the obstacles are moved first";
    EXPECT_LT(waited, 0.4) << "live again once they are";
    // The first crash was the chaser's catch: he lets go and falls back.
    const Animator& chaser = *veldemty::emtyplayer->amin;
    EXPECT_FALSE(chaser.GetBool("cut"));
    EXPECT_FLOAT_EQ(veldfolow::distance, 10) << "ten behind";
}

TEST_P(ReviveFlow, TheOfferComesForEveryDeathTheKeysCanPayFor) {
    PlayWithKeys();
    // Revived once, then declined: the results, and play again as soon as the player can.
    CrashIntoATrain();
    ASSERT_TRUE(OfferShows()) << "first death";
    For(0.3f);
    ASSERT_TRUE(Tap("btnusekeys"));
    ASSERT_TRUE(Until(3, [] { return Playermuving::isplay; }));
    For(1);

    CrashIntoATrain();
    ASSERT_TRUE(OfferShows()) << "second death";
    ASSERT_TRUE(Until(10, [&] { return Shown(ui().panellost) && Tap("Playagainshowhide"); })) << "play again";
    ASSERT_TRUE(Until(1, [] { return Playermuving::isplay; }));

    // The new run's first death comes as soon as it can: a train just ahead.
    For(0.1f);
    CrashIntoATrain(8);
    EXPECT_TRUE(OfferShows()) << "the first death of the next run, with " << data().getkey() << " keys";
    EXPECT_EQ(ui().needkey, 1) << "a new run's first death asks one key";
}

TEST_P(ReviveFlow, TheResultsCountTheCoinsThatWereBankedAndTheHudShowsThem) {
    BootWith([](Store& s) {
        s.SetInt("key", 0);
        s.SetInt("hd", 1);
        s.SetInt("coin", 100);
    });
    Play();
    // A short row of coins on the way into the train.
    const Vec3 p = RunnerPosition();
    for (float dz : {6.0f, 7.5f, 9.0f})
        scene().Instantiate(*Makesupway::makemap->makeitemcoin, Vec3{NearestLane(p.x), 0.5f, p.z + dz});
    CrashIntoATrain();
    const int banked = int(data().Getcoin()) - 100;
    ASSERT_GT(banked, 0) << "coins were taken on the way";
    EXPECT_EQ(Number(TextOf(ui().coinmain)), banked) << "the HUD stops on the coins banked";

    // The offer runs out; the reset for the next run drops the runner into the greeting coins
    // laid ahead of it, which the run that ended never had.
    int mostCoins = UImanager::coin;
    ASSERT_TRUE(Until(12, [&] {
        mostCoins = std::max(mostCoins, UImanager::coin);
        return Shown(ui().panellost) && Shown(ui().Playagainshowhide);
    }));
    ASSERT_GT(mostCoins, banked) << "the reset took a coin after the crash";
    For(1.5f);  // the count-up's 1.2 s of game time
    EXPECT_EQ(TextOf(ui().yourcoinnow), std::to_string(banked)) << "the count-up ends on what was banked";
    EXPECT_EQ(data().Getcoin(), 100 + banked) << "nothing banked after the crash";
    EXPECT_EQ(TextOf(ui().yourcoin), std::to_string(100 + banked));
    EXPECT_EQ(Number(TextOf(ui().coinmain)), banked) << "the HUD still shows the run's coins";
}

TEST_P(ReviveFlow, TheOfferLastsTwoAndAHalfSecondsAtAnyFrameRate) {
    PlayWithKeys();
    CrashIntoATrain();
    ASSERT_TRUE(OfferShows());
    const double shown = engine().time().time;
    ASSERT_TRUE(Until(8, [&] { return !Shown(ui().panelseleckey); })) << "the offer ran out";
    // A hundred steps of 0.025 s of game time: a frame longer than a step runs the steps it covers.
    const float frame = 1.0f / 18 * 0.8f;
    EXPECT_NEAR(engine().time().time - shown, 2.5, 2 * frame + 0.02) << "of game time";
    EXPECT_EQ(TextOf(ui().showdelay), "1") << "the countdown shown reached its last second";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ReviveFlow,
                         ::testing::Values(FrameRate{60}, FrameRate{30}, FrameRate{20}, FrameRate{0}), Name);

}  // namespace
}  // namespace sb
