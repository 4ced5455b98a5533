// Two stumbles played through the automation script on the real scene, as a player would
// meet them: a train stands in the next lane, the runner swipes into its side, bounces back and
// the guard comes up close behind; a second swipe into it while he is close is a catch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chase_fixture.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

struct DumpLine {
    Vec3 runner, chaser;
    bool live = false;
    int strikes = -1;
};

// The runner's and the chaser's positions, the run flag and the strike counter of every dump.
std::vector<DumpLine> Dumps(const std::string& out) {
    std::vector<DumpLine> found;
    size_t at = 0;
    while ((at = out.find("\"runner\":{\"position\":[", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        DumpLine d;
        std::sscanf(line.c_str(), "\"runner\":{\"position\":[%f,%f,%f]", &d.runner.x, &d.runner.y, &d.runner.z);
        if (size_t c = line.find("\"chaser\":{\"position\":["); c != std::string::npos)
            std::sscanf(line.c_str() + c, "\"chaser\":{\"position\":[%f,%f,%f]", &d.chaser.x, &d.chaser.y,
                        &d.chaser.z);
        d.live = line.find("\"Playermuving.isplay\":true") != std::string::npos;
        if (size_t s = line.find("\"veldemty.die\":"); s != std::string::npos)
            d.strikes = std::atoi(line.c_str() + s + 15);
        found.push_back(d);
        at += 1;
    }
    return found;
}

class StumbleScript : public ChaseFixture {};

// A standing train in the left lane, its side level with the runner.
void PlaceTrainBeside(Scene& scene, float runnerZ) {
    scene.Instantiate(*Makesupway::makemap->makeemtyshipdie1,
                      Vec3{track::kLaneLeft, track::kTrainPlacedY, runnerZ + track::kTrainHalfLength - 1});
}

TEST_F(StumbleScript, ASideHitBringsTheGuardCloseAndASecondOneIsACatch) {
    StartRun();
    // The run-start chase is over: the guard is away, the next stumble counts as the first.
    veldemty::die = 0;
    veldfolow::distance = 10;
    RunFrames(1);

    PlaceTrainBeside(scene(), pos().z);
    std::string out = RunScript(R"(
swipe left
wait 1.2
dump
)");
    PlaceTrainBeside(scene(), pos().z);
    out += RunScript(R"(
swipe left
wait 0.5
dump
)");
    const std::vector<DumpLine> d = Dumps(out);
    ASSERT_EQ(d.size(), 2u) << out;

    EXPECT_TRUE(d[0].live) << "a stumble, not a crash";
    EXPECT_EQ(d[0].runner.x, track::kLaneMiddle) << "bounced back onto the middle lane";
    EXPECT_EQ(d[0].strikes, 1) << "one strike counted";
    EXPECT_LT(d[0].runner.z - d[0].chaser.z, 2.5f) << "the guard is close behind";
    EXPECT_GT(d[0].runner.z - d[0].chaser.z, 0.5f) << "behind, not on top of the runner";

    EXPECT_FALSE(d[1].live) << "the second stumble while he is close ends the run";
    EXPECT_EQ(d[1].strikes, 0) << "the catch clears the counter";
    EXPECT_LT(std::fabs(d[1].runner.z - d[1].chaser.z), 1.5f) << "he has the runner";
}

}  // namespace
}  // namespace sb
