#include "platform/scene.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace sb {

namespace {
template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}
}  // namespace

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() { Clear(); }

void Scene::ReportStopped(const char* what, const Behaviour& b, const char* error, bool missing) {
    LogLine(std::string(what) + " of '" + b.gameObject().name + (missing ? "' stopped: " : "' failed: ") + error);
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    // DestroyTree finds the object's place in objects_ by this index, so it must be kept right
    // whenever entries move.
    go.sceneSlot_ = objects_.size() - 1;
    roots_.push_back(&go);
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject& Scene::Instantiate(const GameObject& templ, std::optional<Vec3> position, std::optional<Quat> rotation,
                               Transform* parent) {
    // Thrown before BeginBuild, so the build count stays balanced.
    if (!templ.blueprint) throw MissingReference("'" + templ.name + "' has no blueprint to copy");
    // Holding back Awake until EndBuild lets the handlers see the copy with its final name, parent
    // and placement.
    BeginBuild();
    GameObject& root = templ.blueprint(*this);
    root.name = templ.name + "(Clone)";
    // Lets the copy serve as a template in turn.
    root.blueprint = templ.blueprint;
    if (parent) root.transform().SetParent(parent, false);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    EndBuild();
    return root;
}

void Scene::ParentChanged(GameObject& go) {
    bool isRoot = go.transform().parent() == nullptr;
    auto it = std::find(roots_.begin(), roots_.end(), &go);
    if (isRoot && it == roots_.end()) roots_.push_back(&go);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

// The handler lists take a behaviour once, in order of attachment, whether or not it is enabled;
// the passes test that on each call.
void Scene::Attached(Behaviour& b) {
    if (b.hasUpdate_) updaters_.push_back(&b);
    if (b.hasLateUpdate_) lateUpdaters_.push_back(&b);
    if (b.hasFixedUpdate_) fixedUpdaters_.push_back(&b);
    if (b.hasVisibility_) visibility_.push_back(&b);
    b.EngineAttached();
    if (building_ > 0) {
        b.pendingBuild_ = true;
        pendingAwake_.push_back(&b);
    } else {
        RefreshBehaviour(b);
    }
}

void Scene::EndBuild() {
    // Builds nest, as when a blueprint instantiates another, and only the outermost end wakes
    // anything.
    if (--building_ > 0) return;
    // Awake (and OnEnable) run for the whole tree once it exists, in creation order.
    std::vector<Behaviour*> pending;
    // An Awake below may start a build of its own, which then fills a fresh list instead of the
    // one being walked.
    pending.swap(pendingAwake_);
    // All flags are cleared before the first Awake, so a handler that enables a later behaviour of
    // the tree takes effect at once. That behaviour's own turn then finds nothing left to do.
    for (Behaviour* b : pending) b->pendingBuild_ = false;
    for (Behaviour* b : pending)
        if (!b->removing_) RefreshBehaviour(*b);
}

void Scene::Awaken(Behaviour& b) {
    // Set before the call, so a refresh from inside Awake does not run it again and an Awake that
    // throws is not retried.
    b.awoken_ = true;
    Guard("Awake", b, [&] { b.Awake(); });
}

void Scene::RefreshBehaviour(Behaviour& b) {
    GameObject& go = *b.owner_;
    if (b.pendingBuild_) return;
    // Awake needs just an active object; a disabled behaviour gets it too, but no OnEnable.
    if (!b.awoken_ && go.activeInHierarchy() && !b.removing_) Awaken(b);
    // Worked out after Awake, which may have disabled or destroyed the behaviour.
    bool want = b.awoken_ && b.enabled_ && go.activeInHierarchy() && !b.removing_;
    if (want == b.activeAndEnabled_) return;
    // Recorded before any handler runs, so a nested refresh compares against the new state and
    // does not repeat the change.
    b.activeAndEnabled_ = want;
    b.EngineActiveChanged(want);
    if (want) {
        Guard("OnEnable", b, [&] { b.OnEnable(); });
        // Start is queued at the first enabling; later ones find started_ set.
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.push_back(&b);
        }
    } else {
        Guard("OnDisable", b, [&] { b.OnDisable(); });
    }
}

void Scene::RunStarts() {
    // Components enabled by a Start handler wait for the next frame's pass.
    std::vector<Behaviour*> queue;
    queue.swap(startQueue_);
    for (Behaviour* b : queue) {
        b->startQueued_ = false;
        if (b->removing_ || b->started_) continue;
        if (!b->activeAndEnabled_) continue;  // queued again when it is enabled
        // Set first, so a Start that throws is not repeated and the updates still follow.
        b->started_ = true;
        Guard("Start", *b, [&] { b->Start(); });
    }
}

void Scene::RunUpdates() {
    // The count is fixed up front, so behaviours attached during the pass wait for the next one.
    // Indexing stays valid when such an addition makes the vector reallocate. The other passes
    // work the same way.
    size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = updaters_[i];
        if (b->activeAndEnabled_ && b->started_) Guard("Update", *b, [&] { b->Update(); });
    }
}

void Scene::RunLateUpdates() {
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = lateUpdaters_[i];
        if (b->activeAndEnabled_ && b->started_) Guard("LateUpdate", *b, [&] { b->LateUpdate(); });
    }
}

void Scene::RunFixedUpdates() {
    size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = fixedUpdaters_[i];
        if (b->activeAndEnabled_ && b->started_) Guard("FixedUpdate", *b, [&] { b->FixedUpdate(); });
    }
}

void Scene::ForEachVisibilityListener(const std::function<void(Behaviour&)>& fn) {
    size_t n = visibility_.size();
    for (size_t i = 0; i < n; ++i)
        if (visibility_[i]->activeAndEnabled_) fn(*visibility_[i]);
}

void Scene::Destroy(GameObject& object) {
    if (object.removing_) return;
    // Marks the whole subtree but queues just its top, since DestroyTree takes the children along.
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
        g.removing_ = true;
        for (Transform* c : g.transform().children()) mark(c->gameObject());
    };
    mark(object);
    pendingRemoval_.push_back(&object);
}

// The component stays active until the flush, so it can still get updates in the meantime.
void Scene::Destroy(Behaviour& component) {
    if (component.removing_) return;
    component.removing_ = true;
    pendingComponentRemoval_.push_back(&component);
}

void Scene::ReleaseBehaviour(Behaviour& b) {
    b.removing_ = true;
    if (b.activeAndEnabled_) {
        b.activeAndEnabled_ = false;
        b.EngineActiveChanged(false);
        Guard("OnDisable", b, [&] { b.OnDisable(); });
    }
    if (b.awoken_) Guard("OnDestroy", b, [&] { b.OnDestroy(); });
    b.EngineDetached();
    // Attached put it in the lists its handlers name, and only in those.
    if (b.hasUpdate_) EraseValue(updaters_, &b);
    if (b.hasLateUpdate_) EraseValue(lateUpdaters_, &b);
    if (b.hasFixedUpdate_) EraseValue(fixedUpdaters_, &b);
    if (b.hasVisibility_) EraseValue(visibility_, &b);
    EraseValue(startQueue_, &b);
    EraseValue(pendingAwake_, &b);
}

void Scene::DestroyTree(GameObject& go) {
    // Children first, so that a parent's OnDestroy may still see its own components.
    while (!go.transform().children().empty()) DestroyTree(go.transform().children().back()->gameObject());
    for (auto it = go.components_.rbegin(); it != go.components_.rend(); ++it) ReleaseBehaviour(**it);
    go.components_.clear();
    if (go.transform().parent()) go.transform().DetachFromParent();
    else EraseValue(roots_, &go);
    // Read after the children are gone, because removing them may have moved this object. With 5
    // objects and slot 1 freed, the one from slot 4 moves there and 4 remain; go is destroyed by
    // the pop.
    size_t slot = go.sceneSlot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->sceneSlot_ = slot;
    objects_.pop_back();
}

void Scene::FlushRemovals() {
    // OnDisable and OnDestroy may call Destroy again, so this repeats until both queues are empty.
    while (!pendingComponentRemoval_.empty() || !pendingRemoval_.empty()) {
        std::vector<Behaviour*> comps;
        comps.swap(pendingComponentRemoval_);
        for (Behaviour* b : comps) {
            GameObject& go = *b->owner_;
            if (go.removing_) continue;  // goes with its object below
            ReleaseBehaviour(*b);
            auto& list = go.components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == b; }), list.end());
        }
        std::vector<GameObject*> objs;
        objs.swap(pendingRemoval_);
        // An object may be queued together with one of its ancestors; remove each once.
        std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
        for (auto& r : refs)
            if (GameObject* g = r.get()) DestroyTree(*g);
    }
}

void Scene::Clear() {
    clearing_ = true;
    for (GameObject* r : std::vector<GameObject*>(roots_)) Destroy(*r);
    // Runs the closing handlers while the trees are still linked, before the containers are
    // emptied.
    FlushRemovals();
    objects_.clear();
    roots_.clear();
    pendingAwake_.clear();
    startQueue_.clear();
    clearing_ = false;
}

// Returns the first match in storage order, which removals change, so do not count on which of
// several equal names is found.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindAny(std::string_view name) const {
    // Objects already marked by Destroy are passed over, though they exist until the flush.
    for (const auto& o : objects_)
        if (!o->removing_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace sb
