// The menu's DAILY and RECORDS buttons, the records panel, and the day's best on the results.
#include <string>

#include "daily/DailyRun.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "records/Recordspanel.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

using namespace ui;

// Beside the runner standing in the intro stage, under the characters button.
constexpr float kBesideRunnerY = -424;
constexpr float kBesideRunnerX = 176;
constexpr float kRowTop = -150;
constexpr float kRowStep = 62;

Text& RecordRow(Scene& s, Transform& card, const std::string& name, const std::string& word, int row) {
    const float y = kRowTop - kRowStep * float(row);
    Label(s, card, name + "word", word, {{0, 1}, {40, y}, {240, 40}, {0, 0.5f}}, 24, kCream, TextAlign::Left).bold =
        true;
    Text& v = Label(s, card, name, "0", {{1, 1}, {-40, y}, {180, 44}, {1, 0.5f}}, 32, kWhite, TextAlign::Right);
    v.bold = true;
    return v;
}

void BuildRecordsPanel(Scene& s, Transform& root, Recordspanel& records) {
    Ref<Recordspanel> owner = &records;
    GameObject& panel = Layer(s, root, "panelrecords", kDim);
    panel.GetComponent<Panel>()->blocksPointer = true;
    GameObject& card = Card(s, panel.transform(), "recordscard", {{0.5f, 0.5f}, {0, 0}, {460, 640}}, kInk, 36);
    Transform& c = card.transform();
    Label(s, c, "recordstitle", "RECORDS", {{0.5f, 1}, {0, -70}, {420, 70}}, 54, kGold).bold = true;
    records.bestscore = &RecordRow(s, c, "recordbestscore", "BEST SCORE", 0);
    records.dailybest = &RecordRow(s, c, "recorddailybest", "DAILY BEST TODAY", 1);
    records.runs = &RecordRow(s, c, "recordruns", "RUNS PLAYED", 2);
    records.distance = &RecordRow(s, c, "recorddistance", "TOTAL DISTANCE", 3);
    records.coins = &RecordRow(s, c, "recordcoins", "COINS COLLECTED", 4);
    records.longest = &RecordRow(s, c, "recordlongest", "LONGEST RUN", 5);
    Button& ok = TextButton(s, c, "btncloserecords", "OK", {{0.5f, 0}, {0, 70}, {240, 88}}, kGreen, 40,
                            [owner] { owner->Close(); });
    ok.mainKey = ok.backKey = true;
    records.panel = &panel;
}

void BuildMenuButtons(Scene& s, Transform& menu, Recordspanel& records) {
    Ref<Recordspanel> owner = &records;
    TextButton(s, menu, "btndaily", "DAILY", {{0.5f, 0.8f}, {-kBesideRunnerX, kBesideRunnerY}, {156, 62}}, kPurple, 30,
               [] { DailyRun::Begin(); });
    TextButton(s, menu, "btnrecords", "RECORDS", {{0.5f, 0.8f}, {kBesideRunnerX, kBesideRunnerY}, {156, 62}}, kCyan, 26,
               [owner] { owner->Open(); });
}

void BuildDailyBestLine(Scene& s, GameObject& resultsCard) {
    DailyBestLine& line = resultsCard.AddComponent<DailyBestLine>();
    GameObject& pill = Card(s, resultsCard.transform(), "dailybestpill", {{0.5f, 1}, {0, -356}, {300, 36}}, kPurple, 18);
    line.label = &Label(s, pill.transform(), "dailybestresult", "DAILY BEST 0", {{0.5f, 0.5f}, {0, 0}, {290, 32}}, 22);
    line.label->bold = true;
    line.pill = &pill;
    pill.SetActive(false);
}

}  // namespace

void BuildDailyAndRecords(UiBuild& b) {
    Recordspanel& records = b.root.gameObject().AddComponent<Recordspanel>();
    if (b.ui.panelmain) BuildMenuButtons(b.scene, b.ui.panelmain->transform(), records);
    if (b.ui.panellost)
        if (Transform* card = b.ui.panellost->transform().Find("panellostcard")) BuildDailyBestLine(b.scene, card->gameObject());
    BuildRecordsPanel(b.scene, b.root, records);
}

}  // namespace sb
