#include "platform/render_components.h"

#include <algorithm>
#include <cmath>

#include "platform/detail/render_system.h"
#include "platform/detail/ui_system.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/view_volume.h"

namespace sb {

void MeshRenderer::EngineActiveChanged(bool active) {
    RenderSystem& rs = engine().rendering();
    if (active) rs.Add(*this);
    else rs.Remove(*this);
}

void SkinnedMeshRenderer::EngineActiveChanged(bool active) {
    auto& list = engine().rendering().skinned_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (active) list.push_back(this);
}

// Climbs from the bone to the root, putting each parent's matrix on the left: for root, hip, knee
// the result is TRS(hip) * TRS(knee). The root's own transform is left out because DrawItem::world
// already carries it.
Mat4 RenderSystem::RelativeMatrix(const Transform& root, const Transform& bone) {
    Mat4 m;
    for (const Transform* t = &bone; t != &root; t = t->parent()) {
        // The climb passed the top of the hierarchy, so the bone is not under this root and the
        // partial product is dropped.
        if (!t) return Mat4::Identity();
        m = Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    }
    return m;
}

void RenderSystem::Add(MeshRenderer& r) {
    if (r.slot_ != ~size_t(0)) return;
    r.slot_ = renderers_.size();
    renderers_.push_back(&r);
}

// Constant-time removal: the last renderer moves into the freed slot, so removing slot 1 of 4 puts
// the renderer from slot 3 there. The list therefore keeps no order.
void RenderSystem::Remove(MeshRenderer& r) {
    if (r.slot_ == ~size_t(0)) return;
    size_t s = r.slot_;
    renderers_[s] = renderers_.back();
    renderers_[s]->slot_ = s;
    renderers_.pop_back();
    // Has to come after the move: when r is itself the last entry, the step above has just written
    // its old slot back.
    r.slot_ = ~size_t(0);
}

float Camera::Aspect() const {
    const ScreenSize& s = engine().screen();
    return s.height > 0 ? float(s.width) / float(s.height) : 1.0f;
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.layerCullDistances = layerCullDistances;
    return v;
}

// The conjugate undoes a unit rotation, giving camera space. In perspective the half height at
// depth z is z * t, so local.y = z * t lands on 0.5 + 0.5 = 1, the top edge. Behind the camera z
// is negative and x and y come out mirrored, so check z before using them.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = transform().rotation().Conjugate() * (world - transform().position());
    float aspect = Aspect();
    if (orthographic) {
        return {0.5f + local.x / (2 * orthographicSize * aspect), 0.5f + local.y / (2 * orthographicSize), local.z};
    }
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    float z = local.z != 0 ? local.z : 1e-6f;
    return {0.5f + local.x / (z * t * aspect) * 0.5f, 0.5f + local.y / (z * t) * 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    const ScreenSize& s = engine().screen();
    return {v.x * float(s.width), v.y * float(s.height), v.z};
}

bool Camera::Sees(Vec3 centre, float radius, int layer) const {
    Vec3 local = transform().rotation().Conjugate() * (centre - transform().position());
    float farZ = farClipPlane;
    // A layer distance can shorten the view but not extend it past the far plane. It is compared
    // with depth along the view axis, not with the straight distance to the eye.
    if (layer >= 0 && layer < kLayerCount && layerCullDistances[size_t(layer)] > 0)
        farZ = std::min(farZ, layerCullDistances[size_t(layer)]);
    if (local.z + radius < nearClipPlane || local.z - radius > farZ) return false;
    float aspect = Aspect();
    if (orthographic) {
        return std::fabs(local.x) <= orthographicSize * aspect + radius && std::fabs(local.y) <= orthographicSize + radius;
    }
    float ty = std::tan(fieldOfView * kDegToRad * 0.5f);
    float tx = ty * aspect;
    // Distance from the side planes, each through the eye.
    auto outside = [&](float coord, float t) {
        // Scales the sideways excess to a true distance from the slanted plane. With a 90 degree
        // view t is 1 and n about 0.707: at depth 10 and offset 12 the centre is 1.41 outside, so
        // a radius of 1 is out of view and 2 is in.
        float n = 1.0f / std::sqrt(1 + t * t);
        return (std::fabs(coord) - t * local.z) * n > radius;
    };
    return !outside(local.x, tx) && !outside(local.y, ty);
}

void Camera::EngineActiveChanged(bool active) {
    auto& list = engine().rendering().cameras_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (active) list.push_back(this);
}

void ShadowCaster::EngineActiveChanged(bool active) {
    auto& list = engine().rendering().shadowCasters_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (active) list.push_back(this);
}

// Without a tagged camera the one active longest wins, since activation appends to the list.
Camera* RenderSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().tag == "MainCamera") return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

bool RenderSystem::InView(const MeshRenderer& r, const Camera& cam) const {
    if (r.mesh == kNoMesh || r.mesh >= engine_.meshes().Count()) return false;
    const MeshData& m = engine_.meshes().Get(r.mesh);
    const Transform& t = r.transform();
    Vec3 s = t.lossyScale();
    // The largest axis scale keeps the sphere around the whole box, and fabs allows for mirrored
    // objects. A 2 x 2 x 1 box has a half diagonal of 1.5; scaled by (1, -2, 1) its radius is 3.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vec3 centre = t.TransformPoint((m.boundsMin + m.boundsMax) * 0.5f);
    float radius = (m.boundsMax - m.boundsMin).Length() * 0.5f * scale;
    return cam.Sees(centre, radius, r.gameObject().layer);
}

bool RenderSystem::ShowsObject(const GameObject& root) const {
    Camera* cam = mainCamera();
    if (!cam || !root.activeInHierarchy()) return false;
    const CullVolume volume = MakeCullVolume(cam->View(), cam->Aspect());
    auto shows = [&](MeshId mesh, const Behaviour& r, Color tint) {
        if (!r.isActiveAndEnabled() || mesh >= engine_.meshes().Count()) return false;
        DrawItem item;
        item.world = r.transform().LocalToWorld();
        item.tint = tint;
        item.layer = r.gameObject().layer;
        return IsItemVisible(volume, item, engine_.meshes().Get(mesh));
    };
    GameObject& top = const_cast<GameObject&>(root);
    for (MeshRenderer* r : top.GetComponentsInChildren<MeshRenderer>())
        if (shows(r->mesh, *r, r->tint)) return true;
    for (SkinnedMeshRenderer* r : top.GetComponentsInChildren<SkinnedMeshRenderer>())
        if (shows(r->mesh, *r, r->tint)) return true;
    return false;
}

void RenderSystem::UpdateVisibility() {
    if (!engine_.scene().hasVisibilityListeners()) return;
    Camera* cam = mainCamera();
    engine_.scene().ForEachVisibilityListener([&](Behaviour& b) {
        MeshRenderer* r = b.gameObject().GetComponent<MeshRenderer>();
        if (!r) return;
        bool now = cam && r->isActiveAndEnabled() && InView(*r, *cam);
        // An object with several listeners is visited once for each. The first visit flips the
        // flag and notifies all its components, and later visits stop here.
        if (now == r->visible_) return;
        r->visible_ = now;
        for (const auto& c : b.gameObject().components()) {
            if (!c->isActiveAndEnabled() || !c->hasVisibilityHandlers()) continue;
            Behaviour& l = *c;
            Scene::Guard(now ? "OnBecameVisible" : "OnBecameInvisible", l, [&] {
                if (now) l.OnBecameVisible();
                else l.OnBecameInvisible();
            });
        }
    });
}

void RenderSystem::BuildFrame(RenderFrame& frame) const {
    frame.items.clear();
    frame.shadows.clear();
    frame.ui.clear();
    frame.environment = environment_;
    Camera* cam = mainCamera();
    // With no active camera the frame keeps the view it already had.
    if (cam) frame.camera = cam->View();
    frame.items.reserve(renderers_.size());
    for (const MeshRenderer* r : renderers_) {
        if (r->mesh == kNoMesh) continue;
        DrawItem item;
        item.mesh = r->mesh;
        item.world = r->transform().LocalToWorld();
        item.tint = r->tint;
        item.layer = r->gameObject().layer;
        frame.items.push_back(item);
    }
    frame.bones.clear();
    for (const SkinnedMeshRenderer* r : skinned_) {
        if (r->mesh == kNoMesh || r->bones.empty() || r->bones.size() > size_t(kMaxSkinBones)) continue;
        DrawItem item;
        item.mesh = r->mesh;
        item.world = r->transform().LocalToWorld();
        item.tint = r->tint;
        item.layer = r->gameObject().layer;
        // Palettes lie end to end in frame.bones: after a figure with 10 bones, the next one
        // starts at 10.
        item.firstBone = uint32_t(frame.bones.size());
        item.boneCount = uint32_t(r->bones.size());
        // A removed or unassigned bone still takes its place, so later bone indices stay right;
        // its vertices just follow the figure.
        for (const Ref<GameObject>& b : r->bones)
            frame.bones.push_back(b ? RelativeMatrix(r->transform(), b.get()->transform()) : Mat4::Identity());
        frame.items.push_back(item);
    }
    for (const ShadowCaster* s : shadowCasters_) {
        Vec3 p = s->transform().position();
        float h = std::max(0.0f, p.y - s->groundY);
        // With groundY -0.15 and fadeHeight 6, an object at y 2.85 is 3 up, so fade is 0.5: the
        // disc has 0.85 of its radius and half its alpha. The 0.01 floor avoids dividing by zero.
        float fade = 1.0f - std::min(1.0f, h / std::max(0.01f, s->fadeHeight));
        if (fade <= 0) continue;
        frame.shadows.push_back({{p.x, s->groundY, p.z}, s->radius * (0.7f + 0.3f * fade), s->alpha * fade});
    }
    engine_.ui().BuildCommands(frame.ui);
}

}  // namespace sb
