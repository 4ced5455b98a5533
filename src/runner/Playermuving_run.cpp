// The run state's transitions: each is a rule of run_rules.h applied to the shared state.
#include "runner/Playermuving.h"
#include "runner/run_rules.h"

namespace sb {

void Playermuving::StartRun() {
    isplay = true;
    speedmuving = speed::kRunStart;
}

void Playermuving::EndRun() { isplay = false; }

void Playermuving::PushBackStarts() { isplay = false; }

void Playermuving::PushBackEnds() { isplay = true; }

void Playermuving::NewRun() {
    speedmuving = speed::OnNewRun(speedmuving);
    isplay = true;
}

void Playermuving::StartRampStep() { speedmuving = speed::StartRampStep(speedmuving); }

void Playermuving::PaceStep() { speedmuving = speed::OnPaceStep(speedmuving); }

void Playermuving::BurstStarts() { speedmuving = speed::OnBurstStart(speedmuving); }

void Playermuving::BurstEnds() { speedmuving = speed::OnBurstEnd(speedmuving); }

}  // namespace sb
