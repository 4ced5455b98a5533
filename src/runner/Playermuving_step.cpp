// The runner's per-frame step and its score.
#include <algorithm>

#include "economy/Slideraxspeed.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

constexpr float kModelBelowRunner = 1;
constexpr float kIdleResetSeconds = 20;
constexpr float kIdleResetBeforeZ = 10;

}  // namespace

void Playermuving::Update() {
    if (isplay) LiveStep();
    else IdleStep();
}

void Playermuving::LiveStep() {
    const float timeScale = engine().time().timeScale;
    // At time scale 0 the last score is kept; recomputing it would shrink it, since the factor
    // would drop to 0.3 cubed.
    if (timeScale != 0) Getscore(timeScale);
    // Stored back in the field, so an out-of-range speed does not carry over into the next frame.
    speedmuving = speed::Bounded(speedmuving);
    transform().Translate({0, 0, speedmuving * engine().time().deltaTime()});

    Vec3 p = Position();
    // Taken after the move and before the limits, so the position is written again only when a
    // limit changed it.
    const Vec3 before = p;
    p.x = std::clamp(p.x, -track::kRunnerOuterX, track::kRunnerOuterX);
    p.y = std::clamp(p.y, track::kRunnerFloorY, track::kRunnerCeilingY);
    if (Manageritem::van) checkdie->transform().SetPosition(p);
    if (p.y > track::kRunnerHighY) p.x = std::clamp(p.x, kLaneLeft, kLaneRight);
    if (Manageritem::baycoin || Manageritem::baylongcoin || delayleftright || Slideraxspeed::IntheuseingItem) {
        p.x = std::clamp(p.x, kLaneLeft, kLaneRight);
        p.y = std::clamp(p.y, track::kFlightFloorY, track::kFlightCeilingY);
    }
    if (p != before) SetPosition(p);

    // While the board is on, the model is left alone, which preserves the lift RaiseModel gave it.
    // Without a board, each live frame puts the model back 1 below the runner.
    if (!Manageritem::van) {
        downvan->SetActive(false);
        if (GameObject* model = playermodol.get())
            model->transform().SetPosition({p.x, p.y - kModelBelowRunner, p.z});
    }
}

void Playermuving::IdleStep() {
    Vec3 p = Position();
    const Vec3 before = p;
    // A height from 0.78 up to 0.8 is left as it is, so a tiny dip causes no correction.
    if (p.y < 0.78f) p.y = 0.8f;
    // Time adds up only while z is below 10 and restarts from 0 after a reset, so a runner left
    // waiting there is reset about every 20 seconds.
    if (p.z < kIdleResetBeforeZ) {
        timeagainanimation += engine().time().deltaTime();
        if (timeagainanimation >= kIdleResetSeconds) {
            playagainanimation();
            timeagainanimation = 0;
        }
    }
    p.x = std::clamp(p.x, -3.0f, 5.0f);
    p.y = std::clamp(p.y, -2.0f, 4.0f);
    if (p != before) SetPosition(p);
}

// From the score shown rather than the distance: the crash itself may have pushed the runner
// back after its last scoring step.
void Playermuving::CarryTo(Vec3 p) {
    savethetranformcheckformuvingvoin = ScoreStartFor(p.z, UImanager::coinmuving, engine().time().timeScale);
    SetPosition(p);
}

void Playermuving::Getscore(float value) {
    UImanager::coinmuving = RunScore(Position().z, savethetranformcheckformuvingvoin, value);
}

}  // namespace sb
