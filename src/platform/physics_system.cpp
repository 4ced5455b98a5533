#include "platform/physics_components.h"

#include <algorithm>

#include "platform/detail/physics_system.h"
#include "platform/engine.h"

namespace sb {

namespace {

// Index in the high half, generation in the low: index 3, generation 2 packs to
// 0x0000000300000002. The world carries this value instead of a pointer, and Resolve turns it back
// into a collider or null.
uint64_t Pack(const Object& o) { return (uint64_t(o.handleIndex()) << 32) | o.handleGeneration(); }

Collider* Resolve(uint64_t packed) {
    return Ref<Collider>::FromRaw(uint32_t(packed >> 32), uint32_t(packed & 0xffffffffu)).get();
}

ColliderPose PoseOf(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

bool IsTrigger(ContactKind k) {
    return k == ContactKind::TriggerEnter || k == ContactKind::TriggerStay || k == ContactKind::TriggerExit;
}

}  // namespace

// ---- Rigidbody --------------------------------------------------------------------------

Body* Rigidbody::body() const { return id_ ? engine().physics().world().GetBody(id_) : nullptr; }

// The world's body holds the current velocity while it exists; velocity_ serves before
// registration and after RemoveBody has copied the last value back.
Vec3 Rigidbody::velocity() const {
    const Body* b = body();
    return b ? b->velocity : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
    velocity_ = v;
    if (Body* b = body()) b->velocity = v;
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (Body* b = body()) b->useGravity = on;
}

void Rigidbody::SetKinematic(bool on) {
    isKinematic_ = on;
    if (Body* b = body()) {
        b->isKinematic = on;
        if (on) b->velocity = {};
    }
}

void Rigidbody::SetMass(float m) {
    // Zero, negative and NaN masses all become 0.0001, so the stored mass stays positive.
    mass_ = m > 0 ? m : 1e-4f;
    if (Body* b = body()) b->mass = mass_;
}

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
    // Without a registered body the force is dropped, not kept for later.
    if (Body* b = body()) b->AddForce(amount, mode);
}

void Rigidbody::EngineActiveChanged(bool active) {
    if (active) engine().physics().AddBody(*this);
    else engine().physics().RemoveBody(*this);
}

// ---- Collider ---------------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest registered body wins. One without an id is passed over, so the search goes on to
    // its ancestors.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->id_) return rb;
    return nullptr;
}

void Collider::Reshape() {
    // An unregistered collider keeps the edit in shape_, which AddCollider copies on registration.
    if (!id_) return;
    if (ColliderShape* s = engine().physics().world().EditShape(id_)) *s = shape_;
}

void Collider::EngineActiveChanged(bool active) {
    if (active) engine().physics().AddCollider(*this);
    else engine().physics().RemoveCollider(*this);
}

// ---- PhysicsSystem ----------------------------------------------------------------------

void PhysicsSystem::AddBody(Rigidbody& rb) {
    BodyDesc d;
    d.position = rb.transform().position();
    d.rotation = rb.transform().rotation();
    d.velocity = rb.velocity_;
    d.mass = rb.mass_;
    d.useGravity = rb.useGravity_;
    d.isKinematic = rb.isKinematic_;
    d.user = Pack(rb);
    rb.id_ = world_.AddBody(d);
    // Marks this pose as already known to the world, so the next PoseAll does not push it again.
    rb.writtenVersion_ = rb.transform().worldVersion();
    bodies_.push_back(&rb);
    // Picks up colliders registered before their body; later ones find it in AddCollider. The id
    // must be set first, as attachedRigidbody skips bodies without one. Colliders below a nearer
    // registered body stay with that body.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (c->id_ && c->attachedRigidbody() == &rb) world_.AttachCollider(c->id_, rb.id_);
}

void PhysicsSystem::RemoveBody(Rigidbody& rb) {
    if (!rb.id_) return;
    // Must come before the world drops the body, so that registering again resumes with the same
    // velocity.
    if (const Body* b = world_.GetBody(rb.id_)) rb.velocity_ = b->velocity;
    world_.RemoveBody(rb.id_);
    rb.id_ = {};
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
}

void PhysicsSystem::AddCollider(Collider& c) {
    ColliderDesc d;
    d.shape = c.shape_;
    d.pose = PoseOf(c.transform());
    if (Rigidbody* rb = c.attachedRigidbody()) d.body = rb->id_;
    d.user = Pack(c);
    c.id_ = world_.AddCollider(d);
    c.posedVersion_ = c.transform().worldVersion();
    c.systemSlot_ = colliders_.size();
    colliders_.push_back(&c);
}

void PhysicsSystem::RemoveCollider(Collider& c) {
    if (!c.id_) return;
    uint64_t me = Pack(c);
    // Tell the contacts it leaves now, while both sides still exist.
    std::vector<Pair> ending;
    for (const Pair& p : touching_)
        if (p.a == me || p.b == me) ending.push_back(p);
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [&](const Pair& p) { return p.a == me || p.b == me; }),
                    touching_.end());
    for (const Pair& p : ending) touchingSet_.erase(p);
    world_.RemoveCollider(c.id_);
    c.id_ = {};
    // The order of the list does not matter (poses are pushed whatever the order), so the last
    // one fills the gap: a pattern's colliders can go in one frame without shifting the rest.
    Collider* last = colliders_.back();
    colliders_[c.systemSlot_] = last;
    last->systemSlot_ = c.systemSlot_;
    colliders_.pop_back();
    for (const Pair& p : ending) {
        Collider* a = Resolve(p.a);
        Collider* b = Resolve(p.b);
        if (a && b) TellExit(*a, *b, p.trigger);
    }
}

void PhysicsSystem::PoseAll() {
    for (Rigidbody* rb : bodies_) {
        const Transform& t = rb->transform();
        // Equal versions mean the transform has not changed since it was last read or written
        // here. WriteBack stores the new version too, so a move made by physics is not pushed back
        // as a new pose.
        if (t.worldVersion() == rb->writtenVersion_) continue;
        if (Body* b = world_.GetBody(rb->id_)) {
            b->position = t.position();
            b->rotation = t.rotation();
        }
        rb->writtenVersion_ = t.worldVersion();
    }
    for (Collider* c : colliders_) {
        const Transform& t = c->transform();
        // WriteBack leaves posedVersion_ alone, so colliders carried by a moved body are posed
        // again in the next step.
        if (t.worldVersion() == c->posedVersion_) continue;
        world_.SetColliderPose(c->id_, PoseOf(t));
        c->posedVersion_ = t.worldVersion();
    }
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        const Body* b = world_.GetBody(rb->id_);
        // Kinematic bodies take their position from the transform, so nothing flows back from
        // them.
        if (!b || b->isKinematic) continue;
        Transform& t = rb->transform();
        // Skipping equal positions leaves the transform of a resting body untouched.
        if (t.position() == b->position) continue;
        t.SetPosition(b->position);
        rb->writtenVersion_ = t.worldVersion();
    }
}

void PhysicsSystem::Step(float dt) {
    PoseAll();
    world_.Step(dt);
    WriteBack();
    // Handlers may add or remove colliders; the event list is the world's, so copy it.
    std::vector<ContactEvent> events = world_.Events();
    for (const ContactEvent& e : events) Dispatch(e);
}

void PhysicsSystem::Dispatch(const ContactEvent& e) {
    Collider* a = Resolve(e.userA);
    Collider* b = Resolve(e.userB);
    if (!a || !b) return;  // a removed collider's end was told when it went
    bool trigger = IsTrigger(e.kind);
    Pair p{std::min(e.userA, e.userB), std::max(e.userA, e.userB), trigger};
    bool known = touchingSet_.count(p) > 0;
    ContactKind enter = trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
    switch (e.kind) {
        case ContactKind::CollisionEnter:
        case ContactKind::TriggerEnter:
        case ContactKind::CollisionStay:
        case ContactKind::TriggerStay: {
            bool isEnter = e.kind == enter || !known;
            if (!known) {
                touching_.push_back(p);
                touchingSet_.insert(p);
            }
            ContactKind k = isEnter ? enter : e.kind;
            TellSide(*a, *b, k);
            // The first side's handlers may have removed either collider.
            a = Resolve(e.userA);
            b = Resolve(e.userB);
            if (a && b) TellSide(*b, *a, k);
            break;
        }
        case ContactKind::CollisionExit:
        case ContactKind::TriggerExit:
            if (!known) return;
            touching_.erase(std::find(touching_.begin(), touching_.end(), p));
            touchingSet_.erase(p);
            TellExit(*a, *b, trigger);
            break;
    }
}

void PhysicsSystem::TellExit(Collider& a, Collider& b, bool trigger) {
    ContactKind k = trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
    // The first side's handlers may destroy either collider, so the references are checked again
    // before the second side is told.
    Ref<Collider> ra(a), rb(b);
    TellSide(a, b, k);
    if (ra && rb) TellSide(*rb.get(), *ra.get(), k);
}

void PhysicsSystem::TellSide(Collider& self, Collider& other, ContactKind kind) {
    // A collider on a child of its body's object is told to both objects, its own first; when they
    // are the same object it is told once.
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        targets[1] = &rb->gameObject();
    Ref<Collider> selfRef(self), otherRef(other);
    for (GameObject* go : targets) {
        if (!go || !go->activeInHierarchy() || go->isBeingRemoved()) continue;
        // Most contacts (a coin beside the track, a train's box) reach no handler at all.
        std::vector<Ref<Behaviour>> comps;
        // Collects references first, because a handler may add or remove components. Each one is
        // looked up again just before its call, along with both colliders.
        for (const auto& c : go->components())
            if (c->hasContactHandlers()) comps.emplace_back(c.get());
        for (Ref<Behaviour>& r : comps) {
            Behaviour* h = r.get();
            Collider* o = otherRef.get();
            Collider* s = selfRef.get();
            if (!h || !o || !s) continue;
            Collision col{&o->gameObject(), o, s, {}};
            Scene::Guard("contact handler", *h, [&] {
                switch (kind) {
                    case ContactKind::CollisionEnter: h->OnCollisionEnter(col); break;
                    case ContactKind::CollisionStay: h->OnCollisionStay(col); break;
                    case ContactKind::CollisionExit: h->OnCollisionExit(col); break;
                    case ContactKind::TriggerEnter: h->OnTriggerEnter(*o); break;
                    case ContactKind::TriggerStay: h->OnTriggerStay(*o); break;
                    case ContactKind::TriggerExit: h->OnTriggerExit(*o); break;
                }
            });
        }
    }
}

}  // namespace sb
