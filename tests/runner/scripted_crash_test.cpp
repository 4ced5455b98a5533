// Later games' runs on the real track: one played through the automation script, steered into
// the lane of a standing train, picking up the coins on the way and ending head-on at the
// train; one over a ramp and a train's roof.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/scene.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// The number written after `"key":` in a dump, or NaN.
float DumpNumber(const std::string& out, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const size_t at = out.rfind(quoted);
    if (at == std::string::npos) return std::nanf("");
    return std::strtof(out.c_str() + at + quoted.size(), nullptr);
}

float DumpRunnerZ(const std::string& out) {
    static const std::string key = "\"runner\":{\"position\":[";
    const size_t at = out.rfind(key);
    if (at == std::string::npos) return std::nanf("");
    const char* p = out.c_str() + at + key.size();
    char* end = nullptr;
    std::strtof(p, &end);     // x
    std::strtof(end + 1, &end);  // y
    return std::strtof(end + 1, nullptr);
}

bool StandingTrain(const GameObject& face) {
    const Transform* parent = face.transform().parent();
    if (!parent) return false;
    const std::string& name = parent->gameObject().name;
    return name == "tauchet1(Clone)" || name == "tauchet2(Clone)";
}

class ScriptedCrash : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        // A later game: the opening patterns lie on the track instead of the tutorial.
        Boot();
        store().SetInt("hd", 1);
        store().Save();
        Boot();
        RunSeconds(7);  // the opening is laid
    }
    // The first head-on face ahead in the lane at `x`, or null.
    GameObject* FirstFaceAhead(float x) {
        GameObject* first = nullptr;
        for (GameObject* o : scene().FindAllWithTag("die")) {
            const Vec3 p = o->transform().position();
            if (std::fabs(p.x - x) > 0.1f || p.z < pos().z + 5) continue;
            if (!first || p.z < first->transform().position().z) first = o;
        }
        return first;
    }
};

TEST_F(ScriptedCrash, ARunEndsHeadOnAtATrainAfterPickingUpCoins) {
    struct Lane {
        float x;
        const char* swipe;
    };
    const Lane lanes[] = {{kLaneLeft, "left"}, {kLaneRight, "right"}};
    const Lane* chosen = nullptr;
    GameObject* train = nullptr;
    for (const Lane& lane : lanes) {
        GameObject* face = FirstFaceAhead(lane.x);
        if (face && StandingTrain(*face)) {
            chosen = &lane;
            train = face;
            break;
        }
    }
    ASSERT_NE(chosen, nullptr) << "no outer lane leads straight to a standing train";
    const float faceZ = train->transform().position().z;
    const float seconds = (faceZ - pos().z) / 15 + 2;

    const std::string out = RunScript(std::string(R"(
set Playermuving.isplay true
set Playermuving.speedmuving 15
wait 0.3
swipe )") + chosen->swipe + "\nwait " + std::to_string(seconds) + "\ndump\n");

    EXPECT_NE(out.find("\"Playermuving.isplay\":false"), std::string::npos) << "the run is over";
    const float z = DumpRunnerZ(out);
    EXPECT_LT(z, faceZ) << "stopped in front of the train";
    EXPECT_GT(z, faceZ - 1.5f) << "at the train, not at something before it";
    const float coins = DumpNumber(out, "UImanager.coin");
    EXPECT_GE(coins, 1) << "the lane's coins were picked up";
    EXPECT_NEAR(DumpNumber(out, "Soundmanager.pitchsound"), 0.75f + 0.01f * coins, 1e-4f) << "one pitch step a coin";
}

// A ramp car and a train car behind it, placed in a clear lane as a pattern places them: the
// runner runs up the ramp onto the roof, along it and down again without a crash or a stumble.
TEST_F(ScriptedCrash, ARampCarriesTheRunnerOntoTheRoofAndDownAgain) {
    using namespace track;
    const float z = pos().z + 12;
    Makesupway& generator = *Makesupway::makemap;
    scene().Instantiate(*generator.makeemtyship, Vec3{kLaneLeft, kRampPlacedY, z});
    scene().Instantiate(*generator.makeemtyshipdie1, Vec3{kLaneLeft, kTrainPlacedY, z + 2 * kTrainHalfLength});
    StartRun();
    Swipe("left");
    float highest = 0;
    bool everOff = false, stumbled = false;
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        highest = std::max(highest, pos().y);
        everOff = everOff || !Playermuving::isplay;
        stumbled = stumbled || Param("touchship");
    }
    EXPECT_FALSE(everOff) << "no crash";
    EXPECT_FALSE(stumbled);
    EXPECT_GT(highest, kTrainRoofTop + 0.5f) << "up on the roof";
    EXPECT_GT(pos().z, z + 4 * kTrainHalfLength) << "past both cars";
    EXPECT_NEAR(pos().y, 0.8f, 0.05f) << "down on the track again";
    EXPECT_EQ(pos().x, kLaneLeft);
    EXPECT_TRUE(runner().rb->useGravity()) << "the gravity-free stretch ended at the ramp's top";
}

}  // namespace
}  // namespace sb
