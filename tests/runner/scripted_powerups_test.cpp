// Power-ups taken in a scripted run, as a bug report would play them: a magnet, a jetpack and
// sneakers in turn, and a hoverboard that takes a crash; the dumps show the flags and heights.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/store.h"
#include "runner_fixture.h"

namespace sb {
namespace {

// Plays automation scripts that place pick-ups ahead of the runner and judges each run from the
// dumps it prints. Samples turns every dump line into a height, a distance and the raw text, in
// print order, so an index in a test is the position of a dump command in its script. Adding or
// removing a dump shifts the later indexes, which is why the number of samples is asserted before
// any is read.
struct Sample {
    float y = 0, z = 0;
    std::string text;
    // This is a plain text search, so a part must be spelled as the dump writes it. The closing
    // quote matters: without it "IKanimation.iklegth" would also match "IKanimation.iklegth1".
    bool Has(const std::string& part) const { return text.find(part) != std::string::npos; }
};

std::vector<Sample> Samples(const std::string& out) {
    static const std::string key = "\"runner\":{\"position\":[";
    std::vector<Sample> found;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        // A last line without a newline still counts: end becomes the size, and start then passes
        // it and ends the loop.
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        size_t at = line.find(key);
        if (at == std::string::npos) continue;
        Sample s;
        float x = 0;
        // x is read only to get past it. A line that does not yield three numbers is dropped and
        // shows up as a wrong sample count in the test.
        if (std::sscanf(line.c_str() + at + key.size(), "%f,%f,%f", &x, &s.y, &s.z) != 3) continue;
        s.text = line;
        found.push_back(s);
    }
    return found;
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

class ScriptedPowerUps : public RunnerFixture {
protected:
    // A player past the tutorial, so the run lays its ordinary track.
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        // As the first game over leaves it.
        engine().store()->SetInt("hd", 1);
        // The flag must be saved before the second start, which is the one that has to find it.
        ASSERT_TRUE(engine().store()->Save());
        // Class-wide fields outlive a game, so they are put back before the new start; otherwise
        // it would inherit what the first one left.
        ResetSharedRunState();
        StartGame();
    }
};

TEST_F(ScriptedPowerUps, AMagnetSneakersAndAJetpackInTurn) {
    const std::string out = RunScript(R"(
wait 5.3
press btnplay
wait 2.2
place itemnamcham 0 0.8 5
wait 0.6
dump
place itemgiay 0 0.8 4
wait 0.5
# the timed flags are their timers'; a jump with the sneakers' flag set
set Manageritem.giay true
dump
swipe up
wait 0.6
dump
wait 1.2
place itembay 0 0.8 5
wait 0.6
dump
wait 3.6
dump
wait 7
dump
)");
    const std::vector<Sample> s = Samples(out);
    ASSERT_EQ(s.size(), 6u) << out.substr(0, 400);
    EXPECT_TRUE(s[0].Has("\"Makesupway.isnewgame\":false")) << "the ordinary track";
    EXPECT_TRUE(s[0].Has("\"IKanimation.iklegth\":1")) << "the magnet hand is up";
    EXPECT_TRUE(s[1].Has("\"Manageritem.giay\":true"));
    EXPECT_LT(s[1].y, 2.5f) << "on the ground but for the sneakers' little bounce";
    EXPECT_GT(s[2].y, 5.5f) << "a sneakers jump goes far above the 2.8 of a plain one";
    EXPECT_TRUE(s[3].Has("\"Manageritem.baycoin\":true"));
    EXPECT_TRUE(s[3].Has("\"IKanimation.iklegth1\":1")) << "both hands on the jetpack";
    EXPECT_GT(s[3].y, 0.9f) << "rising";
    EXPECT_NEAR(s[4].y, 14.9f, 1e-3f) << "cruising";
    EXPECT_TRUE(s[4].Has("\"Manageritem.baycoin\":true"));
    EXPECT_TRUE(s[4].Has("\"Manageritem.giay\":false")) << "the flight takes the sneakers' flag";
    // The trail ends in prizes at flight height; with this seed the runner takes the long
    // jetpack there and cruises on at the same height.
    EXPECT_TRUE(s[5].Has("\"Manageritem.baylongcoin\":true"));
    EXPECT_NEAR(s[5].y, 14.9f, 1e-3f) << "cruising on";
    EXPECT_TRUE(s[5].Has("\"Manageritem.baycoin\":false")) << "the jetpack has ended";
    EXPECT_TRUE(s[5].Has("\"Playermuving.isplay\":true"));
}

TEST_F(ScriptedPowerUps, AHoverboardRunSurvivesOneCrash) {
    const std::string out = RunScript(R"(
store van 0
wait 5.3
press btnplay
wait 2.2
place itemvan 0 0.8 5
wait 0.8
# the board's flag is its timer's
set Manageritem.van true
dump
place tauchet1 0 0 14
)" + Repeat("wait 0.1\ndump\n", 40));
    const std::vector<Sample> s = Samples(out);
    // One dump before the train and forty after it make 41, the forty spaced 0.1 seconds apart.
    ASSERT_EQ(s.size(), 41u) << out.substr(0, 400);
    EXPECT_TRUE(s[0].Has("\"Playermuving.isplay\":true"));
    EXPECT_TRUE(s[0].Has("\"van\":0")) << "the board picked up is the one put on";
    EXPECT_TRUE(s[0].Has("\"Manageritem.van\":true"));
    // The moment of the crash is not fixed, so the first dump with the run stopped is searched
    // for. The bound is tested before the sample is read, and crash equals the size if there is
    // none.
    size_t crash = 0;
    while (crash < s.size() && !s[crash].Has("\"Playermuving.isplay\":false")) ++crash;
    ASSERT_LT(crash, s.size()) << "the train is hit";
    EXPECT_TRUE(s[crash].Has("\"Manageritem.van\":true")) << "the board takes the crash";
    EXPECT_TRUE(s.back().Has("\"Manageritem.van\":false")) << "and is gone";
    EXPECT_TRUE(s.back().Has("\"Playermuving.isplay\":true")) << "the run goes on";
    EXPECT_GT(s.back().z, s[crash].z);
}

}  // namespace
}  // namespace sb
