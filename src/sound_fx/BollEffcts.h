#pragma once
// The boost ball around the runner: grows when opened, shrinks and hides when closed.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class BollEffcts : public Behaviour {
public:
    inline static Ref<BollEffcts> instance;

    bool issow = false;  // growing or shrinking
    float speed = 3;  // scale change per second; negative while shrinking

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Open();
    void Close();
    // The hum at the player's effects volume: when the ball shows, and when the settings change.
    void FollowEffectsVolume();
    Routine delayhide(bool value);
};

}  // namespace sb
