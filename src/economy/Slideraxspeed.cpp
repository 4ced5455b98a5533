#include "economy/Slideraxspeed.h"

#include <algorithm>

#include "economy/gauge_rules.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "records/saved_records.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "sound_fx/BollEffcts.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"
#include "world/MuvingcointinItemax.h"

namespace sb {

namespace {

constexpr int kIcons = 15;
constexpr int kEmitters = 20;
constexpr float kEmitterSeconds = 0.5f;
constexpr float kCoolDownSeconds = 3;
constexpr int kZoomSteps = 25;
constexpr float kZoomStepSeconds = 0.05f;
constexpr float kZoomPitchStep = 0.1f;

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Looks on the object first, then on its direct children, and takes the first animator found;
// deeper levels are not searched.
Animator* AnimatorOf(GameObject* g) {
    if (!g) return nullptr;
    if (Animator* a = g->GetComponent<Animator>()) return a;
    for (Transform* child : g->transform().children())
        if (Animator* a = child->gameObject().GetComponent<Animator>()) return a;
    return nullptr;
}

Camera* MainCamera(Scene& scene) {
    GameObject* cam = scene.FindWithTag("MainCamera");
    return cam ? cam->GetComponent<Camera>() : nullptr;
}

// Without a store there is no sound either.
bool SoundOn() { return managerdata::manager && managerdata::manager->getsetting() == 1; }

}  // namespace

void Slideraxspeed::Start() {
    IntheuseingItem = false;
    instance = this;
    lens_ = MainCamera(engine().scene());
    CreateOject();
}

void Slideraxspeed::CreateOject() {
    Scene& scene = engine().scene();
    if (makeintance) {
        Transform& from = makeintance->transform();
        for (int i = 0; i < kIcons; ++i)
            Hidecoin.push_back(&scene.Instantiate(*makeintance, from.position(), from.rotation()));
        for (Ref<GameObject>& icon : Hidecoin) {
            icon->transform().SetParent(&from);
            if (Image* look = icon->GetComponent<Image>()) look->SetEnabled(true);
            icon->SetActive(false);
            MuvingcointinItemax& mover = icon->AddComponent<MuvingcointinItemax>();
            if (_kim) mover.GetDich(_kim->transform());
        }
    }
    if (coin && makeintance) {
        Transform& from = makeintance->transform();
        for (int i = 0; i < kEmitters; ++i)
            HidecoininGame.push_back(&scene.Instantiate(*coin, from.position(), from.rotation()));
        if (AudioSource* made = HidecoininGame.front()->GetComponent<AudioSource>()) chimeVolume_ = made->volume();
    }
    if (Playermuving* runner = Playermuving::player.get()) {
        Transform& body = runner->transform();
        for (Ref<GameObject>& emitter : HidecoininGame) {
            emitter->transform().SetPosition(body.position());
            emitter->transform().SetParent(&body);
        }
    }
}

float Slideraxspeed::gauge() const { return _imgshowmaxspeed ? _imgshowmaxspeed->fillAmount : 0; }

void Slideraxspeed::SetGauge(float v) {
    // The clamp makes a full gauge exactly 1, which the == 1 tests in Getvalue and ClicToMaxSpeed
    // depend on.
    if (_imgshowmaxspeed) _imgshowmaxspeed->fillAmount = std::clamp(v, 0.0f, 1.0f);
}

void Slideraxspeed::Say(const std::string& percent) {
    if (_Showloaddelay) _Showloaddelay->text = percent;
}

void Slideraxspeed::Gauge(int v) {
    if (Animator* a = AnimatorOf(maxspeedojectanimator.get())) a->SetInteger("value", v);
}

void Slideraxspeed::TurnNeedle(float degrees) {
    if (_kim) _kim->transform().Rotate({0, 0, degrees});
}

void Slideraxspeed::Getvalue() {
    if (gauge() < 1 && !IntheuseingItem) {
        SetGauge(GaugeAfterCoin(gauge()));
        Say(FillingPercent(gauge()));
        // Every icon may be in flight; the coin then sends none.
        if (!Hidecoin.empty()) {
            // The icon leaves the idle list for its flight; Muvingojecttotranform is what puts it
            // back.
            Ref<GameObject> icon = Hidecoin.front();
            Hidecoin.erase(Hidecoin.begin());
            if (icon) {
                icon->SetActive(true);
                if (_kim) icon->transform().SetParent(&_kim->transform());
            }
        }
        TurnNeedle(kNeedlePerCoin);
    }
    // Tested after the filling, so the coin that completes the gauge also switches the animator to
    // its full state.
    if (gauge() == 1) {
        if (Animator* a = AnimatorOf(maxspeedojectanimator.get())) a->SetEnabled(true);
        Gauge(1);
    }
    // Started for a coin the gauge did not take as well, so coins still sound during a burst or at
    // a full gauge.
    StartRoutine(delaycoin(value));
    ++value;
}

Routine Slideraxspeed::delaycoin(int vl) {
    if (HidecoininGame.empty()) co_return;
    if (vl >= int(HidecoininGame.size()) - 1) {
        value = 0;
        vl = 0;
    }
    if (!SoundOn()) co_return;
    Ref<GameObject> emitter = HidecoininGame[size_t(vl)];
    if (!emitter) co_return;
    emitter->SetActive(true);
    if (AudioSource* sound = emitter->GetComponent<AudioSource>()) {
        sound->SetVolume(chimeVolume_ * Soundmanager::PlayersEffectsVolume());
        sound->SetPitch(Soundmanager::pitchsound);
        sound->Play();
    }
    co_await Wait(kEmitterSeconds);
    if (!emitter) co_return;
    emitter->SetActive(false);
    if (AudioSource* sound = emitter->GetComponent<AudioSource>()) sound->Stop();
}

void Slideraxspeed::Muvingojecttotranform(GameObject& oject) {
    oject.SetActive(false);
    if (makeintance) {
        oject.transform().SetPosition(makeintance->transform().position());
        oject.transform().SetParent(&makeintance->transform());
    }
    // An icon already in the list must not be added twice, or two coins would send the same one.
    for (const Ref<GameObject>& idle : Hidecoin)
        if (idle.get() == &oject) return;
    Hidecoin.push_back(&oject);
}

void Slideraxspeed::ClicToMaxSpeed() {
    if (gauge() != 1 || Manageritem::baylongcoin) return;
    // One burst at a time, and only in a live run: a second one would double the speed again.
    if (IntheuseingItem || !Playermuving::isplay) return;
    if (effctpaler) {
        effctpaler->SetActive(true);
        if (BollEffcts* ball = effctpaler->GetComponent<BollEffcts>()) ball->Open();
    }
    Gauge(2);
    // Kept in `player` so that the end of the burst clears the flag on the same object that got it
    // here.
    if (Playermuving* runner = Playermuving::player.get()) player = runner->GetojectPlayer();
    if (Animator* a = AnimatorOf(player.get())) a->SetBool("maxspeed", true);
    // Set before DelayMaxSpeed starts, whose loop runs only while this is true.
    IntheuseingItem = true;
    Show(_showmaxspeed, true);
    StartRoutine(DelayMaxSpeed());
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayItemMax();
}

Routine Slideraxspeed::DelayMaxSpeed() {
    Playermuving::BurstStarts();
    StartRoutine(camerafile());
    for (int i = 0; IntheuseingItem;) {
        TurnNeedle(kNeedlePerDrainStep);
        co_await Wait(kBurstStepSeconds);
        SetGauge(gauge() - kGaugePerDrainStep);
        if (i == kBallClosesAtStep)
            if (BollEffcts* ball = BollEffcts::instance.get()) ball->Close();
        Say(DrainingPercent(gauge()));
        if (!Playermuving::isplay) break;
        if (++i >= kBurstSteps) break;
    }

    StartRoutine(camerafile());
    Gauge(3);
    if (Animator* a = AnimatorOf(player.get())) a->SetBool("maxspeed", false);
    Playermuving::BurstEnds();
    SetGauge(0);
    Say("0%");
    // It declines on its own when the run was lost meanwhile.
    if (Makesupway* track = Makesupway::makemap.get()) track->StartRoutine(track->MuvingbackAllemtyWenhaveitemVan(true));
    IntheuseingItem = false;
    BoxCollider* zone = _showmaxspeed ? _showmaxspeed->GetComponent<BoxCollider>() : nullptr;
    if (zone) zone->SetEnabled(false);
    co_await Wait(kCoolDownSeconds);
    if (Animator* a = AnimatorOf(maxspeedojectanimator.get())) a->SetEnabled(false);
    Show(_showmaxspeed, false);
    if (_showmaxspeed)
        if (BoxCollider* z = _showmaxspeed->GetComponent<BoxCollider>()) z->SetEnabled(true);
}

Routine Slideraxspeed::camerafile() {
    Camera* lens = MainCamera(engine().scene());
    if (!lens) co_return;
    AudioSource* hum = nullptr;
    if (BollEffcts* ball = BollEffcts::instance.get()) hum = ball->gameObject().GetComponent<AudioSource>();
    if (records::ReducedMotion(engine().store())) co_return;  // the view stays where it is
    const Zoom zoom = ZoomFor(lens->fieldOfView);
    if (zoom == Zoom::None) co_return;
    for (int i = 0; i < kZoomSteps; ++i) {
        if (zoom == Zoom::Widen) {
            co_await Wait(kZoomStepSeconds);
            if (hum) hum->SetPitch(hum->pitch() + kZoomPitchStep);
            lens->fieldOfView += 1;
        } else {
            if (hum) hum->SetPitch(hum->pitch() - kZoomPitchStep);
            co_await Wait(kZoomStepSeconds);
            lens->fieldOfView -= 1;
        }
    }
}

// Empties the gauge at once. A burst in progress sees the cleared flag after its current step,
// leaves its loop and still does its closing work.
void Slideraxspeed::Getfalse() {
    if (_kim) _kim->transform().SetLocalEulerAngles({0, 0, 0});
    Gauge(3);
    IntheuseingItem = false;
    SetGauge(0);
    Say("0%");
}

// Scales the viewport position to canvas pixels and measures it from the pivot: on a canvas 1080
// wide with its pivot at 540, a viewport x of 0.75 gives 810 - 540 = 270.
Vec2 Slideraxspeed::WorldToCanvasPosition(const Canvas& canvas, const Camera& camera, Vec3 position) {
    const Vec3 v = camera.WorldToViewportPoint(position);
    const Vec2 size = canvas.size();
    const Vec2 pivot = canvas.pivot();  // already in canvas pixels
    return {v.x * size.x - pivot.x, v.y * size.y - pivot.y};
}

void Slideraxspeed::Update() {
    // Outside a live run the marker keeps its last place.
    if (!Playermuving::isplay || !imgposition || !rectranform) return;
    Playermuving* runner = Playermuving::player.get();
    Camera* lens = lens_.get();
    if (!runner || !lens) return;
    // The marker sits on the canvas's centre; its offset is the runner's place from there.
    imgposition->anchoredPosition = WorldToCanvasPosition(*rectranform, *lens, runner->transform().position());
}

}  // namespace sb
