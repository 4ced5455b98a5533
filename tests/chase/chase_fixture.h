#pragma once
// The whole game with the guard one call away: a live run at walking pace (so the runner
// meets nothing on the track while a chase plays out), a screen controller so a catch can end
// the run, and the runner's strike as its contacts perform it.
#include <string>

#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "runner/runner_fixture.h"
#include "screens/UImanager.h"

namespace sb {

class ChaseFixture : public RunnerFixture {
protected:
    static constexpr float kWalk = 1;

    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        if (!UImanager::uimanager) scene().CreateObject("UImanager").AddComponent<UImanager>();
        RunFrames(1);
    }

    veldemty& chaser() { return *veldemty::emtyplayer; }
    GameObject& body() { return *chaser().con; }
    Animator& chaserAnim() { return *chaser().amin; }
    bool ChaserParam(const std::string& name) { return chaserAnim().GetBool(name); }
    float gap() { return veldfolow::distance; }
    Vec3 chaserPos() { return chaser().transform().position(); }

    // A live run as the run start leaves it: gap 10, one strike already counted.
    void LiveRun() {
        StartRun(kWalk);
        veldfolow::distance = 10;
        veldemty::die = 1;
    }
    // The three calls of a side hit.
    void Strike() {
        veldemty& c = chaser();
        c.startatact();
        c.StartRoutine(c.alowcalltheactact());
        c.StartRoutine(c.animationrunplay());
    }
    // Frames until `done` holds (at most `limit`); -1 when it never did.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            RunFrames(1);
        }
        return -1;
    }
};

}  // namespace sb
