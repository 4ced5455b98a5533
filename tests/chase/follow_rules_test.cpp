/*
 * Checks the follow arithmetic without a scene: StepFollow eases height and sideways position
 * toward the target plus its offsets, and FollowPosition turns that step into a place a given gap
 * behind the target. Only height and sideways position are eased; in every row z is simply the
 * target's z minus 2, wherever the follower stood.
 */
#include "chase/follow_rules.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

struct FollowCase {
    const char* what;
    Vec3 own, target;
    float height, height1, dampY, dampX, dt;
    Vec3 placed;  // with a gap of 2
};

class Follow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Follow, EasesTowardTheTargetAndKeepsTheGap) {
    const FollowCase& c = GetParam();
    FollowStep s = StepFollow(c.own, c.target, c.height, c.height1, c.dampY, c.dampX, c.dt);
    EXPECT_FLOAT_EQ(s.wantedHeight, c.target.y + c.height) << c.what;
    EXPECT_FLOAT_EQ(s.wantedHeight1, c.target.x + c.height1) << c.what;
    Vec3 p = FollowPosition(s, c.target.z, 2);
    EXPECT_NEAR(p.x, c.placed.x, 1e-5f) << c.what;
    EXPECT_NEAR(p.y, c.placed.y, 1e-5f) << c.what;
    EXPECT_NEAR(p.z, c.placed.z, 1e-5f) << c.what;
}

// In the first row the factor is 2 * 0.05 = 0.1, so x covers 0.1 * 2.5 = 0.25 and y covers 0.1 *
// (1.8 - 1) = 0.08.
INSTANTIATE_TEST_SUITE_P(
    Chaser, Follow,
    ::testing::Values(
        FollowCase{"a tenth of the way at damping 2 over 0.05 s", {0, 0, 0}, {2.5f, 1.8f, 30}, -1, 0, 2, 2, 0.05f,
                   {0.25f, 0.08f, 28}},
        FollowCase{"the sideways offset is added", {0, -0.2f, 5}, {0, 0.8f, 10}, -1, -1.3f, 2, 2, 0.5f, {-1.3f, -0.2f, 8}},
        FollowCase{"a factor over one snaps", {1, 1, 0}, {-2.5f, 3, 0}, 0, 0.5f, 2, 2, 0.7f, {-2, 3, -2}},
        FollowCase{"no time, no move", {1, 1, 0}, {-2.5f, 3, 0}, 0, 0, 2, 2, 0, {1, 1, -2}},
        FollowCase{"never above 7", {0, 6.5f, 0}, {0, 15, 0}, -1, 0, 2, 2, 1, {0, 7, -2}},
        FollowCase{"never below -1", {0, 0, 0}, {0, -4, 0}, 0, 0, 2, 2, 1, {0, -1, -2}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The clamp is on the placed height only: the working value keeps the eased one.
TEST(Follow, TheHeightClampLeavesTheWorkingValue) {
    // The factor 2 * 1 counts as one, so the height lands on 15 - 1 = 14, although the same input
    // is placed at 7.
    FollowStep s = StepFollow({0, 6.5f, 0}, {0, 15, 0}, -1, 0, 2, 2, 1);
    EXPECT_FLOAT_EQ(s.currentHeight, 14);
}

}  // namespace
}  // namespace sb
