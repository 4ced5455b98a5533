#pragma once
// Frame time, game time and the global time scale.
#include <cstdint>

namespace sb {

struct GameTime {
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;

    float deltaTime() const { return inPhysicsStep ? fixedDeltaTime : unscaledDeltaTime * timeScale; }
    float unscaledDeltaTime = 0;
    double time = 0;          // game time: the sum of scaled frame times
    double unscaledTime = 0;  // real time since start-up
    uint64_t frameCount = 0;
    uint64_t physicsSteps = 0;
    bool inPhysicsStep = false;
};

}  // namespace sb
