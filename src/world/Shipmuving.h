#pragma once
// A moving train of the obstacle patterns: while the runner is near, its body "tauchetdi"
// drives down its lane toward the runner; the obstacle itself marks the body's home.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sb {

class Shipmuving : public Behaviour {
public:
    Ref<GameObject> con;  // the moving body, the child "tauchetdi"

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Where the body rests: under the obstacle, its wheels on the rails.
    Vec3 Home() const;
    void PutHome();
};

}  // namespace sb
