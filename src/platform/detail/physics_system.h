#pragma once
// Steps the physics world and tells the components of both sides about their contacts.
#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace sb {

class Engine;
class Collider;
class Rigidbody;

class PhysicsSystem {
public:
    explicit PhysicsSystem(Engine& engine) : engine_(engine) {}
    void Step(float dt);
    PhysicsWorld& world() { return world_; }
    void SetGravity(Vec3 g) { world_.SetGravity(g); }
    Vec3 gravity() const { return world_.Gravity(); }
    size_t colliderCount() const { return colliders_.size(); }

private:
    friend class Rigidbody;
    friend class Collider;
    struct Pair {
        uint64_t a, b;  // packed collider references, a < b
        bool trigger;
        bool operator==(const Pair&) const = default;
    };
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void PoseAll();
    void WriteBack();
    void Dispatch(const ContactEvent& e);
    // Tells both sides that a pair's contact ended.
    void TellExit(Collider& a, Collider& b, bool trigger);
    void TellSide(Collider& self, Collider& other, ContactKind kind);

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> touching_;
};

}  // namespace sb
