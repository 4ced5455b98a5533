// The gauge end to end through the automation script: a run's coins top it up, the press
// bursts the runner forward and the view widens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "../screens/screens_fixture.h"
#include "platform/scene.h"

namespace sb {
namespace {

class GaugeScript : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The first run's tutorial track lays coins in the runner's lane early on.
        Boot();
    }
};

TEST_F(GaugeScript, ACoinFillsTheGaugeAndThePressBursts) {
    std::vector<std::string> d = DumpLines(RunScript(R"(
wait 5.3
press btnplay
wait 2
set Slideraxspeed.gauge 0.995
set Playermuving.speedmuving 20
dump
)"));
    ASSERT_EQ(d.size(), 1u);
    const double coinsBefore = NumberAfter(d[0], "UImanager.coin");
    EXPECT_TRUE(Has(d[0], "\"_Showloaddelay\":\"0%\"")) << "set, not collected: the text waits for a coin";
    std::string topped;
    for (int i = 0; i < 40 && topped.empty(); ++i) {
        d = DumpLines(RunScript("wait 0.1\ndump\n"));
        ASSERT_EQ(d.size(), 1u);
        ASSERT_TRUE(Has(d[0], "\"Playermuving.isplay\":true")) << "the run goes on until a coin";
        if (NumberAfter(d[0], "UImanager.coin") > coinsBefore) topped = d[0];
    }
    ASSERT_FALSE(topped.empty()) << "the run picks up a coin within 4 s";
    EXPECT_EQ(NumberAfter(topped, "Slideraxspeed.gauge"), 1) << "one coin tops it up";
    EXPECT_TRUE(Has(topped, "\"_Showloaddelay\":\"100%\""));

    d = DumpLines(RunScript(R"(
press showslidermaxspeed
wait 1.5
dump
)"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Has(d[0], "\"Slideraxspeed.IntheuseingItem\":true")) << d[0];
    EXPECT_GE(NumberAfter(d[0], "Playermuving.speedmuving"), 30);
    EXPECT_GT(NumberAfter(d[0], "fieldOfView"), 75) << "the view widens";
    EXPECT_LT(NumberAfter(d[0], "Slideraxspeed.gauge"), 1) << "and the gauge drains";
}

// A burst runs through a standing train in the runner's lane: the blast zone knocks it away as
// debris and the run goes on past where it stood.
TEST_F(GaugeScript, ABurstBlastsThroughATrain) {
    std::vector<std::string> d = DumpLines(RunScript(R"(
wait 5.3
press btnplay
wait 2
set Slideraxspeed.gauge 1
set Playermuving.speedmuving 20
press showslidermaxspeed
place tauchet1 0 1.6 40
dump
)"));
    ASSERT_EQ(d.size(), 1u);
    ASSERT_TRUE(Has(d[0], "\"Slideraxspeed.IntheuseingItem\":true")) << d[0];
    GameObject* train = nullptr;
    for (GameObject* root : scene().roots())
        if (root->name == "tauchet1(Clone)" && root->activeInHierarchy()) train = root;
    ASSERT_NE(train, nullptr) << "the placed train stands ahead";
    const float trainZ = train->transform().position().z;
    const Ref<GameObject> placed = train;

    d = DumpLines(RunScript("wait 2.5\ndump\n"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Has(d[0], "\"Playermuving.isplay\":true")) << "no crash: the train was blasted";
    EXPECT_GT(Playermuving::player->transform().position().z, trainZ + 4) << "past where it stood";
    ASSERT_TRUE(placed);
    EXPECT_FALSE(placed->activeInHierarchy()) << "the train itself is taken away";
    int debris = 0;
    for (GameObject* root : scene().roots()) debris += root->name == "createship(Clone)" || root->name == "createship1(Clone)";
    EXPECT_GE(debris, 1) << "and flies apart as debris";
}

}  // namespace
}  // namespace sb
