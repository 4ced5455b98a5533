#pragma once
// The engine's collision world. It knows nothing of game objects: the engine poses colliders and
// bodies from its objects, calls Step, copies body positions back and dispatches Events().
//
// Contacts, re-derived after every step:
//  - Collision Enter/Stay/Exit: a dynamic body's collider and any non-trigger collider (not of the same
//    body) within kContactSkin of each other. Kinematic-kinematic and static-static pairs never collide.
//  - Trigger Enter/Stay/Exit: a trigger overlapping any collider, when at least one side has a body
//    (kinematic counts). Two body-less colliders never report anything.
//  - Disabled colliders take no part. Disabling, removing or detaching a touching collider reports its
//    Exit in the next Step, with the user values it had (after a removal its id is already stale).
//    Flipping isTrigger while touching reports the old kind's Exit and the new kind's Enter.
// Results depend only on the sequence of calls: nothing iterates in hash or address order.
#include <cstdint>
#include <vector>

#include "platform/physics/broad_phase.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/shapes.h"

namespace sb {

constexpr float kContactSkin = 0.01f;
// Contacts whose normal is steeper than this lift the body straight up (floors, roofs, ramps).
constexpr float kUpPushMinNormalY = 0.5f;

struct ColliderDesc {
    ColliderShape shape;
    ColliderPose pose;
    bool enabled = true;
    BodyId body;  // none: a static collider
    uint64_t user = 0;
    void* userPtr = nullptr;
};

enum class ForceMode : uint8_t {
    Force,           // mass-scaled, spread over the next step
    Acceleration,    // like Force, ignoring mass
    Impulse,         // mass-scaled, instant velocity change at the next step
    VelocityChange,  // instant, ignoring mass
};

struct BodyDesc {
    Vec3 position;
    Quat rotation;  // carried for the engine; bodies do not rotate
    Vec3 velocity;
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;  // moves only where the engine puts it
    uint64_t user = 0;
};

struct Body : BodyDesc {
    Body() = default;
    explicit Body(const BodyDesc& d) : BodyDesc(d) {}
    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
    void ClearForces() { force_ = acceleration_ = impulse_ = velocityChange_ = Vec3{}; }

private:
    friend class PhysicsWorld;
    Vec3 force_, acceleration_, impulse_, velocityChange_;
};

class PhysicsWorld {
public:
    // A null id if desc.body is set but stale.
    ColliderId AddCollider(const ColliderDesc& desc);
    bool RemoveCollider(ColliderId id);
    // Setting the pose it already has is free, so the engine may re-pose everything each step.
    bool SetColliderPose(ColliderId id, const ColliderPose& pose);
    bool SetColliderEnabled(ColliderId id, bool enabled);
    // Editable geometry and trigger flag, applied at the next Step (or pose change). Null if stale.
    ColliderShape* EditShape(ColliderId id);
    const ColliderDesc* Desc(ColliderId id) const;  // pose includes moves made by Step
    bool IsValid(ColliderId id) const;

    BodyId AddBody(const BodyDesc& desc);
    // Its colliders stay, as static colliders.
    bool RemoveBody(BodyId id);
    Body* GetBody(BodyId id);  // null if stale
    const Body* GetBody(BodyId id) const;
    bool IsValid(BodyId id) const;
    // A null body detaches. Fails on a stale collider or body.
    bool AttachCollider(ColliderId collider, BodyId body);

    void SetGravity(Vec3 g) { gravity_ = g; }
    Vec3 Gravity() const { return gravity_; }

    void Step(float dt);
    const std::vector<ContactEvent>& Events() const { return events_; }

private:
    struct ColliderSlot {
        ColliderDesc desc;
        WorldShape world;
        Aabb bounds;
        uint32_t generation = 0;
        bool alive = false;
    };
    struct BodySlot {
        Body body;
        std::vector<uint32_t> colliders;
        uint32_t generation = 0;
        bool alive = false;
    };

    ColliderSlot* Find(ColliderId id);
    const ColliderSlot* Find(ColliderId id) const;
    BodySlot* Find(BodyId id);
    const BodySlot* Find(BodyId id) const;
    void Reshape(uint32_t index);
    void ApplyShapeEdits();
    void Detach(uint32_t colliderIndex);
    void MoveBody(BodySlot& body, Vec3 delta);
    void Integrate(float dt);
    void Resolve(uint32_t bodyIndex);
    void GatherContacts();

    std::vector<ColliderSlot> colliders_;
    std::vector<BodySlot> bodies_;
    std::vector<uint32_t> freeColliders_, freeBodies_;
    ZSortedBroadPhase broadPhase_;
    ContactTracker tracker_;
    std::vector<ContactEvent> events_;
    std::vector<uint32_t> candidates_;
    std::vector<uint32_t> editedShapes_;
    Vec3 gravity_{0, -9.81f, 0};
};

}  // namespace sb
