#pragma once
// One walk through the whole loop as a player plays it: menu, a run, a stumble, a crash, a
// revive, a second crash whose offer runs out, the results, PLAY AGAIN, HOME, the shop, the
// characters screen and PLAY again. Input goes in as a player gives it (taps where the
// buttons are drawn, swipes, the desktop keys, the background signal), at whatever frame
// clock the caller runs, and every step checks what a player would: the world is drawn, the
// runner is on screen and standing when live, the score neither jumps nor drops at a revive,
// the numbers on screen are the store's, and no panel of another screen shows.
//
// Headless, the clock is fixed or jittered; in a window it is the machine's, and the caller
// draws each frame and judges the pictures it takes at the steps.
#include <functional>
#include <string>
#include <vector>

namespace sb {

class Engine;

struct WalkOptions {
    // The length of the next frame, in real seconds.
    std::function<float()> frameSeconds;
    // After every frame: a window draws and shows it.
    std::function<void()> afterFrame;
    // At each step worth a picture (its name given): a window shoots and judges the frame,
    // returning "" or what is wrong with it.
    std::function<std::string(const std::string& step)> look;
};

struct WalkStep {
    std::string name;
    std::vector<std::string> faults;  // empty: the step looked right
    std::string seen;                 // what was measured, for the report
};

struct WalkReport {
    std::vector<WalkStep> steps;
    bool finished = false;  // every step was reached
    bool ok() const;
    std::string Summary() const;
};

// Plays the walk on a game that has just started (the scene loaded, the store open) and
// belongs to a returning player with keys and coins to spend.
WalkReport WalkTheLoop(Engine& engine, const WalkOptions& options);

}  // namespace sb
