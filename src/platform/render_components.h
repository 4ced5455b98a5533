#pragma once
// What the scene shows: mesh renderers, cameras and blob shadows, collected each frame
// into a RenderFrame for whichever renderer the backend has.
#include <array>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_frame.h"

namespace sb {

class Engine;
class RenderSystem;

class MeshRenderer final : public Behaviour {
public:
    MeshId mesh = kNoMesh;
    Color tint{1, 1, 1, 1};
    bool isVisible() const { return visible_; }

protected:
    void EngineActiveChanged(bool active) override;

private:
    friend class RenderSystem;
    bool visible_ = false;
    size_t slot_ = ~size_t(0);
};

// One mesh for a whole jointed figure: each vertex follows one of `bones` (objects under
// this one), so a character is a single draw however many joints it has.
class SkinnedMeshRenderer final : public Behaviour {
public:
    MeshId mesh = kNoMesh;
    Color tint{1, 1, 1, 1};
    std::vector<Ref<GameObject>> bones;  // by the vertices' bone index

protected:
    void EngineActiveChanged(bool active) override;
};

class Camera final : public Behaviour {
public:
    float fieldOfView = 75;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    std::array<float, kLayerCount> layerCullDistances{};

    // (0,0) bottom-left to (1,1) top-right of the screen; z is the distance in front.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    CameraView View() const;
    float Aspect() const;
    // Whether a sphere is inside the view and within the cull distance of `layer`.
    bool Sees(Vec3 centre, float radius, int layer) const;

protected:
    void EngineActiveChanged(bool active) override;
};

// A soft dark disc on the ground below its object.
class ShadowCaster final : public Behaviour {
public:
    float radius = 0.6f;
    float alpha = 0.45f;
    float groundY = -0.15f;
    float fadeHeight = 6;  // fully faded this far above the ground

protected:
    void EngineActiveChanged(bool active) override;
};

}  // namespace sb
