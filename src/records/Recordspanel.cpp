#include "records/Recordspanel.h"

#include <string>

#include "daily/DailyRun.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "records/saved_records.h"

namespace sb {

namespace {

int Read(const Store* store, const char* key) { return store ? int(store->GetInt(key)) : 0; }

void Put(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}

}  // namespace

void Recordspanel::Open() {
    const Store* store = engine().store();
    Put(bestscore, std::to_string(Read(store, records::kBestScore)));
    Put(dailybest, std::to_string(store ? records::DailyBest(*store, DailyRun::Today()) : 0));
    Put(runs, std::to_string(Read(store, records::kRuns)));
    Put(distance, std::to_string(Read(store, records::kDistance)) + " m");
    Put(coins, std::to_string(Read(store, records::kCoinsCollected)));
    Put(longest, std::to_string(Read(store, records::kLongestRun)) + " m");
    if (panel) panel->SetActive(true);
}

void Recordspanel::Close() {
    if (panel) panel->SetActive(false);
}

void DailyBestLine::Update() {
    if (!pill) return;
    pill->SetActive(DailyRun::active);
    if (!DailyRun::active) return;
    const Store* store = engine().store();
    Put(label, "DAILY BEST " + std::to_string(store ? records::DailyBest(*store, DailyRun::date) : 0));
}

}  // namespace sb
