#pragma once
// The calendar day a daily track belongs to: read from YYYY-MM-DD, taken from the clock in
// UTC (so every player's day turns at the same moment), and turned into the track's seed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

struct CivilDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const CivilDate&) const = default;
};

// Empty unless `text` is exactly YYYY-MM-DD naming a real day (years 1970-9999).
std::optional<CivilDate> ParseDate(std::string_view text);
std::string FormatDate(const CivilDate& date);
// The UTC day of a moment in seconds since 1970-01-01 00:00 UTC.
CivilDate UtcDateOf(int64_t unixSeconds);
CivilDate TodayUtc();
// The same for the same day everywhere; neighbouring days far apart.
uint64_t DailySeed(const CivilDate& date);

}  // namespace sb
