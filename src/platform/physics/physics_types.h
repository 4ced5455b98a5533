#pragma once
// Plain data shared by the physics world and its parts: handles, poses, shapes and contact events.
#include <cstdint>

#include "platform/math.h"

namespace sb {

// Handles carry the slot's generation so an id kept after removal is detected, never reused by mistake.
// Generation 0 never names a live slot, so a default id is "none".
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ColliderId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const BodyId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

// World placement of a collider. Scale is lossy: a box scales per axis, a sphere by the largest
// component, a capsule's radius by the larger of x/z and its height by y.
struct ColliderPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    constexpr bool operator==(const ColliderPose&) const = default;
};

enum class ShapeType : uint8_t { Box, Sphere, Capsule };

// Local-space geometry; `centre` is offset from the pose. Only the fields of `type` are read.
// A capsule stands along its pose's local y; `height` is tip to tip.
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    Vec3 centre;
    Vec3 size = Vec3::One();
    float radius = 0.5f;
    float height = 2.0f;
    bool isTrigger = false;
};

enum class ContactKind : uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

// `a` is always the lower slot of the pair. The user values are copied in so that an Exit for a
// collider that has since been removed still tells the engine whose it was.
struct ContactEvent {
    ContactKind kind = ContactKind::CollisionEnter;
    ColliderId a, b;
    uint64_t userA = 0, userB = 0;
    void* userPtrA = nullptr;
    void* userPtrB = nullptr;
};

}  // namespace sb
