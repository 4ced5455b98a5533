#include "settings/SettingsExtras.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "records/saved_records.h"
#include "settings/SoundVolumes.h"

namespace sb {

void SettingsExtras::OnEnable() {
    const Store* store = engine().store();
    loading_ = true;
    if (music) music->value = float(records::MusicVolume(store));
    if (effects) effects->value = float(records::EffectsVolume(store));
    loading_ = false;
    Labels();
}

void SettingsExtras::SetMusic(float value) { Write(records::kMusicVolume, int(std::lround(value))); }
void SettingsExtras::SetEffects(float value) { Write(records::kEffectsVolume, int(std::lround(value))); }

void SettingsExtras::ToggleReducedMotion() {
    Write(records::kReducedMotion, records::ReducedMotion(engine().store()) ? 0 : 1);
}

void SettingsExtras::ToggleVibration() { Write(records::kVibration, records::VibrationOn(engine().store()) ? 0 : 1); }

void SettingsExtras::ToggleGhost() { Write(records::kGhost, records::GhostOn(engine().store()) ? 0 : 1); }

void SettingsExtras::Labels() {
    const Store* store = engine().store();
    if (motionLabel) motionLabel->text = records::ReducedMotion(store) ? "Reduced motion ON" : "Reduced motion OFF";
    if (vibrationLabel) vibrationLabel->text = records::VibrationOn(store) ? "Vibration ON" : "Vibration OFF";
    if (ghostLabel) ghostLabel->text = records::GhostOn(store) ? "Daily ghost ON" : "Daily ghost OFF";
}

void SettingsExtras::Write(const char* key, int value) {
    if (loading_) return;
    Store* store = engine().store();
    if (!store) return;
    store->SetInt(key, value);
    store->SaveInBackground();
    if (SoundVolumes* v = SoundVolumes::volumes.get()) v->Apply();
    Labels();
}

}  // namespace sb
