#pragma once
// Collects the scene's renderers, cameras and shadows into a RenderFrame, and tells visibility.
#include <vector>

#include "platform/math.h"
#include "platform/render_frame.h"

namespace sb {

class Engine;
class Transform;
class MeshRenderer;
class SkinnedMeshRenderer;
class Camera;
class ShadowCaster;
class GameObject;

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine) : engine_(engine) {}

    Environment& environment() { return environment_; }
    // The active camera tagged "MainCamera", else the first active camera, else null.
    Camera* mainCamera() const;

    void BuildFrame(RenderFrame& frame) const;
    // A bone's pose relative to `root`, composed from the local poses between them;
    // identity when `bone` is not below `root`.
    static Mat4 RelativeMatrix(const Transform& root, const Transform& bone);
    // Tells listeners on objects whose renderer came into or left the main camera's view.
    void UpdateVisibility();
    size_t activeRendererCount() const { return renderers_.size(); }
    // Whether any shown mesh of `root` or below it is inside the main camera's view
    // volume, by the rules every port's renderer culls with.
    bool ShowsObject(const GameObject& root) const;

private:
    friend class MeshRenderer;
    friend class SkinnedMeshRenderer;
    friend class Camera;
    friend class ShadowCaster;
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    bool InView(const MeshRenderer& r, const Camera& cam) const;

    Engine& engine_;
    Environment environment_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<SkinnedMeshRenderer*> skinned_;
    std::vector<Camera*> cameras_;  // active ones, in the order they became active
    std::vector<ShadowCaster*> shadowCasters_;
};

}  // namespace sb
