#pragma once
// The culling and display volumes reach from behind the runner to far ahead of it. Told as one
// box they would touch every object in between on every physics step, so each is built as its
// two faces, thin boxes riding with the runner: an object crossing the front face comes into
// range, one leaving the back face behind has passed. What lies between counts as inside.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Collider;
class GameObject;

class CullFace : public Behaviour {
public:
    Ref<Behaviour> volume;  // told the entries (front face) or the departures (back face)
    bool front = true;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Keeps its object level with the runner along the track, at its own height, on the track's axis.
class RideWithRunner : public Behaviour {
public:
    float ahead = 0;  // along z from the runner

    void OnEnable() override { Follow(); }
    void FixedUpdate() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};

// The top-level ancestor: a pattern obstacle is its own root, a chunk's parts sit under the chunk.
GameObject& RootOf(GameObject& object);
// Switches the trigger boxes of a volume's faces (its children) on or off.
void SetCullVolumeEnabled(Behaviour& volume, bool on);

}  // namespace sb
