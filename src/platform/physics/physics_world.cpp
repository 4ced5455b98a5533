#include "platform/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "platform/physics/narrow_phase.h"

namespace sb {

namespace {

constexpr int kResolveIterations = 4;
// Overlaps shallower than this are left alone, so float noise does not spend iterations.
constexpr float kResolveSlop = 1e-5f;
constexpr float kMinMass = 1e-6f;

// Wraps from 0xffffffff to 1, because 0 means no handle.
uint32_t NextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

}  // namespace

void Body::AddForce(Vec3 amount, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force_ += amount; break;
        case ForceMode::Acceleration: acceleration_ += amount; break;
        case ForceMode::Impulse: impulse_ += amount; break;
        case ForceMode::VelocityChange: velocityChange_ += amount; break;
    }
}

// ---- handles ----

PhysicsWorld::ColliderSlot* PhysicsWorld::Find(ColliderId id) {
    return const_cast<ColliderSlot*>(std::as_const(*this).Find(id));
}

const PhysicsWorld::ColliderSlot* PhysicsWorld::Find(ColliderId id) const {
    if (id.index >= colliders_.size()) return nullptr;
    const ColliderSlot& s = colliders_[id.index];
    // A freed slot can be alive again for someone else; the generation tells the old handle from
    // the new.
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

PhysicsWorld::BodySlot* PhysicsWorld::Find(BodyId id) {
    return const_cast<BodySlot*>(std::as_const(*this).Find(id));
}

const PhysicsWorld::BodySlot* PhysicsWorld::Find(BodyId id) const {
    if (id.index >= bodies_.size()) return nullptr;
    const BodySlot& s = bodies_[id.index];
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

bool PhysicsWorld::IsValid(ColliderId id) const { return Find(id) != nullptr; }
bool PhysicsWorld::IsValid(BodyId id) const { return Find(id) != nullptr; }

// ---- colliders ----

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    BodySlot* body = nullptr;
    if (desc.body) {
        body = Find(desc.body);
        if (!body) return {};
    }
    uint32_t index;
    if (!freeColliders_.empty()) {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        index = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderSlot& slot = colliders_[index];
    slot.desc = desc;
    slot.alive = true;
    if (slot.generation == 0) slot.generation = 1;
    slot.world = MakeWorldShape(desc.shape, desc.pose);
    slot.bounds = BoundsOf(slot.world);
    broadPhase_.Insert(index, slot.bounds);
    if (body) body->colliders.push_back(index);
    return {index, slot.generation};
}

bool PhysicsWorld::RemoveCollider(ColliderId id) {
    ColliderSlot* slot = Find(id);
    if (!slot) return false;
    // Detach comes first, while desc still names the body; otherwise the body's list would go on
    // moving a slot that may be reused.
    Detach(id.index);
    broadPhase_.Remove(id.index);
    slot->alive = false;
    slot->generation = NextGeneration(slot->generation);
    freeColliders_.push_back(id.index);
    return true;
}

bool PhysicsWorld::SetColliderPose(ColliderId id, const ColliderPose& pose) {
    ColliderSlot* slot = Find(id);
    if (!slot) return false;
    if (slot->desc.pose == pose) return true;
    slot->desc.pose = pose;
    Reshape(id.index);
    return true;
}

bool PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderSlot* slot = Find(id);
    if (!slot) return false;
    // The collider keeps its broad-phase entry; stepping skips it by this flag, so pairs it was
    // touching end with an Exit at the next step.
    slot->desc.enabled = enabled;
    return true;
}

ColliderShape* PhysicsWorld::EditShape(ColliderId id) {
    ColliderSlot* slot = Find(id);
    if (!slot) return nullptr;
    // The caller writes through the pointer after this returns, so the derived shape and bounds
    // are rebuilt later, at the start of the next step.
    editedShapes_.push_back(id.index);
    return &slot->desc.shape;
}

const ColliderDesc* PhysicsWorld::Desc(ColliderId id) const {
    const ColliderSlot* slot = Find(id);
    return slot ? &slot->desc : nullptr;
}

void PhysicsWorld::Reshape(uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    slot.world = MakeWorldShape(slot.desc.shape, slot.desc.pose);
    slot.bounds = BoundsOf(slot.world);
    broadPhase_.Move(index, slot.bounds);
}

void PhysicsWorld::ApplyShapeEdits() {
    for (uint32_t index : editedShapes_) {
        // The collider may have been removed since; a reused slot is merely rebuilt from its own
        // data.
        if (colliders_[index].alive) Reshape(index);
    }
    editedShapes_.clear();
}

void PhysicsWorld::Detach(uint32_t colliderIndex) {
    ColliderDesc& desc = colliders_[colliderIndex].desc;
    if (BodySlot* body = Find(desc.body)) {
        auto& list = body->colliders;
        // Relies on the collider being in the list whenever desc.body names a live body; erasing a
        // failed find would be undefined.
        list.erase(std::find(list.begin(), list.end(), colliderIndex));
    }
    desc.body = {};
}

// ---- bodies ----

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
    uint32_t index;
    if (!freeBodies_.empty()) {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    BodySlot& slot = bodies_[index];
    slot.body = Body(desc);
    slot.colliders.clear();
    slot.alive = true;
    if (slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

bool PhysicsWorld::RemoveBody(BodyId id) {
    BodySlot* slot = Find(id);
    if (!slot) return false;
    // The colliders stay in the world without a body, at their current poses.
    for (uint32_t c : slot->colliders) colliders_[c].desc.body = {};
    slot->colliders.clear();
    slot->alive = false;
    slot->generation = NextGeneration(slot->generation);
    freeBodies_.push_back(id.index);
    return true;
}

Body* PhysicsWorld::GetBody(BodyId id) {
    BodySlot* slot = Find(id);
    return slot ? &slot->body : nullptr;
}

const Body* PhysicsWorld::GetBody(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot ? &slot->body : nullptr;
}

bool PhysicsWorld::AttachCollider(ColliderId collider, BodyId body) {
    if (!Find(collider)) return false;
    BodySlot* target = nullptr;
    if (body) {
        target = Find(body);
        if (!target) return false;
    }
    if (colliders_[collider.index].desc.body == body) return true;
    // Detach reads the old body from desc and clears it, so the new one is written afterwards.
    // With no target, the collider simply ends up without a body.
    Detach(collider.index);
    if (target) {
        target->colliders.push_back(collider.index);
        colliders_[collider.index].desc.body = body;
    }
    return true;
}

// ---- step ----

void PhysicsWorld::Step(float dt) {
    dt = std::max(dt, 0.0f);
    events_.clear();
    ApplyShapeEdits();
    Integrate(dt);
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].alive && !bodies_[i].body.isKinematic) Resolve(i);
    }
    GatherContacts();
    tracker_.Finish(events_);
}

void PhysicsWorld::MoveBody(BodySlot& slot, Vec3 delta) {
    slot.body.position += delta;
    // No rotation is involved, so shifting the cached shape and bounds is enough and nothing is
    // rebuilt.
    for (uint32_t c : slot.colliders) {
        ColliderSlot& col = colliders_[c];
        col.desc.pose.position += delta;
        Translate(col.world, delta);
        col.bounds.min += delta;
        col.bounds.max += delta;
        broadPhase_.Move(c, col.bounds);
    }
}

void PhysicsWorld::Integrate(float dt) {
    for (BodySlot& slot : bodies_) {
        if (!slot.alive) continue;
        Body& b = slot.body;
        if (!b.isKinematic) {
            float mass = std::max(b.mass, kMinMass);
            Vec3 accel = b.force_ / mass + b.acceleration_;
            if (b.useGravity) accel += gravity_;
            // Forces and accelerations act over dt, impulses and velocity changes at once. With
            // mass 2 and dt 0.02, a force of 10 adds 0.1 to the velocity and an impulse of 10 adds
            // 5. The position then uses the new velocity.
            b.velocity += accel * dt + b.impulse_ / mass + b.velocityChange_;
            Vec3 delta = b.velocity * dt;
            if (delta != Vec3{}) MoveBody(slot, delta);
        }
        b.ClearForces();
    }
}

// Minimum-translation push-out against every solid collider but the body's own. Steep-up normals lift
// the body vertically instead, so running up a ramp raises the runner rather than slowing it.
void PhysicsWorld::Resolve(uint32_t bodyIndex) {
    BodySlot& slot = bodies_[bodyIndex];
    BodyId self{bodyIndex, slot.generation};
    Vec3& velocity = slot.body.velocity;
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool pushed = false;
        for (uint32_t c : slot.colliders) {
            if (!colliders_[c].desc.enabled || colliders_[c].desc.shape.isTrigger) continue;
            candidates_.clear();
            broadPhase_.Query(colliders_[c].bounds, candidates_);
            for (uint32_t o : candidates_) {
                const ColliderSlot& other = colliders_[o];
                if (!other.desc.enabled || other.desc.shape.isTrigger || other.desc.body == self) continue;
                if (FaceGap(colliders_[c].world, other.world) >= -kResolveSlop) continue;
                ShapeContact contact = Collide(colliders_[c].world, other.world);
                if (contact.separation >= -kResolveSlop) continue;
                float depth = -contact.separation;
                Vec3 n = contact.normal;
                if (n.y > kUpPushMinNormalY) {
                    MoveBody(slot, {0, depth / n.y, 0});
                    velocity.y = std::max(velocity.y, 0.0f);
                } else {
                    MoveBody(slot, n * depth);
                    float into = Dot(velocity, n);
                    if (into < 0) velocity -= n * into;
                }
                pushed = true;
            }
        }
        if (!pushed) break;
    }
}

// Every enabled collider with a body looks for what it touches. A pair of two body colliders is taken
// from its lower slot only, so each pair is seen once.
void PhysicsWorld::GatherContacts() {
    for (uint32_t bi = 0; bi < bodies_.size(); ++bi) {
        const BodySlot& slot = bodies_[bi];
        if (!slot.alive) continue;
        bool dynamic = !slot.body.isKinematic;
        for (uint32_t c : slot.colliders) {
            const ColliderSlot& self = colliders_[c];
            if (!self.desc.enabled) continue;
            candidates_.clear();
            broadPhase_.Query(Expanded(self.bounds, kContactSkin), candidates_);
            for (uint32_t o : candidates_) {
                const ColliderSlot& other = colliders_[o];
                if (o == c || !other.desc.enabled) continue;
                const BodySlot* otherBody = Find(other.desc.body);
                if (otherBody) {
                    if (otherBody == &slot || o < c) continue;
                }
                bool trigger = self.desc.shape.isTrigger || other.desc.shape.isTrigger;
                if (!trigger && !dynamic && !(otherBody && !otherBody->body.isKinematic)) continue;
                float reach = trigger ? 0.0f : kContactSkin;
                // Gathered pairs mostly touch: a face gap first would be spent on the many that overlap.
                if (Separation(self.world, other.world) > reach) continue;
                tracker_.Add({{c, self.generation},
                              {o, other.generation},
                              trigger,
                              self.desc.user,
                              other.desc.user,
                              self.desc.userPtr,
                              other.desc.userPtr});
            }
        }
    }
}

}  // namespace sb
