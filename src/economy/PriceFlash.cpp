#include "economy/PriceFlash.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

void PriceFlash::Flash() {
    Text* price = gameObject().GetComponent<Text>();
    if (!price) return;
    // A second refusal during the first blinks on from the price's own colours.
    if (!flashing()) {
        rest_ = price->color;
        if (backing) restBacking_ = backing->normalTint;
    }
    left_ = kSeconds;
    Show(true);
}

void PriceFlash::Update() {
    if (!flashing()) return;
    left_ -= engine().time().unscaledDeltaTime;
    if (!flashing()) {
        Rest();
        return;
    }
    const float blink = kSeconds / float(kBlinks);
    const float into = (kSeconds - left_) - blink * float(int((kSeconds - left_) / blink));
    Show(into < blink * 0.5f);
}

void PriceFlash::OnDisable() {
    if (flashing()) Rest();
}

void PriceFlash::Rest() {
    left_ = 0;
    Show(false);
}

void PriceFlash::Show(bool lit) {
    Text* price = gameObject().GetComponent<Text>();
    if (backing) {
        backing->normalTint = lit ? flashColor : restBacking_;
        if (price) price->color = rest_;
    } else if (price) {
        price->color = lit ? flashColor : rest_;
    }
}

void DenyPurchase(GameObject& where) {
    for (PriceFlash* flash : where.GetComponentsInChildren<PriceFlash>()) flash->Flash();
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayDenied();
}

}  // namespace sb
