#pragma once
// The mystery box's sparks: on the spawner "imgshow" it sends out a spark every `delay`
// seconds; on a spark (tag "bum") it flies off at a drawn speed and is gone 1.5 s later.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sb {

class UiBoxEffct : public Behaviour {
public:
    Ref<GameObject> intance;  // the spark template
    float delay = 0.1f;  // seconds between two sparks
    float timer = 0;  // seconds since the last spark
    float speedx = 0, speedy = 0;  // a spark's movement per frame

    void Start() override;
    void Update() override;

private:
    bool spawner() const;
    bool spark() const;
    double born_ = 0;
};

}  // namespace sb
