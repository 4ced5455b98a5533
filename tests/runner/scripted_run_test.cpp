// A run played through the automation script, as a bug report or an end-to-end check
// would: swipes steer the runner across the lanes, it jumps and rolls, and each dump
// shows where it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "runner_fixture.h"

namespace sb {
namespace {

struct RunnerSample {
    Vec3 position, velocity;
};

// The runner's position and velocity from every dump line the script printed.
std::vector<RunnerSample> Samples(const std::string& out) {
    static const std::string key = "\"runner\":{\"position\":[";
    std::vector<RunnerSample> found;
    for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
        float v[6];
        // The dump writes numbers with %.9g, which sscanf reads back as written.
        int n = std::sscanf(out.c_str() + at + key.size(), "%f,%f,%f],\"velocity\":[%f,%f,%f]", &v[0], &v[1],
                            &v[2], &v[3], &v[4], &v[5]);
        if (n == 6) found.push_back({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}});
    }
    return found;
}

class ScriptedRun : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }
};

TEST_F(ScriptedRun, SwipesSteerJumpAndRollTheRunner) {
    const std::string out = RunScript(R"(
# no run starts by itself yet: start one as the run start does
set Playermuving.isplay true
set Playermuving.speedmuving 15
wait 0.3
dump
swipe right
wait 0.4
dump
swipe left
swipe left
wait 0.8
dump
swipe up
wait 0.25
dump
swipe down
dump
wait 0.8
dump
)");
    const std::vector<RunnerSample> s = Samples(out);
    ASSERT_EQ(s.size(), 6u) << out;
    EXPECT_EQ(s[0].position.x, 0);
    EXPECT_EQ(s[1].position.x, 2.5f) << "one lane toward +x";
    EXPECT_EQ(s[2].position.x, -2.5f) << "two lanes back toward -x";
    EXPECT_GT(s[3].position.y, 3) << "in the air";
    // A roll in the air drives the runner down to the floor.
    EXPECT_LT(s[4].velocity.y, -15) << "the roll pushes down";
    EXPECT_LT(s[4].position.y, s[3].position.y - 0.8f) << "dropping fast, a few frames later";
    EXPECT_NEAR(s[5].position.y, 0.8f, 0.01f) << "standing again";
    for (size_t i = 1; i < s.size(); ++i) EXPECT_GT(s[i].position.z, s[i - 1].position.z) << "keeps running";
    EXPECT_NE(out.find("\"Playermuving.isplay\":true"), std::string::npos);
    EXPECT_NE(out.find("\"nowcharacter\":\"nvgirl\""), std::string::npos) << "the dump carries the store";
}

}  // namespace
}  // namespace sb
