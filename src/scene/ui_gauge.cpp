// The speed boost gauge on the HUD (a round button whose ring fills with coins, a needle
// riding the ring, the percentage), the coin icons flying to it from the runner's place on
// screen, and what a burst shows in the world: the glowing ball and the blast zone ahead.
#include <cmath>
#include <string>

#include "art/meshes.h"
#include "economy/Slideraxspeed.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"
#include "sound_fx/BollEffcts.h"
#include "scene/culling_objects.h"
#include "scene/runner_parts.h"

namespace sb {

namespace {

using namespace ui;

constexpr float kGaugeSize = 132;
constexpr float kRingSize = 120, kCoreSize = 88;
constexpr float kNeedleRadius = 52;
constexpr float kIconSize = 30;
constexpr const char* kBallMesh = "fx_boost_ball";
constexpr Vec3 kBallAt{0, 0.15f, 0};
// The blast zone: wide enough for the three lanes, from just ahead of the runner.
constexpr Vec3 kEmitterAt{0, 1, 0};

Vec2 Centre(const UiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Keeps the object's transform on its widget's place on the canvas, so the coin icons can
// fly to it in the same pixels.
class CanvasPoint : public Behaviour {
public:
    void Update() override {
        if (Widget* w = widget()) {
            const Vec2 c = Centre(w->CanvasRect());
            transform().SetPosition({c.x, c.y, 0});
        }
    }

private:
    Widget* widget() {
        if (!w_) {
            for (const auto& c : gameObject().components())
                if (c->isWidget()) w_ = static_cast<Widget*>(c.get());
        }
        return w_.get();
    }
    Ref<Widget> w_;
};

// The needle rides the ring at the angle its z turn says (the interface draws no turned
// images), and stands where the icons aim.
class NeedleOnRing : public Behaviour {
public:
    void Update() override {
        Image* img = gameObject().GetComponent<Image>();
        if (!img) return;
        const float a = (90 + transform().localEulerAngles().z) * float(M_PI) / 180;
        img->anchoredPosition = {kNeedleRadius * std::cos(a), kNeedleRadius * std::sin(a)};
        const Vec2 c = Centre(img->CanvasRect());
        transform().SetPosition({c.x, c.y, 0});
    }
};

// A coin icon: drawn where its flight has taken its transform.
class IconOnCanvas : public Behaviour {
public:
    void Update() override {
        Image* img = gameObject().GetComponent<Image>();
        Transform* parent = transform().parent();
        if (!img || !parent) return;
        const Vec3 d = transform().position() - parent->position();
        img->anchoredPosition = {d.x, d.y};
    }
};

// The gauge's face follows its animator's "value": full breathes gold and asks for a tap,
// the burst burns orange.
class GaugeLook : public Behaviour {
public:
    Ref<Image> ring, core;
    Ref<Text> hint;
    void Update() override {
        Animator* a = gameObject().GetComponent<Animator>();
        // Full shows only once the controller is on; the burst and the empty gauge always.
        const int raw = a ? a->GetInteger("value") : 0;
        const int v = raw == 1 && !(a && a->enabled()) ? 0 : raw;
        t_ += engine().time().unscaledDeltaTime;
        const float beat = 0.5f + 0.5f * std::sin(t_ * 7);
        if (ring) ring->color = v == 1 ? Color(1, 0.78f + 0.2f * beat, 0.12f, 1) : v == 2 ? kOrange : kCyan;
        if (core) core->color = v == 2 ? Color(0.45f + 0.2f * beat, 0.16f, 0.05f, 1) : kInk;
        if (hint) hint->gameObject().SetActive(v == 1 && !Slideraxspeed::IntheuseingItem);
        if (hint) hint->color = Color(1, 1, 1, 0.6f + 0.4f * beat);
    }

private:
    float t_ = 0;
};

MeshData BallMesh() {
    MeshBuilder b;
    // A bright core inside a wide shell; the ball's scale grows to 9.
    b.AddSphere({0, 0, 0}, 0.2f, Color::Hex(0x5ae8ff), 2);
    b.AddSphere({0, 0, 0}, 0.12f, Color::Hex(0xe8ffff), 2);
    return b.Take();
}

GameObject& CoinIconTemplate(Scene& s, Transform& parent, Engine& engine) {
    GameObject& t = s.CreateObject("makeintance", &parent);
    t.AddComponent<Panel>().color = {0, 0, 0, 0};
    t.GetComponent<Panel>()->size = {0, 0};
    t.AddComponent<CanvasPoint>();
    const SpriteId coin = engine.sprites().Find("coin");
    t.blueprint = [coin](Scene& scene) -> GameObject& {
        GameObject& icon = scene.CreateObject("makeintance(Clone)");
        Image& img = icon.AddComponent<Image>();
        img.sprite = coin;
        img.size = {kIconSize, kIconSize};
        img.SetEnabled(false);
        icon.AddComponent<IconOnCanvas>();
        return icon;
    };
    return t;
}

void BuildWorldPieces(Scene& s, Slideraxspeed& gauge) {
    Engine& engine = s.engine();
    GameObject* runner = s.FindWithTag("Player");
    if (engine.meshes().Find(kBallMesh) == kNoMesh) {
        MeshData mesh = BallMesh();
        mesh.name = kBallMesh;
        engine.meshes().Add(std::move(mesh));
    }

    GameObject& ball = s.CreateObject("effctpaler", runner ? &runner->transform() : nullptr);
    ball.transform().SetLocalPosition(kBallAt);
    ball.transform().SetLocalScale({0, 0, 0});
    MeshRenderer& look = ball.AddComponent<MeshRenderer>();
    look.mesh = engine.meshes().Find(kBallMesh);
    look.tint = {1, 1, 1, 0.42f};
    AudioSource& hum = ball.AddComponent<AudioSource>();
    hum.clip = engine.FindClip("maxspeed");
    ball.AddComponent<BollEffcts>();
    ball.SetActive(false);
    gauge.effctpaler = &ball;

    // The one blast zone rides with the runner, built with the culling volumes.
    gauge._showmaxspeed = &BlastZone(s);

    GameObject& emitter = s.CreateObject("coinemitter");
    emitter.SetActive(false);
    const AudioClip* clip = engine.FindClip("coin");
    emitter.blueprint = [clip](Scene& scene) -> GameObject& {
        GameObject& e = scene.CreateObject("coinemitter(Clone)");
        e.transform().SetLocalPosition(kEmitterAt);
        AudioSource& sound = e.AddComponent<AudioSource>();
        sound.clip = clip;
        sound.SetVolume(SlotVolumeOf("coin"));
        e.SetActive(false);
        return e;
    };
    gauge.coin = &emitter;
}

}  // namespace

void BuildBoostGauge(Scene& s, Transform& hud, UImanager& ui) {
    Engine& engine = s.engine();
    const SpriteId circle = engine.sprites().Find("circle");

    GameObject& root = s.CreateObject("showslidermaxspeed", &hud);
    Button& press = root.AddComponent<Button>();
    press.anchorMin = press.anchorMax = press.pivot = {0, 0};
    press.anchoredPosition = {18, 18};
    press.size = {kGaugeSize, kGaugeSize};
    press.cornerRadius = kGaugeSize / 2;
    press.normalTint = kInkSoft;
    press.pressedTint = kInk;
    Transform& g = root.transform();

    auto disc = [&](const char* name, float size, Color c) -> Image& {
        Image& img = Icon(s, g, name, "circle", {{0.5f, 0.5f}, {0, 0}, {size, size}}, c);
        img.sprite = circle;
        return img;
    };
    disc("maxspeedtrack", kRingSize, Color::Hex(0x0a1020, 0.9f));
    Image& fill = disc("_imgshowmaxspeed", kRingSize, kCyan);
    fill.fill = FillMethod::Radial;
    fill.fillAmount = 0;
    Image& core = disc("maxspeedcore", kCoreSize, kInk);

    GameObject& anim = s.CreateObject("maxspeedojectanimator", &g);
    Animator& animator = anim.AddComponent<Animator>();
    animator.SetEnabled(false);
    GaugeLook& face = anim.AddComponent<GaugeLook>();
    face.ring = &fill;
    face.core = &core;

    Text& word = Label(s, g, "boostword", "BOOST", {{0.5f, 0.5f}, {0, 18}, {90, 24}}, 17, kCream);
    word.bold = true;
    Text& percent = Label(s, g, "_Showloaddelay", "0%", {{0.5f, 0.5f}, {0, -8}, {90, 36}}, 28, kWhite);
    percent.bold = true;
    Text& tap = Label(s, g, "maxspeedtap", "TAP!", {{0.5f, 0.5f}, {0, kGaugeSize / 2 + 18}, {120, 32}}, 26, kGold);
    tap.bold = true;
    tap.gameObject().SetActive(false);
    face.hint = &tap;

    Image& needle = disc("_kim", 18, kWhite);
    needle.gameObject().AddComponent<NeedleOnRing>();

    // The marker over the runner: the coin icons set off from it.
    GameObject& marker = s.CreateObject("imgposition", &hud);
    Panel& spot = marker.AddComponent<Panel>();
    spot.color = {0, 0, 0, 0};
    spot.size = {0, 0};
    GameObject& from = CoinIconTemplate(s, marker.transform(), engine);

    Slideraxspeed& gauge = root.AddComponent<Slideraxspeed>();
    gauge._imgshowmaxspeed = &fill;
    gauge._Showloaddelay = &percent;
    gauge._kim = &needle.gameObject();
    gauge.maxspeedojectanimator = &anim;
    gauge.makeintance = &from;
    gauge.imgposition = &spot;
    gauge.rectranform = hud.gameObject().GetComponent<Canvas>();
    for (Transform* t = &hud; t && !gauge.rectranform; t = t->parent())
        gauge.rectranform = t->gameObject().GetComponent<Canvas>();
    press.AddListener([] {
        if (Slideraxspeed* g = Slideraxspeed::instance.get()) g->ClicToMaxSpeed();
    });
    BuildWorldPieces(s, gauge);

    root.SetActive(false);
    ui.showslidermaxspeed = &root;
}

}  // namespace sb
