// The push-backs that clear the track ahead: after a revive with keys, a hoverboard crash or the
// end of a speed burst the run resumes on an empty stretch; after a game over the next run does.
#include "platform/engine.h"
#include "platform/transform.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/Makesupway.h"
#include "world/train_rules.h"

namespace sb {

namespace {
constexpr float kBeforeMoveWait = 0.02f;
constexpr float kAfterMoveWait = 0.2f;
constexpr float kReopenWait = 0.2f;
}  // namespace

void Makesupway::MoveAllPatternsBack() {
    for (Ref<GameObject>& o : allemty) o->transform().Translate({0, 0, muving});
}

void Makesupway::PutRunnerBehindLine(PushBackKind kind) {
    Playermuving& runner = *Playermuving::player;
    const Vec3 p = runner.transform().position();
    const Vec3 there{0, p.y, RunnerZAfterPushBack(kind, checkshowx)};
    // A run that goes on keeps its score; the next run counts from where it starts anyway.
    if (kind == PushBackKind::ResumeRun) runner.CarryTo(there);
    else runner.transform().SetPosition(there);
}

Routine Makesupway::MuvingbackAllemtyWenhaveitemVan(bool checkvan) {
    if (!alowback) co_return;
    // A burst that ends after a crash must not bring the run back to life under the revive offer.
    if (!ResumePushBackMayStart(checkvan, Playermuving::isplay, Manageritem::van)) co_return;
    alowback = false;
    if (!checkvan) Playermuving::PushBackStarts();
    co_await Wait(kBeforeMoveWait);

    MoveAllPatternsBack();
    co_await Wait(kAfterMoveWait);

    Enable();
    Deletecoin();
    randumtheemty();
    Playermuving::PushBackEnds();
    MapHowToPlay->SetActive(false);

    Playermuving& runner = *Playermuving::player;
    StartRoutine(CreateCoinWenDie(RunnerZ() + kGreetingAhead));
    StartRoutine(delay(checkvan));
    runner.StartRoutine(runner.backtotruposison());
    PutRunnerBehindLine(PushBackKind::ResumeRun);
}

Routine Makesupway::MuvingbackAllemtyWendie() {
    Playermuving::PushBackStarts();
    co_await NextFrame();

    MoveAllPatternsBack();
    Enable();
    Deletecoin();
    randumtheemty();
    MapHowToPlay->SetActive(false);

    Playermuving& runner = *Playermuving::player;
    StartRoutine(CreateCoinWenDie(RunnerZ() + kGreetingAhead));
    runner.StartRoutine(runner.backtotruposison());
    PutRunnerBehindLine(PushBackKind::NextRun);
}

Routine Makesupway::delay(bool) {
    co_await Wait(kReopenWait);
    alowback = true;
    Playermuving::PushBackEnds();
}

}  // namespace sb
