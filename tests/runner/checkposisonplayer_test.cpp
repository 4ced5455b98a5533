// The follower that keeps its own line across the track and the runner's height and distance.
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "runner/checkposisonplayer.h"
#include "runner_fixture.h"

namespace sb {
namespace {

class Follower : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        GameObject& o = scene().CreateObject("follower");
        o.transform().SetPosition({7, -3, -20});
        o.AddComponent<checkposisonplayer>().taget = &runner().gameObject();
        follower = &o;
    }
    GameObject* follower = nullptr;
};

TEST_F(Follower, KeepsItsOwnXAndTakesTheRunnersHeightAndZWhileARunIsLive) {
    StartRun();
    RunFrames(1);
    const Vec3 f = follower->transform().position();
    const Vec3 before = pos();
    EXPECT_EQ(f.x, 7);
    EXPECT_EQ(f.y, before.y);
    // Per-frame steps run in no fixed order: the follower is at most one frame behind.
    EXPECT_NEAR(f.z, before.z, 15 * kFrame + 1e-4f);
    EXPECT_GT(f.z, 1);
}

TEST_F(Follower, StandsStillOutsideARun) {
    RunSeconds(0.2f);
    EXPECT_EQ(follower->transform().position(), (Vec3{7, -3, -20}));
}

}  // namespace
}  // namespace sb
