#include "economy/UiBoxEffct.h"

#include "economy/box_rules.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sb {

namespace {
constexpr float kSparkSeconds = 1.5f;
constexpr int kSparkDrawFrom = -15, kSparkDrawTo = 15;  // upper bound excluded
}  // namespace

bool UiBoxEffct::spawner() const { return gameObject().name == "imgshow"; }
bool UiBoxEffct::spark() const { return gameObject().CompareTag("bum"); }

void UiBoxEffct::Start() {
    if (!spark()) return;
    Random& random = engine().random();
    speedx = float(SparkSpeed(random.Range(kSparkDrawFrom, kSparkDrawTo)));
    speedy = float(SparkSpeed(random.Range(kSparkDrawFrom, kSparkDrawTo)));
    born_ = engine().time().time;
}

void UiBoxEffct::Update() {
    if (spawner()) {
        timer += engine().time().deltaTime();
        if (timer >= delay && intance) {
            Transform& at = transform();
            engine().scene().Instantiate(*intance, at.position(), at.rotation(), &at);
            timer = 0;
        }
    }
    if (spark()) {
        // Timed by the clock, not a routine: a panel closed meanwhile must not keep it.
        if (engine().time().time - born_ >= kSparkSeconds) {
            engine().scene().Destroy(gameObject());
            return;
        }
        // Per frame, whatever its length: the burst is as lively at any pace.
        if (Widget* w = gameObject().GetComponent<Image>()) {
            w->anchoredPosition = w->anchoredPosition + Vec2{speedx, speedy};
        } else {
            transform().Translate({speedx, speedy, 0});
        }
    }
}

}  // namespace sb
