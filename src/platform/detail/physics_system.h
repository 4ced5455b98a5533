#pragma once
// Steps the physics world and tells the components of both sides about their contacts.
#include <cstdint>
#include <unordered_set>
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
    struct PairHash {
        size_t operator()(const Pair& p) const {
            return size_t(p.a * 0x9e3779b97f4a7c15ull ^ p.b * 0xbf58476d1ce4e5b9ull) ^ size_t(p.trigger);
        }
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
    std::vector<Pair> touching_;  // in the order the contacts began: ends are told in it
    std::unordered_set<Pair, PairHash> touchingSet_;  // the same pairs, to look one up at once
};

}  // namespace sb
