#pragma once
// Pure rules of the trains: when a moving train drives and when its body goes home, where the
// push-backs leave the runner, and where the decoration trains are laid.
#include <string_view>

namespace sb {

// ---- the moving train --------------------------------------------------------------------

constexpr float kMovingTrainSpeed = 10;        // units per second of game time, toward the runner
constexpr float kMovingTrainOpensAhead = 50;   // the train starts once it is this close ahead
constexpr float kMovingTrainClosesPast = 80;   // and stops this far after the runner passed home
constexpr float kMovingTrainSnapFrom = 78;     // just before that, the body is put home
constexpr float kMovingTrainMinRunSpeed = 10;  // a runner this slow or slower meets standing trains
constexpr float kMovingTrainMaxTravel = 45;    // a body further out than this jumps home

// The body drives while the runner (z `runnerZ`, speed `runSpeed`) is inside the train's window
// around its home z.
bool MovingTrainDrives(float homeZ, float runnerZ, float runSpeed);
// After the drive step: home again when it has gone too far, or when the runner has just passed
// home, ready for the pattern's next use.
bool MovingTrainGoesHome(float homeZ, float runnerZ, float travelled);

// ---- the push-backs ----------------------------------------------------------------------

constexpr float kGreetingAhead = 16;             // greeting coins start this far past the runner
constexpr float kRunnerBehindLineAfterRevive = 30;
constexpr float kRunnerBehindLineAfterGameOver = 45;

// Which push-back: the first kind resumes a run (revive with keys, hoverboard crash, end of a
// burst), the second readies the track for the next run after a game over.
enum class PushBackKind { ResumeRun, NextRun };
float RunnerZAfterPushBack(PushBackKind kind, float generationLine);

// The first kind may start unless it would bring a lost run back to life: a revive (`checkvan`
// false) always may; otherwise the run must still be live, or the hoverboard must be what is
// forgiving the crash that just stopped it.
bool ResumePushBackMayStart(bool checkvan, bool runLive, bool hoverboardOn);

// ---- the train spawner -------------------------------------------------------------------

constexpr float kSpawnerCarSpacing = 8;
constexpr int kSpawnerSteps = 30;

// The steps of the laying at which one train is laid.
bool SpawnerLaysAtStep(int step);
// Lane choice 0, 1, 2 → x 0, -2.5, 2.5; length choice 0, 1, 2 → 1, 3, 5 cars.
float SpawnerLaneX(int choice);
int SpawnerCars(int choice);

// ---- the intro trains --------------------------------------------------------------------

constexpr float kIntroTrainSpeed = 10;
constexpr float kIntroLoopAtX = 10;     // at or past this world x the train goes round again
constexpr float kIntroLoopLength = 100;
// Signed slide speed by object name: "Shipmuvingright" slides backwards, "Shipmuvingleft"
// forwards, anything else keeps `current`.
float IntroTrainSpeed(std::string_view name, float current);
// World x after the loop check.
float IntroTrainLoopX(float x);

}  // namespace sb
