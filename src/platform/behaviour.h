#pragma once
// The base of every component. The engine calls the handlers below; a component
// overrides the ones it needs. Handlers are called only while the component is enabled
// and its object is active in the hierarchy (contacts and removal excepted, as noted).
//
// A component's life:
//   Awake      once, the first time its object is active in the hierarchy: at once when
//              added to an active object; for a tree being built (a scene load, Instantiate)
//              when the whole tree exists, component by component in the order they were
//              added, each Awake followed straight by that component's OnEnable.
//   OnEnable   after Awake, and each time it becomes enabled and active again; OnDisable
//              each time it stops being so (disabled, its object or an ancestor deactivated).
//   Start      once, before its first Update, in the Start pass of the first frame in which
//              it is enabled and active: added during the updates, it starts next frame.
//              FixedUpdate, Update and LateUpdate run only after Start, in the order the
//              components were added.
//   removal    Destroy takes effect at the frame's end: removed components first, then
//              removed objects, children before their parent (the last child first), each
//              object's components last added first, each told OnDisable (if it was enabled)
//              then OnDestroy (if it ever woke). A scene load removes every object this way.
//   routines   StartRoutine runs the body at once up to its first wait. A routine ends when
//              its body returns or throws (logged), when its component is removed, when its
//              object is deactivated (even if active again before its next wait ends), or on
//              a scene load; disabling the component alone does not end it.
#include <cstdint>
#include <type_traits>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace sb {

class GameObject;
class Transform;
class Engine;
class Collider;
class Rigidbody;

// What a collision handler is told about the other side.
struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;
    Vec3 normal;                       // pointing away from the other collider
};

namespace detail {
// One address per component class: its identity, compared as a pointer. Writable, so no
// linker folds two classes' tags into one.
template <class T>
inline char componentTypeTag = 0;
}  // namespace detail

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }
    bool isBeingRemoved() const { return removing_; }

    // Starts a routine owned by this component: its body runs at once up to the first
    // wait. It ends when this component's object is removed or deactivated.
    RoutineHandle StartRoutine(Routine routine);

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, told with the other side.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Application and rendering.
    virtual void OnApplicationPause(bool) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnAnimatorIK(int) {}

    template <class T>
    void DetectHandlers() {
        componentType_ = &detail::componentTypeTag<T>;
        // A handler counts as present when T (or a base below Behaviour) declares it.
        hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        hasVisibility_ = !std::is_same_v<decltype(&T::OnBecameVisible), void (Behaviour::*)()> ||
                         !std::is_same_v<decltype(&T::OnBecameInvisible), void (Behaviour::*)()>;
        using Hit = void (Behaviour::*)(const Collision&);
        using Touch = void (Behaviour::*)(Collider&);
        hasContacts_ = !std::is_same_v<decltype(&T::OnCollisionEnter), Hit> ||
                       !std::is_same_v<decltype(&T::OnCollisionStay), Hit> ||
                       !std::is_same_v<decltype(&T::OnCollisionExit), Hit> ||
                       !std::is_same_v<decltype(&T::OnTriggerEnter), Touch> ||
                       !std::is_same_v<decltype(&T::OnTriggerStay), Touch> ||
                       !std::is_same_v<decltype(&T::OnTriggerExit), Touch>;
    }
    bool hasVisibilityHandlers() const { return hasVisibility_; }
    // False when every contact handler is the empty one: contacts need not be told to it.
    bool hasContactHandlers() const { return hasContacts_; }
    // The class AddComponent made (null for none): an exact type test without typeid's compare.
    const void* componentType() const { return componentType_; }
    // A UI widget: found by the layout walks that ask every component of an object.
    bool isWidget() const { return widget_; }

protected:
    // For the engine's own components (colliders, renderers, cameras …): joining and
    // leaving their subsystem. Game components leave these alone.
    virtual void EngineAttached() {}
    virtual void EngineActiveChanged(bool /*activeAndEnabled*/) {}
    virtual void EngineDetached() {}
    void MarkWidget() { widget_ = true; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingBuild_ = false;
    bool removing_ = false;
    bool hasUpdate_ = false, hasLateUpdate_ = false, hasFixedUpdate_ = false, hasVisibility_ = false;
    bool hasContacts_ = true;  // until DetectHandlers knows better
    bool widget_ = false;
    const void* componentType_ = nullptr;
};

}  // namespace sb
