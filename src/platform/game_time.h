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
    // The frames at the target rate this frame stands for: a step tuned as "so much a frame"
    // at 60 Hz, times this, covers as much in a second at 20 fps as at 60.
    float targetFrames() const { return unscaledDeltaTime * float(targetFrameRate); }
    double time = 0;          // game time: the sum of scaled frame times
    double unscaledTime = 0;  // real time since start-up
    uint64_t frameCount = 0;
    uint64_t physicsSteps = 0;
    bool inPhysicsStep = false;
};

}  // namespace sb
