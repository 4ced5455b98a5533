/*
 * Keeps each object's local pose as the source of truth and derives its world pose on demand.
 * Changes store local values and mark the subtree dirty; a world read then refreshes dirty
 * ancestors from the top down before the object itself. Setters that take world values first
 * convert them through the parent's world pose, so they end in the same local fields. Reparenting
 * relinks the tree and can re-solve the local pose to keep the world one.
 */
#include "platform/transform.h"

#include "platform/game_object.h"

namespace sb {

void Transform::Invalidate() {
    // Clean nodes have clean ancestors, so a dirty node's subtree is already dirty.
    if (worldDirty_) { ++worldVersion_; return; }
    worldDirty_ = true;
    ++worldVersion_;
    for (Transform* c : children_) c->Invalidate();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        // Renormalized at every level so that rounding does not build up down a deep tree.
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
        // A per-axis product that ignores rotation, so the skew of a rotated child under an
        // unevenly scaled parent is not represented.
        worldScale_ = Scale(parent_->worldScale_, localScale_);
        // The local offset is scaled, then rotated, then moved. With an unrotated parent at x 10
        // and scale 2, local x 3 lands at 16.
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * Scale(parent_->worldScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; Invalidate(); }
// Unit length matters: the conversions from world to local use the conjugate as the inverse, which
// holds only for unit quaternions.
void Transform::SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); Invalidate(); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; Invalidate(); }

Vec3 Transform::position() const { UpdateWorld(); return worldPosition_; }
Quat Transform::rotation() const { UpdateWorld(); return worldRotation_; }
Vec3 Transform::lossyScale() const { UpdateWorld(); return worldScale_; }

// An axis scaled to zero yields 0 instead of infinity or NaN; what lay along it cannot be
// recovered.
static Vec3 SafeDivide(Vec3 a, Vec3 s) {
    return {s.x != 0 ? a.x / s.x : 0, s.y != 0 ? a.y / s.y : 0, s.z != 0 ? a.z / s.z : 0};
}

void Transform::SetPosition(Vec3 world) {
    if (parent_) {
        parent_->UpdateWorld();
        // Undoes UpdateWorld's steps in reverse: world x 16 under a parent at 10 with scale 2
        // gives local 3.
        localPosition_ = SafeDivide(parent_->worldRotation_.Conjugate() * (world - parent_->worldPosition_), parent_->worldScale_);
    } else {
        localPosition_ = world;
    }
    Invalidate();
}

void Transform::SetRotation(Quat world) {
    localRotation_ = parent_ ? (parent_->rotation().Conjugate() * world).Normalized() : world.Normalized();
    Invalidate();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Scale(worldScale_, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    UpdateWorld();
    return SafeDivide(worldRotation_.Conjugate() * (world - worldPosition_), worldScale_);
}

Mat4 Transform::LocalToWorld() const {
    UpdateWorld();
    return Mat4::TRS(worldPosition_, worldRotation_, worldScale_);
}

void Transform::Translate(Vec3 delta, Space space) {
    // In Self space the delta is turned but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
    Quat q = Quat::Euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (d.LengthSquared() < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

// Erasing keeps the order of the remaining siblings. Cached world values are left alone; SetParent
// invalidates them after relinking.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i] == this) { sib.erase(sib.begin() + long(i)); break; }
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from this object's own subtree, since a cycle would make the walks up and
    // down the tree endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before the links change, while the old parent still defines the world pose.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    worldDirty_ = false;  // force the subtree walk below
    Invalidate();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale 2 under a new parent of scale 4 becomes local 0.5.
        if (parent_) localScale_ = SafeDivide(ws, parent_->lossyScale());
        else localScale_ = ws;
        Invalidate();
    }
    owner_->OnParentChanged();
}

// An empty path returns this object. Each part takes the first child of that name and does not
// backtrack, so with two children "a", "a/b" searches only the first.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// Checks a child, then its whole subtree, before the next sibling; this object itself is not
// considered.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

// Counts an object as its own child, as the walk starts at itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace sb
