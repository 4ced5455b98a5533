#pragma once
// The keys added to the save after the first release: the player's records, the best of the
// day's run and the settings players asked for. An older save gains them at their defaults.
#include <string>
#include <string_view>

namespace sb {

class Store;

namespace records {

inline constexpr const char* kRuns = "runs";
inline constexpr const char* kDistance = "distance";  // whole units run over every run
inline constexpr const char* kCoinsCollected = "coinscollected";
inline constexpr const char* kLongestRun = "longestrun";  // units
inline constexpr const char* kDailyBest = "dailybest";
inline constexpr const char* kDailyDate = "dailydate";  // YYYY-MM-DD the daily best belongs to
inline constexpr const char* kMusicVolume = "musicvolume";  // 0-100
inline constexpr const char* kEffectsVolume = "effectsvolume";
inline constexpr const char* kReducedMotion = "reducedmotion";  // 0 or 1
inline constexpr const char* kVibration = "vibration";  // 0 or 1
inline constexpr const char* kGhost = "ghost";  // 0 or 1: the ghost of the day runs
inline constexpr const char* kDailyGhost = "dailyghost";  // "YYYY-MM-DD|" and the recording
inline constexpr const char* kBestScore = "coinmuving";  // kept by the saved progress already

// Writes the keys a save lacks, at their defaults (no save: the caller saves).
void WriteMissingKeys(Store& store);
// One of the integer keys above (automation may write them as it writes the others).
bool IsRecordIntKey(std::string_view key);

struct FinishedRun {
    int score = 0;
    int coins = 0;
    float distance = 0;
    bool daily = false;
    std::string date;  // the daily track's day
};
// Counts a run that has ended: once a run, whatever its revives. Does not save.
void CountRun(Store& store, const FinishedRun& run);
// The daily best of `date`: a day the store holds no best for starts from 0.
int DailyBest(const Store& store, std::string_view date);

// Settings, read with their defaults when missing.
int MusicVolume(const Store* store);
int EffectsVolume(const Store* store);
bool ReducedMotion(const Store* store);
bool VibrationOn(const Store* store);
bool GhostOn(const Store* store);

}  // namespace records
}  // namespace sb
