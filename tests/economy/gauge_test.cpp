#include <gtest/gtest.h>

#include "economy/gauge_rules.h"
#include "gauge_fixture.h"
#include "platform/audio_source.h"
#include "settings/SoundVolumes.h"

namespace sb {
namespace {

class Gauge : public GaugeFixture {};

// The burst's hum and the gauge's coin chimes play from objects of their own, yet follow the
// player's effects volume as every other effect does, also when it changes during a burst.
TEST_F(Gauge, ItsOwnSoundsFollowThePlayersEffectsVolume) {
    struct Case {
        int volume;  // the settings' slider
        float share;  // of what the sound plays at with the slider full
    };
    float chimeFull = 0, humFull = 0;
    AudioSource* hum = nullptr;
    for (const Case& c : {Case{100, 1}, Case{40, 0.4f}, Case{0, 0}}) {
        SCOPED_TRACE(c.volume);
        BootWith([&](Store& s) {
            s.SetInt("hd", 1);
            s.SetInt("effectsvolume", c.volume);
        });
        Play();
        KeepRunnerOutOfHarm();
        Coins(1);
        RunFrames(1);
        const AudioSource* chime = gauge().HidecoininGame.front()->GetComponent<AudioSource>();
        ASSERT_TRUE(chime->isPlaying());
        Full();
        ASSERT_TRUE(PressGauge());
        RunFrames(1);
        hum = gauge().effctpaler->GetComponent<AudioSource>();
        if (c.volume == 100) {
            chimeFull = chime->volume();
            humFull = hum->volume();
            ASSERT_GT(chimeFull, 0);
            ASSERT_GT(humFull, 0);
        }
        EXPECT_FLOAT_EQ(chime->volume(), chimeFull * c.share);
        EXPECT_FLOAT_EQ(hum->volume(), humFull * c.share);
    }
    store().SetInt("effectsvolume", 25);
    SoundVolumes::volumes->Apply();
    EXPECT_FLOAT_EQ(hum->volume(), humFull * 0.25f) << "changed under the pause, heard at once";
}

// A coin adds about 0.005, so 200 coins come to 1 on paper, but the single-precision sum stays
// just below it. The press is compared with the exact fill and not with the rounded text, which is
// why coin 201 is needed.
TEST_F(Gauge, FullOnThe201stCoinAndNotBefore) {
    LiveRun();
    Coins(200);
    EXPECT_LT(gauge().gauge(), 1.0f);
    EXPECT_EQ(Percent(), "100%") << "the text reads full a coin early";
    ASSERT_TRUE(PressGauge());
    EXPECT_FALSE(Slideraxspeed::IntheuseingItem) << "a press one coin short does nothing";
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 20);
    // 200 coins at −0.9° make −180°, which is the same angle as the 180 expected here.
    const float needle = gauge()._kim->transform().localEulerAngles().z;
    EXPECT_NEAR(needle, 180, 0.05f) << "−0.9° a coin for 200 coins";
    Coins(1);
    EXPECT_EQ(gauge().gauge(), 1.0f);
    EXPECT_EQ(GaugeValue(), 1);
    EXPECT_TRUE(gauge().maxspeedojectanimator->GetComponent<Animator>()->enabled());
}

TEST_F(Gauge, FillingTextRoundsAsItGoes) {
    LiveRun();
    Coins(25);  // 0.125 in single precision is a hair over: 12.5% rounds up
    EXPECT_EQ(Percent(), "13%");
    Coins(1);
    EXPECT_EQ(Percent(), "13%");
}

// Each case breaks one condition and keeps the other two met, so a refusal can be put down to that
// condition.
TEST_F(Gauge, PressesThatDoNothing) {
    struct Case {
        const char* what;
        float fill;
        bool longFlight;
        bool live;
    };
    const Case cases[] = {
        {"before full", 0.5f, false, true},
        {"during a long flight", 1, true, true},
        {"while no run is live", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiveRun();
        gauge().SetGauge(c.fill);
        // Both flags are assigned in each pass; otherwise the long flight of the second case would
        // still be on in the third.
        Manageritem::baylongcoin = c.longFlight;
        Playermuving::isplay = c.live;
        gauge().ClicToMaxSpeed();
        RunFrames(2);
        EXPECT_FALSE(Slideraxspeed::IntheuseingItem);
        EXPECT_FLOAT_EQ(Playermuving::speedmuving, 20);
        EXPECT_FLOAT_EQ(gauge().gauge(), c.fill);
        EXPECT_FALSE(gauge()._showmaxspeed->activeSelf());
    }
}

TEST_F(Gauge, ASecondPressOnARunningBurstIsIgnored) {
    LiveRun(20);
    KeepRunnerOutOfHarm();
    Full();
    ASSERT_TRUE(PressGauge());
    // The second press comes before any draining, so the fill test alone would let it through. The
    // running burst has to refuse it, or 40 would become 80.
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 40);
    // Within the first step the gauge still reads exactly 1.
    gauge().ClicToMaxSpeed();
    ASSERT_TRUE(PressGauge());
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 40) << "not doubled again";
    EXPECT_EQ(GaugeValue(), 2);
}

// The burst doubles the speed but runs at 30 or more, and its end halves it: 12 gives 30 and then
// 15, not the old 12, while 20 gives 40 and then 20 again.
TEST_F(Gauge, BurstSpeedsFromStartToEnd) {
    struct Case {
        float before, during, after;
    };
    for (const Case& c : {Case{12, 30, 15}, Case{20, 40, 20}}) {
        SCOPED_TRACE(c.before);
        LiveRun(c.before);
        KeepRunnerOutOfHarm();
        Full();
        ASSERT_TRUE(PressGauge());
        EXPECT_TRUE(Slideraxspeed::IntheuseingItem);
        EXPECT_FLOAT_EQ(Playermuving::speedmuving, c.during);
        EXPECT_TRUE(gauge()._showmaxspeed->activeSelf()) << "the blast zone runs ahead";
        EXPECT_TRUE(gauge().effctpaler->activeSelf());
        const Vec3 runner = Playermuving::player->transform().position();
        RunFrames(2);
        // The zone rides with the runner; its box reaches out ahead of it.
        const GameObject& zone = *gauge()._showmaxspeed;
        EXPECT_GT(zone.transform().position().z + zone.GetComponent<BoxCollider>()->center().z, runner.z + 5);

        GameSeconds(5);
        ASSERT_TRUE(Slideraxspeed::IntheuseingItem);
        // Each step takes 0.01, so 5 s leave about 0.5. The waits overshoot by part of a frame,
        // hence the margin.
        EXPECT_LT(gauge().gauge(), 0.55f);
        EXPECT_EQ(Percent(), DrainingPercent(gauge().gauge()));
        // 100 steps of 0.1 s, each wait ending on the first frame past it.
        EXPECT_NEAR(UntilBurstEnds(), 10 - 5, 0.8);
        EXPECT_FLOAT_EQ(Playermuving::speedmuving, c.after);
        EXPECT_EQ(gauge().gauge(), 0);
        EXPECT_EQ(Percent(), "0%");
        EXPECT_EQ(GaugeValue(), 3);
        EXPECT_TRUE(Playermuving::isplay) << "the run goes on";
        // The box goes off at once while the object stays for 3 s more; it must be on again once
        // hidden, or the next burst would have no blast.
        EXPECT_FALSE(gauge()._showmaxspeed->GetComponent<BoxCollider>()->enabled());
        GameSeconds(3.1f);
        EXPECT_FALSE(gauge()._showmaxspeed->activeSelf()) << "hidden 3 s after the end";
        EXPECT_TRUE(gauge()._showmaxspeed->GetComponent<BoxCollider>()->enabled());
    }
}

TEST_F(Gauge, ACrashEndsTheBurstAtItsNextStep) {
    LiveRun(20);
    KeepRunnerOutOfHarm();
    Full();
    ASSERT_TRUE(PressGauge());
    GameSeconds(1);
    Playermuving::isplay = false;
    // Steps are 0.1 s apart, so 0.15 s is enough for the burst to notice the lost run.
    GameSeconds(0.15f);
    EXPECT_FALSE(Slideraxspeed::IntheuseingItem);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 20) << "halved, at least 15";
    EXPECT_EQ(gauge().gauge(), 0);
    EXPECT_EQ(Percent(), "0%");
    GameSeconds(2);
    EXPECT_FALSE(Playermuving::isplay) << "the burst's push-back does not bring a lost run back";
}

TEST_F(Gauge, GameOverEmptiesTheGaugeAndEndsABurst) {
    LiveRun(20);
    KeepRunnerOutOfHarm();
    // The coins turn the needle first (50 × 0.9° = 45°), so its return to 0 can be told from never
    // having moved.
    Coins(50);
    Full();
    ASSERT_TRUE(PressGauge());
    GameSeconds(0.5f);
    Crash();
    EXPECT_FALSE(Slideraxspeed::IntheuseingItem);
    EXPECT_EQ(gauge().gauge(), 0);
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(GaugeValue(), 3);
    EXPECT_NEAR(gauge()._kim->transform().localEulerAngles().z, 0, 0.01f);
}

// At 75 the view goes to 100 and comes back; at 80 it has to stay as it is both during and after
// the burst.
TEST_F(Gauge, TheViewWidensOnlyFrom75) {
    struct Case {
        float fov, during, after;
    };
    for (const Case& c : {Case{75, 100, 75}, Case{80, 80, 80}}) {
        SCOPED_TRACE(c.fov);
        LiveRun(20);
        KeepRunnerOutOfHarm();
        lens().fieldOfView = c.fov;
        Full();
        ASSERT_TRUE(PressGauge());
        GameSeconds(2);
        EXPECT_FLOAT_EQ(lens().fieldOfView, c.during);
        UntilBurstEnds();
        GameSeconds(1.5f);
        EXPECT_FLOAT_EQ(lens().fieldOfView, c.after);
    }
}

TEST_F(Gauge, CoinsDuringABurstDoNotFillButStillSound) {
    LiveRun(20);
    KeepRunnerOutOfHarm();
    Full();
    ASSERT_TRUE(PressGauge());
    GameSeconds(1.05f);
    const float during = gauge().gauge();
    // The emitter index moves on by one a coin even while the fill stands still.
    const int next = gauge().value;
    Coins(3);
    EXPECT_EQ(gauge().gauge(), during);
    EXPECT_EQ(gauge().value, next + 3);
    EXPECT_TRUE(gauge().HidecoininGame[size_t(next)]->activeSelf()) << "its coin emitter plays";
}

TEST_F(Gauge, CoinsWithEveryIconInFlightSendNone) {
    LiveRun();
    ASSERT_EQ(gauge().Hidecoin.size(), 15u);
    Coins(15);
    EXPECT_TRUE(gauge().Hidecoin.empty());
    Coins(5);  // none idle: no icon, the gauge still fills
    EXPECT_FLOAT_EQ(gauge().gauge(), 20 * kGaugePerCoin);
    RunSeconds(2);
    EXPECT_EQ(gauge().Hidecoin.size(), 15u) << "the icons come back as they arrive";
}

TEST_F(Gauge, LastEmitterIsSkipped) {
    LiveRun();
    // Setting the index by hand reaches the end of the cycle without collecting coins first.
    gauge().value = 19;
    Coins(1);
    EXPECT_EQ(gauge().value, 1) << "19 plays emitter 0 and the count starts again";
    EXPECT_TRUE(gauge().HidecoininGame[0]->activeSelf());
    EXPECT_FALSE(gauge().HidecoininGame[19]->activeSelf());
}

}  // namespace
}  // namespace sb
