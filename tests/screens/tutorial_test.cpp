// The first run's four swipe hints: each starts once at its distance, from its place, and
// the last one hands the run back to the normal pace.
#include <gtest/gtest.h>

#include <cmath>

#include "gameover_fixture.h"
#include "platform/physics_components.h"
#include "screens/veldhowtoplay.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

class Tutorial : public GameOverFixture {
protected:
    veldhowtoplay& hints() { return *veldhowtoplay::Howtoplay; }
    Vec3 HintAt() { return hints().howtostyle->transform().localPosition(); }
    float ArrowAngle() {
        float z = hints().howtostylerotay->transform().localEulerAngles().z;
        if (z > 180) z -= 360;
        return z;
    }
    void RunnerTo(float z) {
        Vec3 p = Playermuving::player->transform().position();
        Playermuving::player->transform().SetPosition({p.x, p.y, z});
    }
};

TEST_F(Tutorial, EachHintStartsOnceFromItsPlace) {
    Boot();
    Play();
    ASSERT_TRUE(Makesupway::isnewgame);
    ASSERT_TRUE(Shown(ui().UIHowToPlay));
    Playermuving::speedmuving = 0;  // the case moves the runner itself
    // Set down along the tutorial track, the runner would land inside its obstacles.
    for (Collider* c : Playermuving::player->gameObject().GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    const ScreenSize s = engine().screen();
    struct Hint {
        float z;
        bool veldhowtoplay::*flag;
        Vec2 from;
        float angle;
    };
    const Hint cases[] = {
        {8, &veldhowtoplay::rightbol, {0, float(s.height / 2)}, 0},
        {29, &veldhowtoplay::Leftbol, {float(s.width), float(s.height / 2)}, 180},
        {41, &veldhowtoplay::upbol, {float(s.width / 2), 0}, 90},
        {56, &veldhowtoplay::downbol, {float(s.width / 2), float(s.height)}, -90},
    };
    // The camera's start move ramps the run's speed up; the runner must stay where it is put.
    auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Playermuving::speedmuving = 0;
            RunFrames(1);
        }
    };
    hold(2);
    for (const Hint& h : cases) EXPECT_TRUE(hints().*h.flag) << "no hint before its distance";
    for (const Hint& h : cases) {
        SCOPED_TRACE(h.z);
        RunnerTo(h.z - 2);
        hold(2);
        EXPECT_TRUE(hints().*h.flag);
        RunnerTo(h.z);
        hold(1);
        EXPECT_FALSE(hints().*h.flag);
        EXPECT_EQ(HintAt().x, h.from.x);
        EXPECT_EQ(HintAt().y, h.from.y);
        EXPECT_NEAR(std::remainder(ArrowAngle() - h.angle, 360.0f), 0, 0.01f);
        // Moving on from there, never placed back at the start: the hint plays once.
        hold(6);
        EXPECT_FALSE(HintAt().x == h.from.x && HintAt().y == h.from.y) << "the arrow slides";
        // Each hint plays to its end before the runner reaches the next distance.
        hold(120);
    }
    // The last hint ended the tutorial: the normal pace and the overlay gone.
    EXPECT_EQ(engine().time().timeScale, 0.8f);
    EXPECT_FALSE(Shown(ui().UIHowToPlay));
}

TEST_F(Tutorial, AHintStopsWhenTheNextOneBegins) {
    Boot();
    Play();
    Playermuving::speedmuving = 0;
    RunnerTo(8);
    RunFrames(4);
    const float rightX = HintAt().x;
    EXPECT_GT(rightX, 0);
    RunnerTo(29);
    RunFrames(1);
    // Placed at the right edge, then the right-swipe hint's step of that frame, its last.
    const float takeover = HintAt().x;
    EXPECT_EQ(takeover, float(engine().screen().width) + 20);
    RunFrames(6);
    // One frame for its first short wait, then a step a frame.
    EXPECT_EQ(HintAt().x, takeover - 5 * 20) << "only the left-swipe hint moves it now";
}

TEST_F(Tutorial, ACrashBeforeTheLastHintHidesTheOverlayAndKeepsThePace) {
    Boot();
    Play();
    Playermuving::speedmuving = 0;
    engine().time().timeScale = 0.6f;
    RunnerTo(30);
    RunFrames(3);
    Crash();
    RunFrames(2);
    EXPECT_FALSE(Shown(ui().UIHowToPlay));
    EXPECT_EQ(engine().time().timeScale, 0.6f);
    EXPECT_TRUE(hints().downbol) << "the fourth hint never came";
}

TEST_F(Tutorial, ALaterGameShowsNoHints) {
    BootWith([](Store& s) { s.SetInt("hd", 1); });
    Play();
    EXPECT_FALSE(Makesupway::isnewgame);
    EXPECT_FALSE(Shown(ui().UIHowToPlay));
}

}  // namespace
}  // namespace sb
