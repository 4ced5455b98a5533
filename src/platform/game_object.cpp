/*
 * Keeps each object's effective active state in step with its own flag and its parent's, and tells
 * the scene about new components and changed parents. SetActive and OnParentChanged both look up
 * the parent's state, taking a root's as active, and pass it to RefreshActive, which carries the
 * result down the subtree.
 */
#include "platform/game_object.h"

#include "platform/scene.h"

namespace sb {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through activeInHierarchy_, so an unchanged result
    // ends the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++deactivations_;
    // Components may be added by the handlers called here; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) scene_->RefreshBehaviour(*components_[i]);
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().RefreshActive(now);
}

void GameObject::OnParentChanged() {
    scene_->ParentChanged(*this);
    Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::AttachComponent(std::unique_ptr<Behaviour> c) {
    // Owner and storage are set before the scene is told, so code run from Attached can already
    // find the component.
    c->owner_ = this;
    Behaviour& b = *c;
    components_.push_back(std::move(c));
    scene_->Attached(b);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindDeep(std::string_view n) const {
    Transform* t = transform_.FindDeep(n);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace sb
