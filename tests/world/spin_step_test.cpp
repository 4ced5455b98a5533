// The shared spin step turns a transform exactly as a rotation by Euler angles does, whatever
// order the steps are asked for in.
#include "world/spin_step.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace sb {
namespace {

TEST(SpinStep, TurnsExactlyAsRotatingByEulerAngles) {
    Engine engine;
    GameObject& shared = engine.scene().CreateObject("shared");
    GameObject& own = engine.scene().CreateObject("own");
    for (GameObject* o : {&shared, &own}) o->transform().SetLocalEulerAngles({10, 33, -4});
    SpinStep spin;
    // Repeats hand back the remembered step; changes (a slower frame, a pause, another axis) build
    // a new one.
    const Vec3 steps[] = {{0, 2.5f, 0}, {0, 2.5f, 0}, {0, 2.5f, 0}, {0, 2.0f, 0}, {0, 0, 0},
                          {0, 0, 0.83f}, {0, 2.5f, 0}, {0, 2.5f, 0}, {0, 400, 0}, {0, -2.5f, 0}};
    for (int round = 0; round < 50; ++round)
        for (const Vec3& step : steps) {
            TurnBy(shared.transform(), spin.For(step));
            own.transform().Rotate(step);
            ASSERT_EQ(shared.transform().localRotation(), own.transform().localRotation())
                << "round " << round << " step " << step.x << "," << step.y << "," << step.z;
        }
}

TEST(SpinStep, MovesTheWorldPoseOfWhatHangsBelow) {
    Engine engine;
    GameObject& body = engine.scene().CreateObject("body");
    GameObject& face = engine.scene().CreateObject("face", &body.transform());
    face.transform().SetLocalPosition({0, 0, 1});
    SpinStep spin;
    TurnBy(body.transform(), spin.For({0, 90, 0}));
    EXPECT_NEAR(face.transform().position().x, 1, 1e-5f) << "yaw 90 turns +z to +x";
}

}  // namespace
}  // namespace sb
