#include "records/saved_records.h"

#include <algorithm>

#include "platform/store.h"

namespace sb::records {

namespace {

struct IntDefault {
    const char* key;
    int value;
};
constexpr IntDefault kIntKeys[] = {
    {kRuns, 0},          {kDistance, 0},       {kCoinsCollected, 0}, {kLongestRun, 0},   {kDailyBest, 0},
    {kMusicVolume, 100}, {kEffectsVolume, 100}, {kReducedMotion, 0},  {kVibration, 1}, {kGhost, 1},
};

int Read(const Store* store, const char* key) {
    for (const IntDefault& k : kIntKeys)
        if (std::string_view(k.key) == key) return store ? int(store->GetInt(key, k.value)) : k.value;
    return 0;
}

}  // namespace

void WriteMissingKeys(Store& store) {
    for (const IntDefault& k : kIntKeys)
        if (!store.HasKey(k.key)) store.SetInt(k.key, k.value);
    if (!store.HasKey(kDailyDate)) store.SetString(kDailyDate, "");
    if (!store.HasKey(kDailyGhost)) store.SetString(kDailyGhost, "");
}

bool IsRecordIntKey(std::string_view key) {
    return std::any_of(std::begin(kIntKeys), std::end(kIntKeys), [&](const IntDefault& k) { return k.key == key; });
}

void CountRun(Store& store, const FinishedRun& run) {
    const int units = int(std::max(0.0f, run.distance));
    store.SetInt(kRuns, store.GetInt(kRuns) + 1);
    store.SetInt(kDistance, store.GetInt(kDistance) + units);
    store.SetInt(kCoinsCollected, store.GetInt(kCoinsCollected) + std::max(0, run.coins));
    store.SetInt(kLongestRun, std::max<int64_t>(store.GetInt(kLongestRun), units));
    if (!run.daily || run.date.empty()) return;
    const int best = DailyBest(store, run.date);
    store.SetString(kDailyDate, run.date);
    store.SetInt(kDailyBest, std::max(best, run.score));
}

int DailyBest(const Store& store, std::string_view date) {
    return store.GetString(kDailyDate) == date ? int(store.GetInt(kDailyBest)) : 0;
}

int MusicVolume(const Store* store) { return std::clamp(Read(store, kMusicVolume), 0, 100); }
int EffectsVolume(const Store* store) { return std::clamp(Read(store, kEffectsVolume), 0, 100); }
bool ReducedMotion(const Store* store) { return Read(store, kReducedMotion) != 0; }
bool VibrationOn(const Store* store) { return Read(store, kVibration) != 0; }
bool GhostOn(const Store* store) { return Read(store, kGhost) != 0; }

}  // namespace sb::records
