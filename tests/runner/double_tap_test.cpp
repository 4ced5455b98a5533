// The double-tap watch that asks for a hoverboard: press, release, press within 0.2 s;
// presses further apart lock it out for a second.
#include <gtest/gtest.h>

#include "runner/Manageritem.h"
#include "runner/input.h"
#include "runner_fixture.h"
#include "screens/UImanager.h"

namespace sb {
namespace {

class DoubleTapWatch : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        UImanager::getvan = true;
        StartRun();
    }
    input& watch() { return *scene().FindComponent<input>(); }
    const Vec2 at{270, 400};

    // Press, release, `gapFrames` idle frames, press, release.
    void TwoTaps(int gapFrames) {
        PressAt(at);
        ReleaseAt(at);
        for (int i = 0; i < gapFrames; ++i) IdleAt(at);
        PressAt(at);
        ReleaseAt(at);
    }
};

struct TapCase {
    const char* what;
    int gapFrames;
    bool taken;  // a hoverboard was asked for (the watch stays armed); else the lock-out
};

class TapTiming : public DoubleTapWatch, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTiming, DecidesBetweenHoverboardAndLockOut) {
    const TapCase& c = GetParam();
    TwoTaps(c.gapFrames);
    EXPECT_EQ(watch().alow, 1);
    EXPECT_EQ(watch().alow1, 1);
    EXPECT_NEAR(watch().secontme - watch().lasttimer, float(c.gapFrames + 2) * kFrame, 1e-4f) << c.what;
    RunSeconds(1.1f);
    // A taken double tap leaves the watch armed; the lock-out clears it after 1 s.
    EXPECT_EQ(watch().alow, c.taken ? 1 : 0) << c.what;
    EXPECT_EQ(watch().alow1, c.taken ? 1 : 0) << c.what;
}

// The presses are gapFrames + 2 frames apart: 0.033 s, 0.15 s, 0.233 s, 0.5 s.
INSTANTIATE_TEST_SUITE_P(Taps, TapTiming,
                         ::testing::Values(TapCase{"quick", 0, true}, TapCase{"at 0.15 s", 7, true},
                                           TapCase{"at 0.23 s", 12, false}, TapCase{"at half a second", 28, false}));

TEST_F(DoubleTapWatch, AfterATakenDoubleTapTheNextPressStartsTheLockOut) {
    TwoTaps(0);
    RunSeconds(0.5f);
    PressAt(at);  // a late second press
    ReleaseAt(at);
    RunSeconds(1.1f);
    EXPECT_EQ(watch().alow, 0);
    EXPECT_EQ(watch().alow1, 0);
}

TEST_F(DoubleTapWatch, PressesDuringTheLockOutStartMoreLockOutsAndTheFirstClearsIt) {
    TwoTaps(20);  // too slow: lock-out from now
    RunSeconds(0.5f);
    PressAt(at);  // another lock-out, ending 0.5 s after the first
    ReleaseAt(at);
    RunSeconds(0.55f);
    EXPECT_EQ(watch().alow, 0) << "the first lock-out has ended";
    PressAt(at);  // a fresh first press
    EXPECT_EQ(watch().alow, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(watch().alow, 0) << "the second lock-out ends and clears it again";
}

struct IgnoredCase {
    const char* what;
    bool allowed, jetpack;
    float runnerY;
};

class TapIgnored : public DoubleTapWatch, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(TapIgnored, WatchDoesNotCountPresses) {
    const IgnoredCase& c = GetParam();
    UImanager::getvan = c.allowed;
    Manageritem::baycoin = c.jetpack;
    runner().rb->SetUseGravity(false);
    runner().transform().SetPosition({0, c.runnerY, pos().z});
    TwoTaps(0);
    EXPECT_EQ(watch().alow, 0) << c.what;
    EXPECT_EQ(watch().alow1, 0) << c.what;
    EXPECT_GT(watch().delaytimerforitemvan, 0.3f) << "the timer runs regardless";
}

INSTANTIATE_TEST_SUITE_P(Ignored, TapIgnored,
                         ::testing::Values(IgnoredCase{"not allowed", false, false, 0.8f},
                                           IgnoredCase{"jetpack flight", true, true, 0.8f},
                                           IgnoredCase{"high above the track", true, false, 12}));

TEST_F(DoubleTapWatch, NothingIsWatchedOnABoardOrOutsideARun) {
    Manageritem::van = true;
    const float t = watch().delaytimerforitemvan;
    TwoTaps(0);
    EXPECT_EQ(watch().delaytimerforitemvan, t);
    Manageritem::van = false;
    Playermuving::isplay = false;
    TwoTaps(0);
    EXPECT_EQ(watch().delaytimerforitemvan, t);
    EXPECT_EQ(watch().alow, 0);
}

}  // namespace
}  // namespace sb
