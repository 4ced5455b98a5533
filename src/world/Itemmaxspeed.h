#pragma once
// The blast zone of the speed burst: runs ahead of the runner while the burst lasts and knocks
// the obstacles it meets away as flying debris; a jetpack in the way is destroyed.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "world/cull_rules.h"

namespace sb {

class Collider;

class Itemmaxspeed : public Behaviour {
public:
    // Debris templates, one per obstacle kind.
    Ref<GameObject> createship, createship1, taucat, taudi, thanhchancao, thanhcahnthap, thanhchanvua, cotdien;

    void OnTriggerEnter(Collider& other) override;

    // The flight of one debris copy; it is removed 3 s later. It runs on the copy, so hiding
    // the zone after the burst does not leave debris behind.
    static Routine delayBum(Ref<GameObject> copy);

    GameObject* DebrisTemplate(DebrisKind kind) const;
};

}  // namespace sb
