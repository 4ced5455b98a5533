#pragma once
// The objects of the loaded scene and their components' lifecycle: creation and
// activation, the per-frame handler lists, removal at the end of the frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

namespace sb {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of `templ` from its blueprint, named "<template name>(Clone)".
    GameObject& Instantiate(const GameObject& templ, std::optional<Vec3> position = {},
                            std::optional<Quat> rotation = {}, Transform* parent = nullptr);
    // Removal takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Behaviour& component);

    // Active objects only, as a player would find them.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Any object, active or not.
    GameObject* FindAny(std::string_view name) const;
    template <class T>
    T* FindComponent() const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // While building, Awake and OnEnable wait until the whole tree exists.
    void BeginBuild() { ++building_; }
    void EndBuild();

    // Handler lists, walked by the engine's frame.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void ForEachVisibilityListener(const std::function<void(Behaviour&)>& fn);
    bool hasVisibilityListeners() const { return !visibility_.empty(); }
    void FlushRemovals();
    void Clear();

    // Calls `fn`, reporting a missing reference or other error as one log line. A template,
    // so the per-frame handler calls cost no std::function each.
    template <class Fn>
    static void Guard(const char* what, Behaviour& b, Fn&& fn) {
        try {
            fn();
        } catch (const MissingReference& e) {
            ReportStopped(what, b, e.what(), true);
        } catch (const std::exception& e) {
            ReportStopped(what, b, e.what(), false);
        }
    }
    static void ReportStopped(const char* what, const Behaviour& b, const char* error, bool missing);

private:
    friend class GameObject;
    friend class Behaviour;
    void Attached(Behaviour& b);
    void RefreshBehaviour(Behaviour& b);
    void Awaken(Behaviour& b);
    void DestroyTree(GameObject& go);
    void ReleaseBehaviour(Behaviour& b);
    void ParentChanged(GameObject& go);

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> updaters_, lateUpdaters_, fixedUpdaters_, visibility_, startQueue_;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<GameObject*> pendingRemoval_;
    std::vector<Behaviour*> pendingComponentRemoval_;
    int building_ = 0;
    bool clearing_ = false;
    friend class Engine;
};

template <class T>
T* Scene::FindComponent() const {
    for (const auto& o : objects_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace sb
