// The settings panel's volumes, reduced motion, vibration and the daily ghost.
#include <functional>
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "settings/SettingsExtras.h"

namespace sb {

namespace {

using namespace ui;

// The knob rides on the fill's end, whether a drag or the store set the value.
class KnobFollows : public Behaviour {
public:
    Ref<Slider> bar;
    Ref<Image> knob;
    void LateUpdate() override {
        if (bar && knob) knob->anchorMin = knob->anchorMax = {bar->normalized(), 0.5f};
    }
};

constexpr float kMusicY = -404;
constexpr float kEffectsY = -494;
constexpr float kWordAboveBar = 40;
constexpr float kMotionY = -606;
constexpr float kVibrationY = -676;
constexpr float kGhostY = -746;

Slider& VolumeBar(Scene& s, Transform& card, const std::string& name, const std::string& word, float y) {
    Label(s, card, name + "word", word, {{0.5f, 1}, {0, y}, {340, 36}}, 24, kCream).bold = true;
    Slider& bar = Bar(s, card, name, {{0.5f, 1}, {0, y - kWordAboveBar}, {300, 22}}, 100, kGold);
    bar.value = 100;
    bar.interactable = true;
    Image& knob = Icon(s, bar.gameObject().transform(), name + "knob", "circle", {{1, 0.5f}, {0, 0}, {40, 40}}, kCream);
    KnobFollows& follows = knob.gameObject().AddComponent<KnobFollows>();
    follows.bar = &bar;
    follows.knob = &knob;
    return bar;
}

Text& Switch(Scene& s, Transform& card, const std::string& name, float y, std::function<void()> op) {
    Button& b = TextButton(s, card, name, "", {{0.5f, 1}, {0, y}, {340, 60}}, kBlue, 0, std::move(op));
    Text& t = Label(s, b.gameObject().transform(), name + "text", "", {{0.5f, 0.5f}, {0, 0}, {320, 56}}, 28);
    t.bold = true;
    return t;
}

}  // namespace

void BuildSettingsExtras(Scene& s, GameObject& panel, Transform& card) {
    SettingsExtras& extras = panel.AddComponent<SettingsExtras>();
    Ref<SettingsExtras> owner = &extras;
    extras.music = &VolumeBar(s, card, "musicvolume", "MUSIC", kMusicY);
    extras.music->onValueChanged = [owner](float v) { owner->SetMusic(v); };
    extras.effects = &VolumeBar(s, card, "effectsvolume", "EFFECTS", kEffectsY);
    extras.effects->onValueChanged = [owner](float v) { owner->SetEffects(v); };
    extras.motionLabel = &Switch(s, card, "btnreducedmotion", kMotionY, [owner] { owner->ToggleReducedMotion(); });
    extras.vibrationLabel = &Switch(s, card, "btnvibration", kVibrationY, [owner] { owner->ToggleVibration(); });
    extras.ghostLabel = &Switch(s, card, "btnghost", kGhostY, [owner] { owner->ToggleGhost(); });
}

}  // namespace sb
