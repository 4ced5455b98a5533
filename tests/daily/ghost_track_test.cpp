#include <gtest/gtest.h>

#include "daily/ghost_track.h"

namespace sb {
namespace {

TEST(GhostTrack, ARecordingReadsBackToATenthOfAUnit) {
    const std::vector<GhostSample> run = {
        {0, 0.8f, 0}, {0, 0.8f, 1.52f}, {-2.5f, 0.8f, 3.04f}, {-2.5f, 3.61f, 4.6f}, {2.5f, 0.8f, 120.37f}};
    const std::string text = EncodeGhost(run);
    EXPECT_EQ(text, "0,8,0;0,8,15;-25,8,15;-25,36,16;25,8,1158;");
    const std::vector<GhostSample> back = DecodeGhost(text);
    ASSERT_EQ(back.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(back[i].x, run[i].x, 0.05f);
        EXPECT_NEAR(back[i].y, run[i].y, 0.05f);
        EXPECT_NEAR(back[i].distance, run[i].distance, 0.05f) << "steps add up without drifting";
    }
}

TEST(GhostTrack, TextThatIsNoGhostGivesNone) {
    const char* damaged[] = {"0,8", "0,8,15", "0,8,15;x", "a,b,c;", "0;8;15;", "0,8,15,3;", ",,;"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(DecodeGhost(text).empty());
    }
    EXPECT_TRUE(DecodeGhost("").empty());
}

TEST(GhostTrack, TheGhostMovesBetweenSamplesAndStopsAtTheEnd) {
    const std::vector<GhostSample> run = {{0, 0.8f, 0}, {2.5f, 0.8f, 2}, {2.5f, 2.8f, 4}};
    struct Case {
        float seconds;
        GhostSample at;
    };
    const Case cases[] = {
        {0, {0, 0.8f, 0}},
        {0.05f, {1.25f, 0.8f, 1}},
        {0.1f, {2.5f, 0.8f, 2}},
        {0.15f, {2.5f, 1.8f, 3}},
        {0.2f, {2.5f, 2.8f, 4}},
        {5, {2.5f, 2.8f, 4}},  // the run is over: it stays where it ended
        {-1, {0, 0.8f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const GhostSample g = GhostAt(run, c.seconds);
        EXPECT_NEAR(g.x, c.at.x, 1e-4f);
        EXPECT_NEAR(g.y, c.at.y, 1e-4f);
        EXPECT_NEAR(g.distance, c.at.distance, 1e-4f);
    }
    EXPECT_NEAR(GhostSeconds(run), 0.2f, 1e-6f);
    EXPECT_EQ(GhostSeconds({}), 0);
}

}  // namespace
}  // namespace sb
