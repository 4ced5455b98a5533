#pragma once
// A coin placed by hand in the scenery (never one of the pool): it spins, and it is removed once
// the run is over and the runner has left the start.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "world/spin_step.h"

namespace sb {

class coin : public Behaviour {
public:
    Ref<GameObject> rotaychidcoimian;  // the spinning body
    bool rotaychidcoi = false;

    void Start() override;
    void Update() override;

private:
    Routine StartSpinning();

    SpinStep spin_;
};

}  // namespace sb
