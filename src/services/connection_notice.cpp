#include "services/connection_notice.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace sb {

void ConnectionNotice::Awake() {
    restY_ = cardWidget->anchoredPosition.y;
    backgroundAlpha_ = background->color.a;
    Apply();
}

bool ConnectionNotice::wantsShown() const {
    Animator* a = animator.get();
    return a && a->enabled() && a->GetBool("open");
}

// Real time, so the notice also comes and goes over a paused game.
void ConnectionNotice::Update() {
    float target = wantsShown() ? 1.0f : 0.0f;
    if (shown_ == target) return;
    float step = engine().time().unscaledDeltaTime / kEaseSeconds;
    shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
    Apply();
}

void ConnectionNotice::Apply() {
    // Ease out: quick at first, settling at the end.
    float eased = 1 - (1 - shown_) * (1 - shown_);
    card->SetActive(shown_ > 0);
    cardWidget->anchoredPosition.y = restY_ + (1 - eased) * kSlide;
    background->color.a = backgroundAlpha_ * eased;
    title->color.a = eased;
    detail->color.a = eased;
}

}  // namespace sb
