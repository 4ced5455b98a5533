// A run played through the automation script, as a bug report or an end-to-end check
// would: swipes steer the runner across the lanes, it jumps and rolls, and each dump
// shows where it is.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "runner_fixture.h"

namespace sb {
namespace {

struct RunnerSample {
    Vec3 position, velocity;
};

// The runner's position and velocity from every dump line the script printed.
std::vector<RunnerSample> Samples(const std::string& out) {
    static const std::regex pattern(
        R"re("runner":\{"position":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\],"velocity":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\])re");
    std::vector<RunnerSample> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), pattern); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        auto f = [&](int i) { return std::stof(m[i].str()); };
        found.push_back({{f(1), f(2), f(3)}, {f(4), f(5), f(6)}});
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
