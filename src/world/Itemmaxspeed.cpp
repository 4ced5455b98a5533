#include "world/Itemmaxspeed.h"

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "world/cull_volume.h"

namespace sb {

namespace {

constexpr float kArmSeconds = 0.5f;     // the debris clears the runner before it can touch anything
constexpr float kFlightSeconds = 1.5f;
constexpr float kSinkSeconds = 1;
constexpr float kSinkSpeed = -5;
constexpr int kTilt = 20;                // degrees, each axis, [-20, 20)

}  // namespace

// createship doubles as the fallback for a kind without a case of its own.
GameObject* Itemmaxspeed::DebrisTemplate(DebrisKind kind) const {
    switch (kind) {
        case DebrisKind::createship1: return createship1.get();
        case DebrisKind::taucat: return taucat.get();
        case DebrisKind::taudi: return taudi.get();
        case DebrisKind::thanhchancao: return thanhchancao.get();
        case DebrisKind::thanhcahnthap: return thanhcahnthap.get();
        case DebrisKind::thanhchanvua: return thanhchanvua.get();
        case DebrisKind::cotdien: return cotdien.get();
        case DebrisKind::createship: break;
    }
    return createship.get();
}

void Itemmaxspeed::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    Scene& scene = engine().scene();
    if (o.CompareTag("baycao") || o.CompareTag("bay")) scene.Destroy(RootOf(o));
    if (!MayBlast(o.tag, o.name)) return;
    GameObject& root = RootOf(o);
    // Several parts of one obstacle enter in the same step; the first takes it away.
    if (!root.activeInHierarchy()) return;
    // The kind follows the root's name, but the copy appears where the part that was hit stands.
    GameObject& templ = *DebrisTemplate(DebrisFor(root.name));
    GameObject& copy = scene.Instantiate(templ, o.transform().position(), o.transform().rotation());
    Rigidbody& body = copy.AddComponent<Rigidbody>();
    body.StartRoutine(delayBum(&copy));
    // The root is hidden rather than destroyed; the activeInHierarchy test above then turns away
    // its remaining parts.
    root.SetActive(false);
}

Routine Itemmaxspeed::delayBum(Ref<GameObject> copy) {
    Random& random = copy->engine().random();
    Rigidbody& body = *copy->GetComponent<Rigidbody>();
    GameObject& piece = copy->transform().GetChild(0).gameObject();
    BoxCollider& box = piece.AddComponent<BoxCollider>();
    // Off before the throw, so the piece cannot collide until kArmSeconds have passed.
    box.SetEnabled(false);
    copy->transform().Rotate(
        {float(random.Range(-kTilt, kTilt)), float(random.Range(-kTilt, kTilt)), float(random.Range(-kTilt, kTilt))});
    // Whole numbers with the upper end left out: sideways -8 to 7, up 10 to 29, and mostly
    // forward, 50 to 69.
    body.SetVelocity({float(random.Range(-8, 8)), float(random.Range(10, 30)), float(random.Range(50, 70))});
    co_await Wait(kArmSeconds);
    box.SetEnabled(true);
    co_await Wait(kFlightSeconds);
    if (copy && copy->transform().childCount() > 0) {
        // With its collider off again the piece can drop through whatever lies below it.
        box.SetEnabled(false);
        body.SetVelocity({0, kSinkSpeed, 0});
    }
    co_await Wait(kSinkSeconds);
    copy->engine().scene().Destroy(*copy);
}

}  // namespace sb
