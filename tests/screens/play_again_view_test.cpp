// A new run from the results draws the world as a first run does: the camera that was
// shortened to hide the track behind the results sees as far again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class PlayAgainView : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ResetSharedRunState();
        StartGame(3);
    }
};

TEST_F(PlayAgainView, TheWorldAndTheRunnerAreDrawnAsOnTheFirstRun) {
    // A first run straight into a train, the new-best stage tapped away, then PLAY AGAIN.
    const std::string out = RunScript(R"(
wait 7
press btnplay
wait 2
dump
wait 21
press btntabtabcontinued
wait 3
dump
press Playagainshowhide
wait 2
dump
)");
    const std::vector<std::string> d = DumpLines(out);
    ASSERT_EQ(d.size(), 3u) << out;
    const double firstRun = NumberAfter(d[0], "meshesDrawn");
    ASSERT_GT(firstRun, 40) << d[0];
    EXPECT_TRUE(Has(d[1], "\"panellost\"")) << "the results are up before PLAY AGAIN";
    EXPECT_TRUE(Has(d[2], "\"Playermuving.isplay\":true")) << d[2];
    EXPECT_GT(NumberAfter(d[2], "meshesDrawn"), 0.7 * firstRun) << d[2];
    EXPECT_TRUE(Has(d[2], "\"runnerOnScreen\":true")) << d[2];
}

}  // namespace
}  // namespace sb
