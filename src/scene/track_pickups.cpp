// The coin and the eight power-up templates. A power-up's model hangs under "conitem", turned so
// that spinning it about its own z turns the model like a turntable.
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "track/track_measures.h"
#include "scene/track_meshes.h"
#include "scene/track_parts.h"
#include "scene/track_templates.h"
#include "world/Chekdestroi.h"
#include "world/coin.h"
#include "world/veldIntheitem.h"

namespace sb {

namespace {

constexpr float kCoinReach = 0.45f;
constexpr float kPickupReach = 0.6f;

// Shared by pooled and hand-placed coins. The tag and the trigger sphere sit on the root, while
// the mesh sits on a child, so the visible coin can be hidden or spun without touching the
// collider.
void AddCoinBody(GameObject& root) {
    root.tag = "coin";
    auto& reach = root.AddComponent<SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(kCoinReach);
    // The body must be the first child: a pickup hides the first child.
    AddMesh(AddChild(root, "Coincon"), track_mesh::kCoin);
}

GameObject& PoolCoin(Scene& scene) {
    GameObject& root = scene.CreateObject("coin");
    AddCoinBody(root);
    root.AddComponent<Chekdestroi>();
    return root;
}

// The returned blueprint runs later, so it captures its arguments by value. For the two strings
// that copies only the pointers: the text itself must outlive the blueprint, as string literals
// do.
Blueprint PickupBlueprint(const char* tag, const char* mesh, Color halo) {
    return [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("item");
        root.tag = tag;
        auto& reach = root.AddComponent<SphereCollider>();
        reach.SetTrigger(true);
        reach.SetRadius(kPickupReach);
        auto& shadow = root.AddComponent<ShadowCaster>();
        shadow.radius = 0.5f;
        shadow.groundY = track::kFloorTop;
        // The two quarter turns cancel out, so the model stands upright at rest. The first turns
        // conitem's z axis to point up; the second, on model and halo alike, undoes the tilt this
        // would give them.
        const Quat spinAxisUp = Quat::AngleAxis(-90, Vec3::Right());
        const Quat standUp = Quat::AngleAxis(90, Vec3::Right());
        GameObject& con = AddChild(root, "conitem", {}, spinAxisUp);
        AddMesh(AddChild(con, "model", {}, standUp), mesh);
        AddMesh(AddChild(con, "halo", {}, standUp), track_mesh::kPickupHalo, halo);
        // Woken by the culling volume as it comes into range.
        root.AddComponent<veldIntheitem>().SetEnabled(false);
        return root;
    };
}

}  // namespace

GameObject& BuildStandaloneCoin(GameObject& parent, Vec3 localPosition) {
    GameObject& root = AddChild(parent, "coin", localPosition);
    AddCoinBody(root);
    auto& spin = root.AddComponent<coin>();
    // AddCoinBody must have run by now: child 0 is the mesh child it adds, and the spinner turns
    // that child rather than the root.
    spin.rotaychidcoimian = &root.transform().GetChild(0).gameObject();
    return root;
}

PickupTemplates BuildPickupTemplates(GameObject& holder) {
    PickupTemplates t{};
    t.coin = &AddTemplate(holder, "coin", [](Scene& s) -> GameObject& { return PoolCoin(s); });
    // The first string names the template, the second is the tag its copies carry, and the two
    // need not match: the sneakers are named itemgiay but tagged iteamgiay. Code that tests a tag
    // has to use the second spelling.
    t.doubleCoins = &AddTemplate(holder, "itemx2coin", PickupBlueprint("x2coin", track_mesh::kPickupDoubleCoins, Color::Hex(0xffc81e)));
    t.sneakers = &AddTemplate(holder, "itemgiay", PickupBlueprint("iteamgiay", track_mesh::kPickupSneakers, Color::Hex(0x5cc34a)));
    t.magnet = &AddTemplate(holder, "itemnamcham", PickupBlueprint("namcham", track_mesh::kPickupMagnet, Color::Hex(0xe8402a)));
    t.jetpack = &AddTemplate(holder, "itembay", PickupBlueprint("bay", track_mesh::kPickupJetpack, Color::Hex(0xff8a2a)));
    t.longJetpack = &AddTemplate(holder, "itembaycao", PickupBlueprint("baycao", track_mesh::kPickupRocket, Color::Hex(0xff6fa8)));
    t.hoverboard = &AddTemplate(holder, "itemvan", PickupBlueprint("van", track_mesh::kPickupHoverboard, Color::Hex(0x35d0e0)));
    t.mysteryBox = &AddTemplate(holder, "itemhopqua", PickupBlueprint("hopqua", track_mesh::kPickupBox, Color::Hex(0x8c5ae0)));
    t.key = &AddTemplate(holder, "itemkey", PickupBlueprint("key", track_mesh::kPickupKey, Color::Hex(0x3fa9f5)));
    return t;
}

}  // namespace sb
