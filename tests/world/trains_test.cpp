// Moving trains, the push-backs, the train spawner and the intro trains, played through the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "scene/track_parts.h"
#include "track/track_measures.h"
#include "world/Shipmuving.h"
#include "world/obstacle_patterns.h"
#include "world/track_fixture.h"
#include "world/track_ring.h"
#include "world/veldMakeship.h"
#include "world/veldShipMuvinginItro.h"

namespace sb {
namespace {

// Far out past the laid track, where nothing else stands.
constexpr float kTestHomeZ = 3000;

// Writes down what touches the runner, in order.
class ContactProbe : public Behaviour {
public:
    // Grows by one tag per contact and is emptied only by the test, so the front entry is the
    // first thing touched since the last clear.
    std::vector<std::string> tags;
    void OnCollisionEnter(const Collision& c) override {
        if (c.gameObject) tags.push_back(c.gameObject->tag);
    }
};

// Shared ground for the tests below. They set the runner's place, the speed and the live flag by
// hand, run whole frames, and read how far a train's body has left its home or how far the pattern
// objects have shifted.
class TrainsTest : public TrackFixture {
protected:
    // The run flags are statics and outlive the fixture, so a live run or a hoverboard left on
    // would leak into the next test.
    void TearDown() override {
        Playermuving::isplay = false;
        Manageritem::van = false;
        TrackFixture::TearDown();
    }
    void StartLaidTrack() {
        StartTrack();
        RunUntilOpeningLaid();
    }
    // One of the moving trains of the patterns, taken out to `home` and active.
    Shipmuving& MovingTrainAt(Vec3 home) {
        // Takes the first object in the list that carries the component, so a test that calls this
        // again for another lane gets the same train while the list keeps its order.
        for (const Ref<GameObject>& o : generator().allemty)
            if (auto* train = o->GetComponent<Shipmuving>()) {
                o->transform().SetPosition(home);
                o->SetActive(true);
                // Comes after the move, so that the body starts from the new place and BodyOffset
                // begins at 0.
                train->PutHome();
                return *train;
            }
        // The function returns a reference and has no null to hand back. The exception fails the
        // test at once.
        throw std::runtime_error("no moving train among the patterns");
    }
    // How far the body stands ahead of home (negative: toward the runner).
    static float BodyOffset(const Shipmuving& t) { return t.con->transform().position().z - t.Home().z; }
    // Keeps the runner where it is put for `frames` frames.
    void HoldRunner(Vec3 at, int frames) {
        // The placement is repeated before every frame because a live run carries the runner
        // forward itself. This way its distance to the train's home is the same at the start of
        // each frame.
        for (int i = 0; i < frames; ++i) {
            PlaceRunner(at);
            RunFrames(1);
        }
    }
    // Game seconds in one frame at 60 frames a second. Expected distances built on it stay right
    // under another time scale: at 1.5 a frame is 0.025 s, and a speed of 10 covers 0.25.
    float FrameSeconds() { return engine().time().timeScale / 60.0f; }
    // Positions of every pattern object, to see who moved.
    std::vector<float> PatternZs() {
        std::vector<float> z;
        for (const Ref<GameObject>& o : generator().allemty) z.push_back(o->transform().position().z);
        return z;
    }
    // Counts the objects whose z changed by `by`, within 0.01. Objects are paired by index, so
    // `before` must come from the same list with no fewer entries. With `by` -300, an object going
    // from 120 to -180 counts, while one laid anew elsewhere does not.
    int MovedBy(const std::vector<float>& before, float by) {
        const std::vector<float> now = PatternZs();
        int n = 0;
        for (size_t i = 0; i < now.size(); ++i) n += std::fabs(now[i] - before[i] - by) < 0.01f;
        return n;
    }
};

TEST_F(TrainsTest, MovingTrainDrivesTowardTheRunnerWithItsWholeBody) {
    StartLaidTrack();
    Shipmuving& train = MovingTrainAt({track::kLaneRight, track::kTrainPlacedY, kTestHomeZ});
    GameObject& face = *train.con->FindDeep("die");
    GameObject& model = *train.con->FindChild("model");
    // Face and model have offsets of their own from the body, so they are compared with their own
    // starting points and not with home.
    const float faceBefore = face.transform().position().z, modelBefore = model.transform().position().z;
    Playermuving::isplay = true;
    Playermuving::speedmuving = 15;
    constexpr int kFrames = 60;
    HoldRunner({0, kAboveTheTrack, kTestHomeZ - 30}, kFrames);
    // At time scale 1 this is -10 * 1/60 * 60 = -10. One frame of driving is about 0.17, so the
    // tolerance of 0.2 forgives a single frame of lag.
    const float expected = -10 * FrameSeconds() * kFrames;
    EXPECT_NEAR(BodyOffset(train), expected, 0.2f);
    // Model and colliders go with the body; the body keeps to its lane and the rails.
    EXPECT_NEAR(face.transform().position().z - faceBefore, expected, 0.2f);
    EXPECT_NEAR(model.transform().position().z - modelBefore, expected, 0.2f);
    EXPECT_FLOAT_EQ(train.con->transform().position().x, track::kLaneRight);
    EXPECT_FLOAT_EQ(train.con->transform().position().y, track::kTrainPlacedY);
    EXPECT_FLOAT_EQ(train.transform().position().z, kTestHomeZ);  // the obstacle itself stays
}

TEST_F(TrainsTest, MovingTrainStandsOutsideItsWindowOrForASlowRunnerOrWhenNoRunIsLive) {
    struct Case {
        const char* what;
        float runnerBehindHome;
        float speed;
        bool live;
    };
    // Each case breaks one condition and keeps the other two. A live run at speed 15 with the
    // runner 30 before home is the mix that drives in the test above. The middle case pins the
    // limit as strict: speed 10 itself is not enough.
    const Case cases[] = {
        {"runner 60 before home", 60, 15, true},
        {"runner at exactly speed 10", 30, 10, true},
        {"no run live", 30, 15, false},
    };
    StartLaidTrack();
    Shipmuving& train = MovingTrainAt({0, track::kTrainPlacedY, kTestHomeZ});
    for (const Case& c : cases) {
        // Clears whatever an earlier case did to the body, so each case is judged from offset 0.
        // Had the train driven, 30 frames would show as about 5 units.
        train.PutHome();
        Playermuving::isplay = c.live;
        Playermuving::speedmuving = c.speed;
        HoldRunner({0, kAboveTheTrack, kTestHomeZ - c.runnerBehindHome}, 30);
        EXPECT_FLOAT_EQ(BodyOffset(train), 0) << c.what;
    }
}

TEST_F(TrainsTest, MovingTrainBodyGoesHomeByItsRules) {
    struct Case {
        const char* what;
        float runnerPastHome;
        float bodyOffset;
        bool home;
    };
    // The cases stand in pairs on either side of a limit: the runner 79 or 60 past home, and the
    // body 46 or 40 out with the runner far off.
    const Case cases[] = {
        {"runner 79 past home", 79, -20, true},
        {"body out over 45 while the runner is far", -400, -46, true},
        {"runner 60 past, body under way", 60, -20, false},
        {"runner far ahead, body 40 out", -400, -40, false},
    };
    StartLaidTrack();
    Shipmuving& train = MovingTrainAt({0, track::kTrainPlacedY, kTestHomeZ});
    Playermuving::isplay = true;
    Playermuving::speedmuving = 15;
    for (const Case& c : cases) {
        // The body is set down at its offset directly, so one frame is enough to see whether the
        // rule sends it home.
        train.con->transform().SetPosition(train.Home() + Vec3{0, 0, c.bodyOffset});
        HoldRunner({0, kAboveTheTrack, kTestHomeZ + c.runnerPastHome}, 1);
        if (c.home) {
            EXPECT_FLOAT_EQ(BodyOffset(train), 0) << c.what;
        } else {
            // A body left alone may stand or drive on, so only an upper bound is checked: from -20
            // it must still be below -19.5, which a return to 0 would break.
            EXPECT_LT(BodyOffset(train), c.bodyOffset + 0.5f) << c.what;  // not home
        }
    }
}

TEST_F(TrainsTest, MovingTrainThatTravelledFortyFiveStartsAgainFromHome) {
    StartLaidTrack();
    Shipmuving& train = MovingTrainAt({0, track::kTrainPlacedY, kTestHomeZ});
    Playermuving::isplay = true;
    Playermuving::speedmuving = 15;
    float furthest = 0;
    bool wentHome = false;
    float last = 0;
    // Covering 45 units at 10 a second takes 4.5 s at time scale 1, so six seconds hold one full
    // trip and the start of the next.
    for (int i = 0; i < 6 * 60; ++i) {
        HoldRunner({0, kAboveTheTrack, kTestHomeZ + 20}, 1);
        const float off = BodyOffset(train);
        furthest = std::min(furthest, off);
        // Driving only lowers the offset, by about 0.17 a frame, so a rise of more than 1 within
        // one frame can only be the jump home.
        if (off > last + 1) wentHome = true;
        last = off;
    }
    EXPECT_TRUE(wentHome);
    // The half unit leaves room for the frame in which the body steps past 45 before it is sent
    // back.
    EXPECT_GE(furthest, -45.5f);
}

TEST_F(TrainsTest, PatternTakenUpAgainBringsItsTrainHome) {
    StartLaidTrack();
    Shipmuving& train = MovingTrainAt({0, track::kTrainPlacedY, kTestHomeZ});
    train.con->transform().SetPosition(train.Home() + Vec3{0, 0, -30});
    // No frame runs between switching off and on, so it is the activation itself that must bring
    // the body home, not a later update.
    train.gameObject().SetActive(false);
    train.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(BodyOffset(train), 0);
}

TEST_F(TrainsTest, PatternSevenTrainsKeepToTheRailsThoughPlacedHigher) {
    StartLaidTrack();
    int seen = 0;
    // The obstacle keeps its own height of 2 while its body must sit at the rail height as soon as
    // it is activated. Both are read without running a frame.
    for (const Ref<GameObject>& o : generator().mapemty[7]) {
        auto* train = o->GetComponent<Shipmuving>();
        if (!train) continue;
        ++seen;
        o->SetActive(true);
        EXPECT_FLOAT_EQ(o->transform().position().y, 2.0f);
        EXPECT_FLOAT_EQ(train->con->transform().position().y, track::kTrainPlacedY);
    }
    // Guards the loop above, which would pass without checking anything if the pattern held no
    // moving trains.
    EXPECT_EQ(seen, 2);
}

TEST_F(TrainsTest, HeadOnWithAMovingTrainTouchesItsDieFaceFirst) {
    StartLaidTrack();
    ContactProbe& probe = runner().AddComponent<ContactProbe>();
    Makesupway::checkshowx = 1e6f;  // no chunk or pattern comes out there meanwhile
    for (float lane : track::kLaneX) {
        // Each lane's hit is a crash and ends the run: the next lane starts a live one again.
        Playermuving::isplay = true;
        Playermuving::speedmuving = 15;
        Shipmuving& train = MovingTrainAt({lane, track::kTrainPlacedY, kTestHomeZ});
        probe.tags.clear();
        // Runner and train close at 25 a second: they meet well within three seconds.
        float z = kTestHomeZ - 40;
        for (int f = 0; f < 180 && probe.tags.empty(); ++f) {
            z += 15 * FrameSeconds();
            PlaceRunner({lane, 0.8f, z});
            RunFrames(1);
        }
        ASSERT_FALSE(probe.tags.empty()) << "lane " << lane;
        EXPECT_EQ(probe.tags.front(), "die") << "lane " << lane;
        EXPECT_LT(BodyOffset(train), -1) << "the train was moving";
        train.gameObject().SetActive(false);
        // The crash's game over plays out (its offer runs out) before the next lane's run.
        RunFrames(int(4 / FrameSeconds()));
    }
}

TEST_F(TrainsTest, PushBacksMoveEverythingBackAndLeaveTheRunnerBehindTheLine) {
    struct Case {
        const char* what;
        bool secondKind;
        float behindLine;
        bool liveAfter;
    };
    // The two routines differ in how far behind the line they leave the runner and in whether the
    // run is live afterwards.
    const Case cases[] = {
        {"revive with keys", false, 30, true},
        {"after a game over", true, 45, false},
    };
    for (const Case& c : cases) {
        StartLaidTrack();
        Makesupway& g = generator();
        const std::vector<float> before = PatternZs();
        constexpr float kRunnerZ = 20;
        PlaceRunner({track::kLaneRight, 0.8f, kRunnerZ});
        // The run starts out dead in both cases, so a live run afterwards can only come from the
        // push-back.
        Playermuving::isplay = false;
        Playermuving::speedmuving = 0;  // so the runner stays where the push-back puts it
        // Switched on first, so that finding it off later shows the push-back did it.
        g.MapHowToPlay->SetActive(true);
        g.StartRoutine(c.secondKind ? g.MuvingbackAllemtyWendie() : g.MuvingbackAllemtyWenhaveitemVan(false));
        RunSeconds(1);
        // The push-back lays one new pattern, and lasrandum tells which. Its objects are placed
        // anew and need not sit 300 back, so they are left out of the count below.
        const int newPattern = PatternForDraw(g.lasrandum);
        const size_t newObjects = g.mapemty[size_t(newPattern)].size();
        // A lower bound, since an object of the new pattern may happen to land exactly 300 back
        // too. With 100 objects and 8 in the new pattern, at least 92 must have moved.
        EXPECT_GE(MovedBy(before, -300), int(g.allemty.size() - newObjects)) << c.what;
        // Only the freshly laid pattern is out, about 96 past the line.
        EXPECT_EQ(g.ActiveObstacleCount(), int(newObjects)) << c.what;
        EXPECT_FALSE(g.MapHowToPlay->activeSelf()) << c.what;
        const Vec3 p = runner().transform().position();
        EXPECT_FLOAT_EQ(p.x, 0) << c.what;
        EXPECT_NEAR(p.z, Makesupway::checkshowx - c.behindLine, 0.01f) << c.what;
        EXPECT_EQ(Playermuving::isplay, c.liveAfter) << c.what;
        EXPECT_TRUE(g.alowback) << c.what;
        // The greeting coins begin 16 past where the runner stood before it was moved.
        float nearest = 1e9f;
        // With no coin active, nearest keeps its huge starting value and the check below fails.
        // The right answer is 20 + 16 = 36.
        for (const Ref<GameObject>& coin : g.ManagerAllcoin)
            if (coin->activeSelf()) nearest = std::min(nearest, coin->transform().position().z);
        EXPECT_NEAR(nearest, kRunnerZ + 16, 0.5f) << c.what;
    }
}

TEST_F(TrainsTest, ResumingPushBackStartsOnlyWhenItCannotReviveALostRun) {
    struct Case {
        const char* what;
        bool checkvan, live, hoverboard;
        bool pushed, liveAfter;
    };
    // With checkvan true the push-back needs a live run or the hoverboard. With it false it goes
    // ahead regardless and makes the run live again.
    const Case cases[] = {
        {"burst ends after a crash", true, false, false, false, false},
        {"burst ends in a live run", true, true, false, true, true},
        {"hoverboard crash", true, false, true, true, true},
        {"revive with keys", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        StartLaidTrack();
        Makesupway& g = generator();
        const std::vector<float> before = PatternZs();
        const float runnerZ = runner().transform().position().z;
        Playermuving::isplay = c.live;
        Manageritem::van = c.hoverboard;
        // The van flag is cleared straight after this call, before any frame runs. The hoverboard
        // case therefore holds only if the routine reads the flag as it starts.
        g.StartRoutine(g.MuvingbackAllemtyWenhaveitemVan(c.checkvan));
        Manageritem::van = false;  // the board goes within 0.3 s
        // Past the push-back and its reopening (0.42 s), and then some.
        RunSeconds(1);
        // One object moved by 300 is proof enough here; the test above checks how many move.
        EXPECT_EQ(MovedBy(before, -300) > 0, c.pushed) << c.what;
        EXPECT_EQ(Playermuving::isplay, c.liveAfter) << c.what;
        if (!c.pushed) {
            EXPECT_FLOAT_EQ(runner().transform().position().z, runnerZ) << c.what;
        }
        // Holds for the refused case too: a refusal must not leave later push-backs locked out.
        EXPECT_TRUE(g.alowback) << c.what;
    }
}

TEST_F(TrainsTest, SecondResumingPushBackWithinTheFirstIsRefused) {
    StartLaidTrack();
    Makesupway& g = generator();
    const std::vector<float> before = PatternZs();
    Playermuving::isplay = true;
    g.StartRoutine(g.MuvingbackAllemtyWenhaveitemVan(true));
    // Lands inside the first push-back, which takes 0.42 s with its reopening, so the second
    // request meets a closed alowback.
    RunSeconds(0.1f);
    EXPECT_FALSE(g.alowback);
    g.StartRoutine(g.MuvingbackAllemtyWenhaveitemVan(true));
    RunSeconds(1);
    // Two push-backs would add up to 600. None at 600 and some at 300 means that exactly the first
    // one took effect.
    EXPECT_EQ(MovedBy(before, -600), 0);
    EXPECT_GT(MovedBy(before, -300), 0);
}

TEST_F(TrainsTest, IntroTrainsCrossBehindTheTrackAndNeverComeOntoALane) {
    StartTrack();
    const GameObject* apron = scene().Find("start apron");
    ASSERT_NE(apron, nullptr);
    const float trackStartZ = apron->transform().position().z;
    struct Watched {
        GameObject* train;
        float startX;
        bool looped = false;
    };
    std::vector<Watched> trains;
    for (const char* name : {"Shipmuvingleft", "Shipmuvingright"}) {
        GameObject* t = scene().Find(name);
        ASSERT_NE(t, nullptr) << name;
        ASSERT_NE(t->GetComponent<veldShipMuvinginItro>(), nullptr) << name;
        trains.push_back({t, t->transform().position().x});
    }
    // The speeds have opposite signs, yet the loop below requires both trains to travel toward +x.
    EXPECT_FLOAT_EQ(trains[0].train->GetComponent<veldShipMuvinginItro>()->speed, 10);
    EXPECT_FLOAT_EQ(trains[1].train->GetComponent<veldShipMuvinginItro>()->speed, -10);
    std::vector<float> lastX;
    for (const Watched& w : trains) lastX.push_back(w.startX);
    // Twelve seconds: long enough for both to go round once.
    for (int f = 0; f < 12 * 60; ++f) {
        RunFrames(1);
        for (size_t i = 0; i < trains.size(); ++i) {
            GameObject& t = *trains[i].train;
            const float x = t.transform().position().x;
            // A drop of more than 50 in one frame counts as going round to the start; a smaller
            // step backward fails the test.
            if (x < lastX[i] - 50) trains[i].looped = true;
            else EXPECT_GE(x, lastX[i]) << t.name << ": it goes toward +x";
            lastX[i] = x;
            EXPECT_LT(x, 10.5f) << t.name;
            // Each car is checked by its own position, since a long train could reach the track
            // with one car while its root stays clear.
            for (Transform* car : t.transform().children()) {
                const Vec3 c = car->position();
                // Across its line a car is as wide as any train; it must end before the track does.
                ASSERT_LT(c.z + track::kTrainHalfWidth, trackStartZ) << t.name << " at x " << c.x;
                EXPECT_NEAR(c.y, track::kFloorTop, 0.01f) << t.name;
            }
        }
    }
    for (const Watched& w : trains) EXPECT_TRUE(w.looped) << w.train->name;
}

TEST_F(TrainsTest, SpawnerLaysSevenTrainsDownTheLanesOnce) {
    StartTrack();
    GameObject& templates = scene().CreateObject("templates");
    // The template carries the same tag as the cars it yields. Its parent is off so that the
    // search below can find nothing before the first train is laid.
    templates.SetActive(false);
    GameObject& templ = AddTemplate(templates, "spawnercar", [](Scene& s) -> GameObject& {
        GameObject& car = s.CreateObject("spawnercar");
        car.tag = "spawnercar";
        return car;
    });
    GameObject& holder = scene().CreateObject("spawner");
    auto& spawner = holder.AddComponent<veldMakeship>();
    // Set before any frame runs, so the spawner has its template by the time it starts laying.
    spawner.ship = &templ;
    RunSeconds(0.5f);
    EXPECT_EQ(veldMakeship::makeshipinstan.get(), &spawner);
    EXPECT_TRUE(scene().FindAllWithTag("spawnercar").empty()) << "nothing before a second has passed";
    RunSeconds(1.5f);
    std::vector<int> lengths;
    // Lengths are drawn at random, so the log is where the test learns them. The prefix is seven
    // characters long, and the number is read from index 7 on.
    for (const std::string& line : logLines())
        if (line.rfind("cho ra ", 0) == 0) lengths.push_back(std::stoi(line.substr(7)));
    // Stops the test on a wrong count, because the loop below indexes lengths up to 6.
    ASSERT_EQ(lengths.size(), 7u);
    // Every train starts at its step and runs on, 8 a car; the last two may share z 232.
    std::vector<float> carZ;
    for (GameObject* car : scene().FindAllWithTag("spawnercar")) {
        if (car == &templ) continue;
        const Vec3 p = car->transform().position();
        EXPECT_FLOAT_EQ(p.y, 1.6f);
        EXPECT_TRUE(p.x == 0 || p.x == -2.5f || p.x == 2.5f) << p.x;
        carZ.push_back(p.z);
    }
    const float starts[] = {0, 40, 80, 120, 160, 200, 232};
    std::vector<float> expected;
    for (size_t i = 0; i < 7; ++i) {
        // A logged 0 means one car, 1 means three and anything else five. A 1 for the train at 40
        // gives cars at 40, 48 and 56; five cars from 200 end at 232, where the last train begins.
        const int n = lengths[i] == 0 ? 1 : lengths[i] == 1 ? 3 : 5;
        for (int k = 0; k < n; ++k) expected.push_back(starts[i] + 8.0f * float(k));
    }
    // The order of the search result is not relied on, so both lists are sorted. Duplicates stay
    // in, so a shared 232 must appear twice. Exact comparison works because these small whole
    // numbers are exact as floats.
    std::sort(carZ.begin(), carZ.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(carZ, expected);
    // It keeps the last car laid.
    EXPECT_FLOAT_EQ(spawner.datalocation, expected.back());
    // Laid once: nothing more comes.
    const size_t laid = scene().FindAllWithTag("spawnercar").size();
    RunSeconds(2);
    EXPECT_EQ(scene().FindAllWithTag("spawnercar").size(), laid);
}

}  // namespace
}  // namespace sb
