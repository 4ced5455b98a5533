#pragma once
// The blast zone of the speed burst: runs ahead of the runner and knocks obstacles away as
// flying debris.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sb {

class Collider;

class Itemmaxspeed : public Behaviour {
public:
    // Debris templates, one per obstacle kind.
    Ref<GameObject> createship, createship1, taucat, taudi, thanhchancao, thanhcahnthap, thanhchanvua, cotdien;

    // Filled in by its own subsystem.
    void OnTriggerEnter(Collider&) override {}
};

}  // namespace sb
