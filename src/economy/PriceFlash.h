#pragma once
// The cue of a purchase the coins do not cover: the price blinks red a few times, in
// unscaled time so a frozen game still shows it, and a short refusal sounds. A price on a
// button blinks the button red instead, where red letters would not read.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Button;
class GameObject;

class PriceFlash : public Behaviour {
public:
    static constexpr float kSeconds = 0.6f;
    static constexpr int kBlinks = 3;
    Color flashColor = Color::Hex(0xe8402a);
    Ref<Button> backing;  // the button the price sits on, if any

    void Flash();
    bool flashing() const { return left_ > 0; }

    void Update() override;
    void OnDisable() override;

private:
    void Rest();

    void Show(bool lit);

    float left_ = 0;
    Color rest_, restBacking_;
};

// Blinks every price under `where` and plays the refusal; nothing is bought.
void DenyPurchase(GameObject& where);

}  // namespace sb
