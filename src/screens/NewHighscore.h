#pragma once
// The new-best-score stage: slides toward its place, and back a little when left.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class NewHighscore : public Behaviour {
public:
    inline static Ref<NewHighscore> newhigh;

    Ref<GameObject> getnewPosition;

    void Start() override { newhigh = this; }
    void Update() override;

    void backtotranform();
};

}  // namespace sb
