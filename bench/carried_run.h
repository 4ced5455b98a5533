#pragma once
// A steady run as the benchmarks measure it: the run started from the play button, the pace
// steps held off, and the runner carried along above the track at run speed, so every frame
// does the same work and the run never ends.
#include <limits>

#include "bench_game.h"
#include "platform/detail/physics_system.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb::bench {

constexpr float kRunSpeed = 15;
constexpr float kAboveTheTrack = 20;  // nothing up there stops the runner

struct CarriedRun : Game {
    void StartRun() {
        // The run starts from the play button, so the HUD and its per-frame step are live. The
        // pace steps are held off: they would change the clock, not the work of a frame.
        UImanager::uimanager->play();
        Frames(90);
        UImanager::coinforuplv = std::numeric_limits<int>::max();
        Playermuving::speedmuving = kRunSpeed;
    }
    void EndRun() {
        Playermuving::isplay = false;
        UImanager::coinforuplv = 2000;
    }
    void CarryRunner() {
        Transform& t = Playermuving::player->transform();
        const Vec3 p = t.position();
        t.SetPosition({0, kAboveTheTrack, p.z + kRunSpeed * kFrame});
        // Held up there: no fall speed builds up.
        if (auto* body = t.gameObject().GetComponent<Rigidbody>()) body->SetVelocity({});
        engine.Frame(kFrame);
    }
};

}  // namespace sb::bench
