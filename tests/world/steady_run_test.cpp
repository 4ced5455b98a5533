// A long run: the track keeps coming for ten minutes without creating anything but power-ups.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "world/track_fixture.h"

namespace sb {
namespace {

class SteadyRunTest : public TrackFixture {
protected:
    void TearDown() override {
        Playermuving::isplay = false;
        TrackFixture::TearDown();
    }
    // Objects that belong to power-ups on the track: the only thing a run creates.
    size_t PowerUpObjects() {
        std::function<size_t(Transform&)> subtree = [&](Transform& t) {
            size_t n = 1;
            for (Transform* c : t.children()) n += subtree(*c);
            return n;
        };
        size_t n = 0;
        for (const char* tag : {"bay", "baycao", "iteamgiay", "namcham", "x2coin", "van", "hopqua", "key"})
            for (GameObject* o : scene().FindAllWithTag(tag)) n += subtree(o->transform());
        return n;
    }
};

TEST_F(SteadyRunTest, TenMinutesOfRunningCreateNoTrackObjects) {
    StartTrack();
    RunUntilOpeningLaid();
    Playermuving::isplay = true;
    Playermuving::speedmuving = 15;
    // The HUD's pace steps would quicken the run as the score doubles; this run keeps one pace.
    UImanager::coinforuplv = std::numeric_limits<int>::max();
    const size_t others = scene().objectCount() - PowerUpObjects();
    constexpr int kFrames = 10 * 60 * 60;
    int checks = 0;
    int frame = 0;
    CarryRunner(kFrames, 15, kAboveTheTrack, [&] {
        if (++frame % 600 != 0) return;
        ++checks;
        ASSERT_EQ(scene().objectCount() - PowerUpObjects(), others) << "after " << frame / 60 << " s";
    });
    EXPECT_EQ(checks, 60);
    // 9,000 units run: every line up to there has been crossed and the ring kept pace.
    EXPECT_GT(Makesupway::checkshowx, 9000);
    EXPECT_LE(Makesupway::checkshowx, 9080);
    // The newest chunk began 300 past the line before the current one and is 80 long.
    EXPECT_FLOAT_EQ(generator().location.z, Makesupway::checkshowx + 300);
}

}  // namespace
}  // namespace sb
