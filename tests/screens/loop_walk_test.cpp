// The whole loop walked headless at the frame rates players get: 60, a software renderer's
// 30 and 20, and frames of uneven length.
#include <gtest/gtest.h>

#include <random>

#include "support/loop_walk.h"
#include "screens_fixture.h"

namespace sb {
namespace {

struct Clock {
    const char* name;
    float fps;
    float jitter;  // share of the frame's length it may vary by, either way
};

class LoopWalk : public ScreensFixture, public ::testing::WithParamInterface<Clock> {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // A returning player with keys for two revives and coins for the shop.
        Boot();
        store().SetInt("hd", 1);
        store().SetInt("key", 9);
        store().SetInt("coin", 100000);
        store().Save();
        Boot();
    }
};

TEST_P(LoopWalk, MenuRunReviveResultsPlayAgainHomeShopCharactersPlay) {
    const Clock clock = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-clock.jitter, clock.jitter);
    WalkOptions options;
    options.frameSeconds = [&] { return (1.0f + spread(random)) / clock.fps; };
    const WalkReport report = WalkTheLoop(engine(), options);
    EXPECT_TRUE(report.ok()) << report.Summary();
    EXPECT_TRUE(report.finished) << report.Summary();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LoopWalk,
                         ::testing::Values(Clock{"at60", 60, 0}, Clock{"at30", 30, 0}, Clock{"at20", 20, 0},
                                           Clock{"jittered30", 30, 0.4f}),
                         [](const ::testing::TestParamInfo<Clock>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb
