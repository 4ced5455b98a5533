#pragma once
// The runner's pure rules: the score, the lanes, the jump numbers and every change of the
// forward speed. Components call these; tests table them.
#include "track/track_measures.h"

namespace sb {

// ---- score ---------------------------------------------------------------------------

// The run's score from the distance run since `startZ`, at time scale `timeScale`:
// 3 * distance * (timeScale + 0.3)^3, truncated toward zero. Recomputed every frame, so a
// new time scale rescales the whole score at once. A score beyond an int stops at its
// largest (or smallest) value; a distance that is not a number scores 0.
int RunScore(float z, float startZ, float timeScale);
// The start z from which a runner at `z` scores `score` at `timeScale`: a runner carried along
// the track goes on from the score it had. Half a point over, so the truncation keeps it.
float ScoreStartFor(float z, int score, float timeScale);

// The runner's short waits: any wait this short resumes on the next frame.
constexpr float kNextFrameWait = 0.0001f;

// ---- lanes ---------------------------------------------------------------------------

using track::kLaneLeft, track::kLaneMiddle, track::kLaneRight, track::kLaneWidth;

// The nearest lane centre; on a tie the lane further toward -x wins.
float NearestLane(float x);

// ---- jump and roll -------------------------------------------------------------------

struct JumpPhysics {
    float takeOff;  // upward speed
    float gravity;  // the world's gravity while it lasts
};
constexpr JumpPhysics kPlainJump{15, -40};
constexpr JumpPhysics kSneakersJump{27, -15};
constexpr float kSneakersApexRise = 7;         // above the base height the sneakers jump stops
constexpr float kSneakersApexGravity = -9.8f;  // the fall after it
constexpr float kRollPush = -20, kSneakersRollPush = -25;

// ---- forward speed -------------------------------------------------------------------

namespace speed {

constexpr float kProcessStart = 15;
constexpr float kRunStart = 5;
// Lane changes toward +x wait until the speed is above this.
constexpr float kSwipeMinimum = 5;

// Start ramp of the camera rig: +1 a step while it is at most 15.
float StartRampStep(float speed);
// A swipe toward -x gets a slow run going.
float OnSwipeTowardMinusX(float speed);
float OnPaceStep(float speed);
float OnLongJetpackStart(float speed);
float OnLongJetpackCruise(float speed);
float OnLongJetpackEnd(float speed);
float OnBurstStart(float speed);
float OnBurstEnd(float speed);
float OnPause(float speed);
float OnResume(bool longFlight);
float OnNewRun(float speed);

// No play comes near this: some sixty times a fresh run's speed, in either direction.
constexpr float kSpeedLimit = 1000;
// The speed the runner moves at: within the limit, and 0 for one that is not a number, so
// its position stays finite whatever was set.
float Bounded(float speed);

}  // namespace speed

}  // namespace sb
