#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and components.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ref.h"
#include "platform/transform.h"

namespace sb {

class Behaviour;
class Scene;
class Engine;
class GameObject;

// Builds a fresh copy of a template's object tree in `scene` and returns its root.
using Blueprint = std::function<GameObject&(Scene&)>;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Set on template objects: what Instantiate builds.
    Blueprint blueprint;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Counts the times this object went from active to inactive; routines started while
    // it was active end when it changes.
    uint32_t deactivations() const { return deactivations_; }
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isBeingRemoved() const { return removing_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    // Child lookups by name (see Transform::Find for paths).
    GameObject* FindChild(std::string_view path) const;
    GameObject* FindDeep(std::string_view name) const;

private:
    friend class Scene;
    friend class Transform;
    void AttachComponent(std::unique_ptr<Behaviour> c);
    void OnParentChanged();
    void RefreshActive(bool parentActive);

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removing_ = false;
    uint32_t deactivations_ = 0;
    size_t sceneSlot_ = 0;
};

}  // namespace sb

#include "platform/behaviour.h"

namespace sb {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->template DetectHandlers<T>();
    AttachComponent(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from a final class, so only its exact type matches; comparing
            // types is far cheaper than a cast that searches the hierarchy.
            Behaviour* b = c.get();
            const bool same = b->componentType() ? b->componentType() == &detail::componentTypeTag<T> : typeid(*b) == typeid(T);
            if (same && !b->isBeingRemoved()) return static_cast<T*>(b);
        } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isBeingRemoved()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy_) return;
        for (const auto& c : g.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : g.transform_.children()) walk(ch->gameObject());
    };
    walk(*this);
    return out;
}

// Shows or hides an object the scene may not have (an optional prop, a removed one).
inline void SetActiveIfPresent(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace sb
