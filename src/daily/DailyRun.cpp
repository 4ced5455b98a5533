#include "daily/DailyRun.h"

#include "daily/daily_date.h"
#include "platform/engine.h"
#include "screens/UImanager.h"

namespace sb {

void DailyRun::Awake() {
    active = pending;
    pending = false;
    if (!active) return;
    date = Today();
    seed = DailySeed(*ParseDate(date));
    stream_.Seed(seed);
}

void DailyRun::Begin() {
    pending = true;
    if (UImanager* flow = UImanager::uimanager.get()) flow->gotohome();
}

Random& DailyRun::TrackRandom(Engine& engine) { return active ? stream_ : engine.random(); }

std::string DailyRun::Today() {
    if (std::optional<CivilDate> fixed = ParseDate(fixedDate)) return FormatDate(*fixed);
    return FormatDate(TodayUtc());
}

}  // namespace sb
