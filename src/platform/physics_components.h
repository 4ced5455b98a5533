#pragma once
// Bodies and colliders as components, stepped by the engine's own physics world.
// Contacts are told to the components of both objects (also disabled ones, so that a
// handler may enable a component in response), each with the other side. A collider that
// is disabled, deactivated or removed while touching reports its end at once, once.
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/physics/physics_world.h"

namespace sb {

class Engine;
class PhysicsSystem;

class Rigidbody final : public Behaviour {
public:
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);
    float mass() const { return mass_; }
    void SetMass(float m);
    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);

protected:
    void EngineActiveChanged(bool active) override;

private:
    friend class PhysicsSystem;
    friend class Collider;
    Body* body() const;
    BodyId id_;
    Vec3 velocity_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float mass_ = 1;
    uint32_t writtenVersion_ = ~0u;
};

class Collider : public Behaviour {
public:
    bool isTrigger() const { return shape_.isTrigger; }
    void SetTrigger(bool on) { shape_.isTrigger = on; Reshape(); }
    Vec3 center() const { return shape_.centre; }
    void SetCenter(Vec3 c) { shape_.centre = c; Reshape(); }
    // The body this collider moves with: on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;

protected:
    explicit Collider(ShapeType type) { shape_.type = type; }
    void EngineActiveChanged(bool active) override;
    void Reshape();
    ColliderShape shape_;

private:
    friend class PhysicsSystem;
    ColliderId id_;
    uint32_t posedVersion_ = ~0u;
    size_t systemSlot_ = 0;  // place in the system's list while it has an id
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ShapeType::Box) {}
    Vec3 size() const { return shape_.size; }
    void SetSize(Vec3 s) { shape_.size = s; Reshape(); }
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ShapeType::Sphere) {}
    float radius() const { return shape_.radius; }
    void SetRadius(float r) { shape_.radius = r; Reshape(); }
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ShapeType::Capsule) {}
    float radius() const { return shape_.radius; }
    void SetRadius(float r) { shape_.radius = r; Reshape(); }
    float height() const { return shape_.height; }
    void SetHeight(float h) { shape_.height = h; Reshape(); }
};

}  // namespace sb
