#pragma once
// The settings players asked for, on the settings panel: music and effects volumes, reduced
// motion, vibration and the ghost of the daily run. Each change is saved at once.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Slider;
class Text;

class SettingsExtras : public Behaviour {
public:
    Ref<Slider> music, effects;
    Ref<Text> motionLabel, vibrationLabel, ghostLabel;

    void OnEnable() override;  // the panel opens: what the store holds

    void SetMusic(float value);
    void SetEffects(float value);
    void ToggleReducedMotion();
    void ToggleVibration();
    void ToggleGhost();

private:
    void Labels();
    void Write(const char* key, int value);
    bool loading_ = false;  // sliders set from the store are not a change
};

}  // namespace sb
