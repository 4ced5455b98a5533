#pragma once
// The camera on the rig: sits on the rig's anchor during a run and turns smoothly toward
// the look-at point; shakes on a crash, drops for a flight, shows a lens effect, switches
// to the orthographic shop view; ends the jetpack flags once the runner has come down.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class Camerafolow : public Behaviour {
public:
    inline static Ref<Camerafolow> camfolowplayer;
    inline static float speed = 1.5f;  // turn rate of the look-at step

    Ref<GameObject> folowtofly;   // anchor on the rig
    Ref<GameObject> tagetlockat;  // the look-at point
    Ref<GameObject> Effects;      // template of the lens effect
    Ref<GameObject> child;        // the last lens effect made
    bool alowcall = true;         // the camera drop may start

    // Layer the camera draws only near by, and how near.
    static constexpr int kNearLayer = 10;
    static constexpr float kNearLayerDistance = 15;

    void Start() override;
    void LateUpdate() override;

    Routine Effect();
    void Intanceectff();
    Routine dowcamwenFly();
    void ShowShop3D();
    void HideShop3D();
    Routine delaytofolowleft();
    Routine delaytofolowright();
    Routine delaycameraup(float value);
    Routine dowcamera(float value);
};

}  // namespace sb
