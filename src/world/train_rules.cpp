/*
 * Answers each question about trains and push-backs from the numbers passed in, keeping no state
 * between calls.
 */
#include "world/train_rules.h"

#include <algorithm>
#include <iterator>

#include "track/track_measures.h"

namespace sb {

// With home at 100 the train drives while the runner is strictly between 50 and 180 and faster
// than 10.
bool MovingTrainDrives(float homeZ, float runnerZ, float runSpeed) {
    return homeZ - kMovingTrainOpensAhead < runnerZ && runnerZ < homeZ + kMovingTrainClosesPast &&
           runSpeed > kMovingTrainMinRunSpeed;
}

bool MovingTrainGoesHome(float homeZ, float runnerZ, float travelled) {
    if (travelled > kMovingTrainMaxTravel) return true;
    // For home at 100 this is the stretch from 178 to 180, the last two units of the driving
    // window.
    return homeZ + kMovingTrainSnapFrom < runnerZ && runnerZ < homeZ + kMovingTrainClosesPast;
}

// With the line at 200 the runner lands at 170 to resume, or at 155 for the next run.
float RunnerZAfterPushBack(PushBackKind kind, float generationLine) {
    return generationLine -
           (kind == PushBackKind::ResumeRun ? kRunnerBehindLineAfterRevive : kRunnerBehindLineAfterGameOver);
}

bool ResumePushBackMayStart(bool checkvan, bool runLive, bool hoverboardOn) {
    return !checkvan || runLive || hoverboardOn;
}

bool SpawnerLaysAtStep(int step) {
    // The last entry is 29 because steps counted from 0 stay below kSpawnerSteps.
    constexpr int kSteps[] = {0, 5, 10, 15, 20, 25, 29};
    return std::find(std::begin(kSteps), std::end(kSteps), step) != std::end(kSteps);
}

float SpawnerLaneX(int choice) {
    constexpr float kX[] = {track::kLaneMiddle, track::kLaneLeft, track::kLaneRight};
    // Clamping keeps a choice outside 0 to 2 within the table.
    return kX[std::clamp(choice, 0, 2)];
}

int SpawnerCars(int choice) {
    constexpr int kCars[] = {1, 3, 5};
    return kCars[std::clamp(choice, 0, 2)];
}

float IntroTrainSpeed(std::string_view name, float current) {
    if (name == "Shipmuvingright") return -kIntroTrainSpeed;
    if (name == "Shipmuvingleft") return kIntroTrainSpeed;
    return current;
}

// Subtracting the length keeps the overshoot: 12 becomes -88, not -90.
float IntroTrainLoopX(float x) { return x >= kIntroLoopAtX ? x - kIntroLoopLength : x; }

}  // namespace sb
