#pragma once
// The whole game, with the runner one call away. No run starts by itself yet, so a case
// starts one the way the run start does: a live run at a given speed.
#include <string>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/animation.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"

namespace sb {

class RunnerFixture : public GameFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A fresh game (the store file is kept between starts of one case).
    void Boot() {
        ResetSharedRunState();
        StartGame();
        RunFrames(2);
    }
    // Live at `speed`; runs long enough for the runner to pass z = 1, where swipes count.
    void StartRun(float speed = 15) {
        Playermuving::isplay = true;
        Playermuving::speedmuving = speed;
        RunSeconds(0.35f);
    }

    Playermuving& runner() { return *Playermuving::player; }
    Vec3 pos() { return runner().transform().position(); }
    Vec3 vel() { return runner().rb->velocity(); }
    Animator& anim() { return *runner().animationPlayer; }
    bool Param(const std::string& name) { return anim().GetBool(name); }
    CapsuleCollider& capsule() { return *runner().gameObject().GetComponent<CapsuleCollider>(); }
    float gameTime() { return float(engine().time().time); }
    void SetRunnerX(float x) {
        Vec3 p = pos();
        runner().transform().SetPosition({x, p.y, p.z});
    }

    // One frame with the pointer as given (pixels, origin bottom-left).
    void PointerFrame(bool pressed, bool released, bool held, Vec2 at) {
        engine().pointer().pressed = pressed;
        engine().pointer().released = released;
        engine().pointer().held = held;
        engine().pointer().position = at;
        engine().Frame(kFrame);
    }
    void PressAt(Vec2 at) { PointerFrame(true, false, true, at); }
    void DragTo(Vec2 at) { PointerFrame(false, false, true, at); }
    void ReleaseAt(Vec2 at) { PointerFrame(false, true, false, at); }
    void IdleAt(Vec2 at) { PointerFrame(false, false, false, at); }
    // A stroke that fires on its one move frame and is left there, finger still down, so
    // a case can look at the moment of the swipe.
    void StrokeNow(Vec2 delta) {
        const Vec2 start{270, 400};
        PressAt(start);
        DragTo(start + delta);
    }
};

}  // namespace sb
