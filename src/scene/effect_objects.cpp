// The blob shadow under the runner, and a paint corner beside the first chunk's right track,
// seen at the start of every run: a little graffiti cart rolls to and fro past two spray
// cans, which puff colour at it whenever it is in front of them.
#include "scene/effect_objects.h"

#include <algorithm>
#include <memory>

#include "art/meshes.h"
#include "chase/Camerafolow.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "track/track_measures.h"
#include "scene/track_parts.h"
#include "sound_fx/paintcans.h"
#include "sound_fx/veldshader.h"

namespace sb {

namespace {

constexpr const char* kSprayCansMesh = "fx_spray_cans";
constexpr const char* kSprayMistMesh = "fx_spray_mist";
constexpr const char* kPaintCartMesh = "fx_paint_cart";

constexpr float kShadowRadius = 0.62f;
constexpr float kShadowAlpha = 0.5f;
constexpr float kRunnerFeetBelowOrigin = 0.965f;
constexpr float kShadowFadeHeight = 7;  // feet this far above the shadow: gone
// Drawn this far above its place, so sleepers and gravel never cover it.
constexpr float kShadowDrawLift = 0.14f;

// The paint corner, in the chunk's own frame: on the gravel just outside the right track,
// where the camera sees it from the near lanes.
constexpr const char* kPaintChunk = "Map1";
constexpr float kPavementTop = track::kFloorTop + 0.05f;
constexpr Vec3 kCansAt{4.75f, kPavementTop, 30};
constexpr float kCartX = 4.25f;
constexpr float kCartFromZ = 23, kCartToZ = 37;
constexpr float kCartLegSeconds = 3.2f;

MeshData MakeSprayCansMesh() {
    MeshBuilder b;
    const Color colours[] = {Color::Hex(0xe8402a), Color::Hex(0x35a0e0)};
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{0, 0, (i ? 0.35f : -0.35f)};
        b.AddCylinder(at + Vec3{0, 0.32f, 0}, 0.16f, 0.64f, colours[i], {}, 10);
        b.AddCone(at + Vec3{0, 0.7f, 0}, 0.16f, 0.07f, 0.12f, Color::Hex(0xd9d9d9), {}, 10);
        b.AddBox(at + Vec3{-0.06f, 0.8f, 0}, {0.12f, 0.07f, 0.07f}, Color::Hex(0x222222));
        b.AddBox(at + Vec3{-0.165f, 0.36f, 0}, {0.01f, 0.22f, 0.2f}, Color::Hex(0xffffff));
    }
    return b.Take();
}

MeshData MakeSprayMistMesh() {
    // Puffs fanning out toward -x from the nozzles.
    MeshBuilder b;
    const Color colours[] = {Color::Hex(0xff5ab4), Color::Hex(0x5ad2ff), Color::Hex(0xffe04a)};
    for (int i = 0; i < 9; ++i) {
        const float t = float(i % 3) / 2;
        const float side = float(i / 3) - 1;
        b.AddSphere({-0.3f - 0.45f * t, 0.8f + 0.12f * side, 0.3f * side + 0.15f * t}, 0.12f + 0.1f * t, colours[i % 3], 0);
    }
    return b.Take();
}

MeshData MakePaintCartMesh() {
    // A small cart carrying a board sprayed in stripes.
    MeshBuilder b;
    b.AddBox({0, 0.3f, 0}, {0.7f, 0.12f, 1.2f}, Color::Hex(0x6b4a2b));
    for (float z : {-0.4f, 0.4f})
        for (float x : {-0.36f, 0.36f})
            b.AddCylinder({x, 0.14f, z}, 0.13f, 0.06f, Color::Hex(0x333333), Quat::AngleAxis(90, Vec3::Forward()), 8);
    b.AddBox({0.05f, 0.95f, 0}, {0.08f, 1.2f, 1.1f}, Color::Hex(0xf4efe4));
    const Color stripes[] = {Color::Hex(0xff5ab4), Color::Hex(0x5ad2ff), Color::Hex(0xffe04a), Color::Hex(0x5cc34a)};
    for (int i = 0; i < 4; ++i)
        b.AddBox({0.0f, 0.55f + 0.25f * float(i), 0.1f * float(i % 2)}, {0.1f, 0.12f, 0.8f - 0.1f * float(i)}, stripes[i]);
    return b.Take();
}

// The shadow lies where its object is; it shrinks and fades as the runner rises above it.
class BlobShadowLook : public Behaviour {
public:
    Ref<GameObject> runner;
    void LateUpdate() override {
        ShadowCaster* caster = gameObject().GetComponent<ShadowCaster>();
        if (!caster) return;
        const float ground = transform().position().y;
        caster->groundY = ground + kShadowDrawLift;
        if (!runner) return;
        const float lift = std::max(0.0f, runner->transform().position().y - kRunnerFeetBelowOrigin - ground);
        const float fade = 1 - std::min(1.0f, lift / kShadowFadeHeight);
        caster->alpha = kShadowAlpha * fade;
        caster->radius = kShadowRadius * (0.6f + 0.4f * fade);
    }
};

void BuildShadow(Scene& scene, GameObject* runner) {
    GameObject& shadow = scene.CreateObject("shadow");
    const Vec3 at = runner ? runner->transform().position() : Vec3{};
    shadow.transform().SetPosition({at.x, veldshader::kGroundY, at.z});
    shadow.AddComponent<veldshader>().playertaget = runner;
    ShadowCaster& caster = shadow.AddComponent<ShadowCaster>();
    caster.radius = kShadowRadius;
    caster.alpha = kShadowAlpha;
    caster.groundY = veldshader::kGroundY;
    shadow.AddComponent<BlobShadowLook>().runner = runner;
}

std::shared_ptr<AnimatorController> CartController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip roll;
    roll.name = "roll";
    const Vec3 from{kCartX, kPavementTop, kCartFromZ}, to{kCartX, kPavementTop, kCartToZ};
    roll.Position("", {{0, from}, {kCartLegSeconds, to}, {2 * kCartLegSeconds, from}});
    c->AddState("roll", roll).loop = true;
    return c;
}

void BuildPaintCorner(GameObject& chunk) {
    GameObject& cans = AddChild(chunk, "paintcans", kCansAt);
    AddMesh(cans, kSprayCansMesh);
    BoxCollider& reach = cans.AddComponent<BoxCollider>();
    reach.SetTrigger(true);
    reach.SetCenter({kCartX - kCansAt.x, 0.9f, 0});
    reach.SetSize({0.9f, 1.8f, 1.4f});
    // The spray comes and goes anyway, so drawing it only near by costs nothing to the eye.
    GameObject& mist = AddChild(cans, "PHUN");
    mist.layer = Camerafolow::kNearLayer;
    AddMesh(mist, kSprayMistMesh, {1, 1, 1, 0.7f});
    mist.SetActive(false);
    cans.AddComponent<paintcans>().PHUN = &mist;

    GameObject& cart = AddChild(chunk, "pain", {kCartX, kPavementTop, kCartFromZ});
    AddMesh(cart, kPaintCartMesh);
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    // Only a trigger: a runner brushing the wall beside it must not be pushed.
    BoxCollider& body = cart.AddComponent<BoxCollider>();
    body.SetTrigger(true);
    body.SetCenter({0, 0.7f, 0});
    body.SetSize({0.7f, 1.2f, 1.2f});
    cart.AddComponent<Animator>().SetController(CartController());
}

}  // namespace

void RegisterEffectAssets(Engine& engine) {
    engine.meshes().AddOnce(kSprayCansMesh, MakeSprayCansMesh());
    engine.meshes().AddOnce(kSprayMistMesh, MakeSprayMistMesh());
    engine.meshes().AddOnce(kPaintCartMesh, MakePaintCartMesh());
}

void BuildEffectObjects(Scene& scene) {
    BuildShadow(scene, scene.FindWithTag("Player"));
    if (GameObject* chunk = scene.FindAny(kPaintChunk)) BuildPaintCorner(*chunk);
}

}  // namespace sb
