#include "scene/demo_scene.h"

#include <string>

#include "art/art.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/ui.h"
#include "scene/runner_rig.h"
#include "track/track_measures.h"

namespace sb {

namespace {

using track::kFloorTop, track::kLaneLeft, track::kLaneRight, track::kLaneX;
constexpr float kTrackLength = 120;

// Turns its object about y, for the demo's coins.
class DemoSpin : public Behaviour {
public:
    float degreesPerSecond = 180;
    // Scaled by frame time, so the speed does not depend on the frame rate: 180 degrees per second
    // is one full turn every two seconds.
    void Update() override { transform().Rotate({0, degreesPerSecond * engine().time().deltaTime(), 0}); }
};

// The name is the cache key, so make runs only on the first request. Setting m.name before Add is
// what lets the next Find succeed.
MeshId MeshNamed(Engine& e, const std::string& name, MeshData (*make)()) {
    MeshId id = e.meshes().Find(name);
    if (id != kNoMesh) return id;
    MeshData m = make();
    m.name = name;
    return e.meshes().Add(std::move(m));
}

// Same lookup for callables that carry captured values, such as a seed, which a plain function
// pointer cannot hold. The captured values count only for the first request under a name.
template <class Make>
MeshId MeshNamedWith(Engine& e, const std::string& name, Make make) {
    MeshId id = e.meshes().Find(name);
    if (id != kNoMesh) return id;
    MeshData m = make();
    m.name = name;
    return e.meshes().Add(std::move(m));
}

GameObject& Prop(Scene& s, const char* name, MeshId mesh, Vec3 at, Vec3 euler = {}) {
    GameObject& go = s.CreateObject(name);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles(euler);
    go.AddComponent<MeshRenderer>().mesh = mesh;
    return go;
}

void BuildTrack(Scene& s) {
    Engine& e = s.engine();
    MeshId floor = MeshNamedWith(e, "demo_floor", [] { return MakeFloorMesh(kTrackLength, 9.0f); });
    MeshId rail = MeshNamedWith(e, "demo_rail", [] { return MakeRailMesh(kTrackLength); });
    MeshId sleeper = MeshNamed(e, "demo_sleeper", MakeSleeperMesh);
    Prop(s, "floor", floor, {0, kFloorTop, -20});
    for (float x : kLaneX) {
        Prop(s, "rail", rail, {x, kFloorTop, -20});
        // Sleepers run from z -20 up to 100, the same 120 units as the track length, in every
        // lane.
        for (float z = -20; z < kTrackLength - 20; z += 1.2f) Prop(s, "sleeper", sleeper, {x, kFloorTop, z});
    }
    for (int i = 0; i < 10; ++i) {
        unsigned seed = unsigned(i * 7 + 3);
        // Four house and three tree meshes are shared by ten places. The seed of the first user
        // decides the shape: i = 0 makes demo_house0 with seed 3, and i = 4 reuses it, leaving its
        // own seed 31 unused.
        MeshId house = MeshNamedWith(e, "demo_house" + std::to_string(i % 4), [seed] { return MakeHouseMesh(seed); });
        MeshId tree = MeshNamedWith(e, "demo_tree" + std::to_string(i % 3), [seed] { return MakeTreeMesh(seed); });
        float z = -8 + float(i) * 11;
        // Houses alternate sides and turn opposite ways, with a tree across the track 5 further
        // on. For i = 3 the house is at x 9.5, z 25 and the tree at x -7, z 30.
        Prop(s, "house", house, {i % 2 ? 9.5f : -9.5f, kFloorTop, z}, {0, i % 2 ? -90.0f : 90.0f, 0});
        Prop(s, "tree", tree, {i % 2 ? -7.0f : 7.0f, kFloorTop, z + 5});
    }
}

void BuildObstacles(Scene& s) {
    Engine& e = s.engine();
    MeshId train = MeshNamedWith(e, "demo_train", [] { return MakeTrainCarMesh(Color::Hex(0xe0533d)); });
    MeshId barrier = MeshNamedWith(e, "demo_barrier", [] { return MakeBarrierMesh(BarrierKind::Mid); });
    MeshId coin = MeshNamed(e, "demo_coin", MakeCoinMesh);
    Prop(s, "train", train, {kLaneRight, kFloorTop, 16});
    Prop(s, "barrier", barrier, {0, kFloorTop, 12});
    for (int i = 0; i < 8; ++i) {
        GameObject& c = Prop(s, "coin", coin, {kLaneLeft, 0.5f, 5.0f + i * 2.0f});
        c.AddComponent<DemoSpin>();
    }
}

void BuildRunners(Scene& s) {
    const CharacterLook looks[] = {CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear};
    const char* names[] = {"demo_boy", "demo_girl", "demo_bear"};
    for (int i = 0; i < 3; ++i) {
        RegisterRigMeshes(s.engine(), looks[i]);
        // The characters stand at x -1.6, 0 and 1.6, turned by 180 degrees to face the camera
        // behind them. Their meshes are registered just before, as the rig is built from them.
        RigObjects rig = BuildRigObjects(s, names[i], looks[i], nullptr, {(i - 1) * 1.6f, kFloorTop, 2.0f}, {0, 180, 0});
        if (Animator* a = rig.model->GetComponent<Animator>()) a->SetBool("play", true);
    }
}

// The object must already have a widget component, so callers add the Panel, Text or other widget
// first. Equal minimum and maximum anchors pin the widget to one point of its parent, so size
// alone sets its extent.
Widget& Place(GameObject& go, Vec2 anchor, Vec2 pos, Vec2 size) {
    Widget* w = go.GetComponent<Widget>();
    w->anchorMin = w->anchorMax = anchor;
    w->anchoredPosition = pos;
    w->size = size;
    return *w;
}

void BuildPanel(Scene& s) {
    Engine& e = s.engine();
    GameObject& canvasObj = s.CreateObject("demo canvas");
    canvasObj.AddComponent<Canvas>();
    GameObject& panel = s.CreateObject("demo panel", &canvasObj.transform());
    auto& p = panel.AddComponent<Panel>();
    p.color = Color(0.08f, 0.12f, 0.22f, 0.82f);
    p.cornerRadius = 24;
    Place(panel, {0.5f, 0.24f}, {0, 0}, {480, 250});

    GameObject& title = s.CreateObject("demo title", &panel.transform());
    auto& t = title.AddComponent<Text>();
    t.text = "SWITCHBACK";
    t.fontSize = 46;
    t.color = Color::Hex(0xffd84a);
    Place(title, {0.5f, 1}, {0, -40}, {440, 60});

    GameObject& button = s.CreateObject("demo_play", &panel.transform());
    auto& b = button.AddComponent<Button>();
    b.normalTint = Color::Hex(0x35c46a);
    Place(button, {0.3f, 0.5f}, {0, 0}, {200, 70});
    GameObject& label = s.CreateObject("demo play label", &button.transform());
    auto& lt = label.AddComponent<Text>();
    lt.text = "PLAY";
    lt.fontSize = 34;
    Place(label, {0.5f, 0.5f}, {0, 0}, {200, 70});

    GameObject& slider = s.CreateObject("demo slider", &panel.transform());
    auto& sl = slider.AddComponent<Slider>();
    sl.value = 0.65f;
    sl.trackColor = Color(1, 1, 1, 0.25f);
    sl.fillColor = Color::Hex(0x4ab3ff);
    Place(slider, {0.75f, 0.5f}, {0, 0}, {180, 22});

    const char* icons[] = {"coin", "key", "hoverboard", "jetpack", "sneakers", "magnet", "double_coins", "mystery_box"};
    for (int i = 0; i < 8; ++i) {
        GameObject& icon = s.CreateObject(std::string("demo icon ") + icons[i], &panel.transform());
        auto& img = icon.AddComponent<Image>();
        img.sprite = e.sprites().Find(icons[i]);
        // Subtracting 3.5 centres the eight icons: their offsets run from -189 to 189, which keeps
        // the row inside the 480-wide panel.
        Place(icon, {0.5f, 0}, {(float(i) - 3.5f) * 54, 42}, {46, 46});
    }
}

}  // namespace

void BuildDemoScene(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 3.4f, -5.5f});
    // Aimed after the position is set, since the direction depends on where the camera stands.
    cam.transform().LookAt({0, 1.1f, 6});
    cam.AddComponent<Camera>().fieldOfView = 60;
    BuildTrack(s);
    BuildObstacles(s);
    BuildRunners(s);
    BuildPanel(s);
}

}  // namespace sb
