#include "chase/Perencamera.h"

#include "chase/Camerafolow.h"
#include "chase/follow_rules.h"
#include "chase/veldemty.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "screens/veldmapitro.h"

namespace sb {

void Perencamera::Start() {
    managerscen = this;
    amin = gameObject().GetComponent<Animator>();
    alow = true;
    // Static, so it outlives the scene's objects; left raised, it would have the rig follow before
    // the next run is started.
    isfolowwenstartnew = false;
    distance = 5;
    isfolowsoll = true;
    heightDamping2 = 3;
}

void Perencamera::LateUpdate() {
    if (!Playermuving::player || !Playermuving::isplay || !target || !isfolowwenstartnew) return;
    const Vec3 t = target->transform().position();
    if (!Manageritem::baycoin && !Manageritem::baylongcoin) {
        // Below 4 the last height is kept, and so it is throughout a flight.
        if (t.y > 5) height = 2;
        else if (t.y >= 4) height = 3;
    }
    // Height and side as the followers ease them; the rig also eases along the track.
    const Vec3 own = transform().position();
    const float dt = engine().time().deltaTime();
    const FollowStep s = StepFollow(own, t, height, height1, heightDamping, heightDamping1, dt);
    wantedHeight = s.wantedHeight;
    wantedHeight1 = s.wantedHeight1;
    currentHeight = s.currentHeight;
    currentHeight1 = s.currentHeight1;
    wantedHeight2 = t.z + height2;
    // The damping is the share of the gap closed per second: 3 closes 6% in a 0.02 s frame, 20
    // closes 40%.
    currentHeight2 = Lerp(own.z, wantedHeight2, Clamp01(heightDamping2 * dt));
    transform().SetPosition({currentHeight1, currentHeight, isfolowsoll ? currentHeight2 : t.z - distance});
}

// alow blocks a second start while the first is under way; delaydisball lifts it again after its
// 1.5 second wait. The runner must already exist.
void Perencamera::playallgame() {
    if (!alow) return;
    height = 3;
    amin = gameObject().GetComponent<Animator>();
    Playermuving::player->intheplaysceenmain();
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->StartRoutine(chaser->animationrunplay());
    StartRoutine(delaydisball());
    StartRoutine(checkstart());
    alow = false;
}

Routine Perencamera::checkstart() {
    isfolowwenstartnew = true;
    co_return;
}

Routine Perencamera::delaydisball() {
    // No tutorial finished yet: the very first run goes slower.
    engine().time().timeScale = managerdata::FirstRunPlayed(engine()) ? 0.8f : 0.6f;
    StartRoutine(folowTaget());
    UImanager::coinforuplv = kFirstPaceThreshold;
    co_await Wait(1.5f);
    // The intro moves stop driving the rig.
    if (amin) amin->SetEnabled(false);
    alow = true;
    co_await Wait(3);
}

Routine Perencamera::folowTaget() {
    if (Playermuving::player->transform().position().z < 10) {
        // First run of the scene: the rig's z stiffens until it locks behind the runner,
        // while the run speed ramps up, a step a 60 Hz frame: a longer frame takes the steps
        // of the 60 Hz frames it stands for, so the start is as quick at 20 fps.
        float owed = 0;
        for (int step = 0; step < 100;) {
            co_await Wait(0.002f);
            for (owed += engine().time().targetFrames(); owed > 0.999f && step < 100; owed -= 1, ++step) {
                Playermuving::StartRampStep();
                if (heightDamping2 <= 25) {
                    heightDamping2 += 1;
                    if (heightDamping2 == 20) {
                        isfolowsoll = false;
                        co_return;
                    }
                }
            }
        }
        co_return;
    }
    // A new run where the last one ended: swing from ahead of the runner to behind it.
    Camerafolow::speed = 100;
    distance = -5;
    height1 = 3;
    co_await Wait(0.5f);
    for (int step = 0; step < 25; ++step) {
        co_await Wait(0.02f);
        distance += 0.4f;
        height1 -= 0.12f;
    }
    Camerafolow::speed = 5;
    distance = 5;
    height1 = 0;
    co_await Wait(1);
    Camerafolow::speed = 1.5f;
}

void Perencamera::GetItemFly() { heightDamping = 1; }

Routine Perencamera::delay() {
    // Keeps the damping of 1 from GetItemFly in force for two more seconds after the item ends.
    co_await Wait(2);
    heightDamping = 5;
}

void Perencamera::DeleteIItemFly() { StartRoutine(delay()); }

void Perencamera::locktheagain() { amin->SetBool("again", false); }

void Perencamera::ShowEffcts(bool value) { EffctsFly->SetActive(value); }

void Perencamera::HidemapItro() { veldmapitro::instance->mapitroativer->SetActive(false); }

void Perencamera::OpenUIAnimation() {
    if (Animator* a = UImanager::uimanager->gameObject().GetComponent<Animator>()) a->SetEnabled(true);
}

Routine Perencamera::delayfolowcameradie() { co_await Wait(1); }

}  // namespace sb
