// Lane changes: the sideways push, the watch that stops it one lane over, and the snap
// onto the lane.
#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

// Both this wait and the snap are bounded, so a runner that keeps sliding cannot hold a routine
// forever.
constexpr int kQueueChecks = 1000;
constexpr float kWatchInterval = 0.02f;
// With kWatchInterval this gives a lane change at least 20 * 0.02 = 0.4 s to arrive.
constexpr int kWatchChecks = 20;
constexpr int kSnapSteps = 300;
// A lane change counts as arrived this close to a full lane, so a change that began off a
// lane centre still stops (float sums there are rarely exact).
constexpr float kArrivedSlack = 1e-4f;

bool Stalled(float vx) { return vx >= -track::kStalledSideSpeed && vx <= track::kStalledSideSpeed; }

}  // namespace

// +1 is toward +x and -1 toward -x; the side alone decides the push, the limits and the animation.
Routine Playermuving::Muvingleft() { return LaneChange(+1); }
Routine Playermuving::Muvingright() { return LaneChange(-1); }

// Refuses or queues the swipe, notes the start in poinstart, pushes the runner sideways and leaves
// the stopping to CheckStop. CheckStop in turn starts backtotruposison, which puts the runner
// exactly on a lane.
Routine Playermuving::LaneChange(int side) {
    const float s = float(side);
    // Comes before the exits below, so it applies even to a swipe that is then refused, and the
    // minimum is tested against the new speed.
    if (side < 0) speedmuving = speed::OnSwipeTowardMinusX(speedmuving);
    const float x0 = Position().x;
    if (delayleftright && (side > 0 ? x0 >= kLaneRight : x0 <= kLaneLeft)) {
        co_await NextFrame();
        co_return;
    }
    if (speedmuving <= speed::kSwipeMinimum) co_return;

    Soundmanager::soundmanager->PlaySwipe();
    co_await Wait(kNextFrameWait);

    // Queue behind a lane change still under way.
    for (int check = 1;; ++check) {
        const Vec3 v = rb->velocity();
        const float x = Position().x;
        const bool flying = Manageritem::baycoin || Manageritem::giay || Manageritem::baylongcoin;
        // The exact comparison works because the snap assigns the lane's own x. With a flight or
        // sneakers active, reaching an outer lane ends the wait even before the sideways speed has
        // died down.
        if (Stalled(v.x) || (flying && (x == kLaneLeft || x == kLaneRight))) {
            // Only x is cleared, so a jump or fall goes on. It must be exactly zero, because the
            // push below is given only when v.x == 0.
            rb->SetVelocity({0, v.y, 0});
            break;
        }
        if (check >= kQueueChecks) break;
        co_await Wait(kNextFrameWait);
    }

    // CheckStop measures the lane width from here, and BounceBack returns the runner to it after a
    // side hit.
    poinstart = Position().x;
    if (!(Manageritem::baycoin && Manageritem::baylongcoin)) transform().Translate({0, 0, 0.2f});

    const Vec3 v = rb->velocity();
    if (v.x == 0) {
        const float y = Position().y;
        float vy = v.y;
        // Strictly between the two heights the runner gets a hop; from the upper one on it sinks,
        // or stays level in flight. At or below the lower height it keeps its vertical speed.
        if (y > track::kRoofHopFromY && y < track::kRoofHopBelowY) vy = track::kRoofHopSpeed;
        else if (y >= track::kRoofHopBelowY)
            vy = (Manageritem::baycoin || Manageritem::baylongcoin) ? 0.0f : track::kHighChangeSinkSpeed;
        rb->SetVelocity({s * mainvectory, vy, 0});
    }
    stylemuving = side > 0 ? 1 : 0;
    // SideHit reverses this to throw the runner back, and picks the bounce routine by its sign.
    lastvectoryx = s * mainvectory;

    std::string style = side > 0 ? "amintoright" : "amintoleft";
    if (Manageritem::van) style += "van";
    StartRoutine(jumptoleftorright(style));
    StartRoutine(CheckStop());
}

Routine Playermuving::CheckStop() {
    for (int check = 1;; ++check) {
        if (std::fabs(rb->velocity().x) < 1) rb->SetVelocity({stylemuving == 1 ? mainvectory : -mainvectory, 0, 0});
        co_await Wait(kWatchInterval);

        // One lane over, but never past an outer lane: an outward change there only bumps
        // the edge and comes back.
        const float lo = std::max(poinstart - kLaneWidth, kLaneLeft);
        const float hi = std::min(poinstart + kLaneWidth, kLaneRight);
        Vec3 p = Position();
        const float clamped = std::clamp(p.x, lo, hi);
        if (clamped != p.x) {
            p.x = clamped;
            SetPosition(p);
        }
        const bool arrived = stylemuving == 1 ? p.x >= hi - kArrivedSlack : p.x <= lo + kArrivedSlack;
        if (arrived) {
            rb->SetVelocity({});
            StartRoutine(backtotruposison());
            co_return;
        }
        if (touchtheship) {
            touchtheship = false;
            co_return;
        }
        if (check >= kWatchChecks) co_return;
    }
}

// Waits for the sideways speed to die down before snapping, since a snap in mid-change would pull
// the runner to the wrong lane. If it never does, the position is left alone and only the rotation
// is reset.
Routine Playermuving::backtotruposison() {
    co_await NextPhysicsStep();
    for (int step = 1;; ++step) {
        if (Stalled(rb->velocity().x)) {
            Vec3 p = Position();
            p.x = NearestLane(p.x);
            SetPosition(p);
            break;
        }
        if (step >= kSnapSteps) break;
        co_await NextPhysicsStep();
    }
    if (transform().eulerAngles() != Vec3{}) transform().SetEulerAngles({0, 0, 0});
}

// The style is taken by value because the caller's string is gone before this routine finishes. An
// unknown style plays nothing.
Routine Playermuving::jumptoleftorright(std::string style) {
    struct LaneAnimation {
        const char* style;
        const char* parameter;
        float seconds;
    };
    static constexpr LaneAnimation kAnimations[] = {
        {"amintoright", "muvinftoright", 0.3f},
        {"amintoleft", "muvingtolef", 0.25f},
        {"amintorightvan", "phaitruot", 0.4f},
        {"amintoleftvan", "traitruot", 0.4f},
    };
    for (const LaneAnimation& a : kAnimations) {
        if (style != a.style) continue;
        Param(a.parameter, true);
        co_await Wait(a.seconds);
        Param(a.parameter, false);
        co_return;
    }
}

}  // namespace sb
