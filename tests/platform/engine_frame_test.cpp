// Frame order, game time, waits and routine ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/detail/routine_runner.h"
#include "platform/engine.h"

namespace sb {
namespace {

// A frame is shorter than the fiftieth of a second between physics steps, so some frames run no
// step, and the expected orders and counts below depend on that mismatch.
constexpr float kFrame = 1.0f / 60.0f;

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
};

class Recorder : public Behaviour {
public:
    explicit Recorder(Journal& j) : journal(j) {}
    Journal& journal;
    void Awake() override { journal.Add("awake"); }
    void OnEnable() override { journal.Add("enable"); }
    // StartRoutine runs the routine at once up to its first co_await, so by the time Start
    // returns, EveryFrame is already waiting for the next frame.
    void Start() override {
        journal.Add("start");
        StartRoutine(EveryFrame());
    }
    void FixedUpdate() override { journal.Add("fixed"); }
    void Update() override { journal.Add("update"); }
    void LateUpdate() override { journal.Add("late"); }
    void OnDisable() override { journal.Add("disable"); }

    // The loop has no exit; the routine goes on until its owner ends it. It resumes between Update
    // and LateUpdate.
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            journal.Add("routine");
        }
    }
};

TEST(EngineFrame, HandlersRunInFrameOrder) {
    Journal j;  // outlives the engine, whose teardown still reports to it
    Engine engine;
    GameObject& go = engine.scene().CreateObject("recorder");
    go.AddComponent<Recorder>(j);
    // Awake and OnEnable run inside AddComponent because the object is active, while Start waits
    // for the first frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"awake", "enable"}));
    j.lines.clear();

    engine.Frame(kFrame);  // 0.0167 s: no physics step yet
    engine.Frame(kFrame);  // 0.0333 s: one step
    // Frame one gives start, update, late. Frame two passes 0.02 s, so it opens with fixed, and
    // the routine begun in frame one now resumes for the first time.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start", "update", "late", "fixed", "update", "routine", "late"}));
}

TEST(EngineFrame, PhysicsStepsEveryFiftiethOfGameTime) {
    struct Case { float scale; int frames; uint64_t steps; };
    // The three moving cases each add up to one second of game time: 60 / 60, 120 * 0.5 / 60 and
    // 75 * 0.8 / 60. The count must be exactly 50, so rounding in the summed frame times may not
    // lose the step that falls on the boundary.
    for (Case c : {Case{1.0f, 60, 50}, Case{0.5f, 120, 50}, Case{0.0f, 60, 0}, Case{0.8f, 75, 50}}) {
        Engine engine;
        engine.time().timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) engine.Frame(kFrame);
        EXPECT_EQ(engine.time().physicsSteps, c.steps) << "time scale " << c.scale;
        EXPECT_NEAR(engine.time().time, c.scale * c.frames * kFrame, 1e-5);
    }
}

class Waiter : public Behaviour {
public:
    float seconds = 0;
    // -1 means the routine has not got that far.
    int startedFrame = -1, resumedFrame = -1;
    bool reachedFirstWait = false;
    void Begin() { StartRoutine(Run()); }
    Routine Run() {
        startedFrame = int(engine().time().frameCount);
        reachedFirstWait = true;
        co_await Wait(seconds);
        resumedFrame = int(engine().time().frameCount);
    }
};

TEST(EngineRoutines, WaitsFollowGameTime) {
    struct Case { const char* name; float wait; float scale; int framesRun; int expectedFrames; };
    // expectedFrames: frames after the start frame until the resume; -1 = still waiting.
    const Case cases[] = {
        {"shorter than a frame resumes on the next frame", 0.0001f, 1.0f, 5, 1},
        {"zero resumes on the next frame", 0.0f, 1.0f, 5, 1},
        {"one second at full speed", 1.0f, 1.0f, 80, 60},
        {"one second stretches at 0.8", 1.0f, 0.8f, 100, 75},
        {"stands still at time scale 0", 0.1f, 0.0f, 200, -1},
    };
    // At scale 0.8 a frame adds 0.8 / 60 = 0.0133 s, so one second takes 75 frames. The runs of 80
    // and 100 frames leave room for a resume that lands one frame late.
    for (const Case& c : cases) {
        Engine engine;
        engine.time().timeScale = c.scale;
        // A frame passes first, so the waits are measured from a frame count that has already
        // moved.
        engine.Frame(kFrame);
        auto& w = engine.scene().CreateObject("w").AddComponent<Waiter>();
        w.seconds = c.wait;
        w.Begin();
        EXPECT_TRUE(w.reachedFirstWait) << c.name;
        EXPECT_EQ(w.resumedFrame, -1) << c.name << ": never in the frame it started waiting";
        for (int i = 0; i < c.framesRun; ++i) engine.Frame(kFrame);
        if (c.expectedFrames < 0) {
            EXPECT_EQ(w.resumedFrame, -1) << c.name;
        } else {
            // Floating-point sums may land one frame either side of an exact boundary.
            EXPECT_NEAR(w.resumedFrame - w.startedFrame, c.expectedFrames, 1) << c.name;
            // Where one frame is expected, the tolerance above would also accept zero; this check
            // rules out a resume in the starting frame.
            EXPECT_GE(w.resumedFrame - w.startedFrame, 1) << c.name;
        }
    }
}

// A hundred steps of 0.05 s, plain waits against a step clock.
class Stepper : public Behaviour {
public:
    int steps = 0;
    double finishedAt = -1;
    Routine Plain() {
        for (int i = 0; i < 100; ++i) {
            co_await Wait(0.05f);
            ++steps;
        }
        finishedAt = engine().time().time;
    }
    Routine Clocked() {
        StepClock clock(engine().time().time, 0.05f);
        for (int i = 0; i < 100; ++i) {
            co_await clock.Next(engine().time().time);
            ++steps;
        }
        finishedAt = engine().time().time;
    }
};

TEST(EngineRoutines, AStepClockKeepsItsScheduleWhenFramesAreLongerThanItsSteps) {
    struct Case { float fps; };
    for (const Case c : {Case{60}, Case{30}, Case{20}, Case{7}}) {
        Engine engine;
        engine.Frame(1.0f / c.fps);
        auto& plain = engine.scene().CreateObject("plain").AddComponent<Stepper>();
        auto& clocked = engine.scene().CreateObject("clocked").AddComponent<Stepper>();
        const double start = engine.time().time;
        plain.StartRoutine(plain.Plain());
        clocked.StartRoutine(clocked.Clocked());
        EXPECT_EQ(clocked.steps, 0) << c.fps << " fps: nothing before the first step is due";
        while (plain.finishedAt < 0 && engine.time().time < 60) engine.Frame(1.0f / c.fps);
        EXPECT_EQ(clocked.steps, 100) << c.fps << " fps";
        EXPECT_NEAR(clocked.finishedAt - start, 5.0, 1.0 / c.fps + 1e-4) << c.fps << " fps: five seconds whatever the frame";
        // A plain wait counts from the frame it began in: a frame longer than the step
        // stretches every step to a whole frame.
        if (c.fps < 20) {
            EXPECT_GT(plain.finishedAt - start, 10.0) << c.fps << " fps";
        }
    }
}

class Counter : public Behaviour {
public:
    int ticks = 0;
    // A wait of 0.05 s is about three frames, and rounding may make it four, so the test relies on
    // rough tick counts and not on exact ones.
    Routine Tick() {
        for (;;) {
            co_await Wait(0.05f);
            ++ticks;
        }
    }
};

TEST(EngineRoutines, OwnerRulesDecideWhenARoutineEnds) {
    enum class Act { Nothing, DisableComponent, DeactivateObject, DeactivateParent, RemoveObject, DeactivateAndReactivate };
    struct Case { const char* name; Act act; bool keepsTicking; };
    const Case cases[] = {
        {"untouched", Act::Nothing, true},
        {"component disabled only", Act::DisableComponent, true},
        {"object deactivated", Act::DeactivateObject, false},
        {"parent deactivated", Act::DeactivateParent, false},
        {"object removed", Act::RemoveObject, false},
        {"deactivated and at once reactivated", Act::DeactivateAndReactivate, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& parent = engine.scene().CreateObject("parent");
        GameObject& go = engine.scene().CreateObject("counter", &parent.transform());
        auto& counter = go.AddComponent<Counter>();
        // The plain reference `counter` dangles once its object is removed; the Ref can still be
        // asked whether the component exists.
        Ref<Counter> ref(counter);
        counter.StartRoutine(counter.Tick());
        for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
        int before = counter.ticks;
        // Ten frames are 0.167 s, enough for a tick. Without one, the later check that ticks
        // stayed the same would prove nothing.
        ASSERT_GT(before, 0) << c.name;
        switch (c.act) {
            case Act::Nothing: break;
            case Act::DisableComponent: counter.SetEnabled(false); break;
            case Act::DeactivateObject: go.SetActive(false); break;
            case Act::DeactivateParent: parent.SetActive(false); break;
            case Act::RemoveObject: engine.scene().Destroy(go); break;
            // No frame runs between the two calls, so the deactivation itself must end the
            // routine; a check made once a frame would see an active object and miss it.
            case Act::DeactivateAndReactivate: go.SetActive(false); go.SetActive(true); break;
        }
        for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
        // `counter` must not be read in this case, so the test looks at the Ref and the number of
        // live routines, then moves on.
        if (c.act == Act::RemoveObject) {
            EXPECT_FALSE(ref) << c.name;
            EXPECT_EQ(engine.routines().LiveCount(), 0u) << c.name;
            continue;
        }
        // A routine that was only paused would pick up again once its object is active. The 30
        // frames that follow show that it has ended for good.
        if (c.act == Act::DeactivateParent) parent.SetActive(true);
        if (c.act == Act::DeactivateObject) go.SetActive(true);
        for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
        // The two runs make 60 frames, about one second. Even at four frames a tick that gives 15,
        // comfortably more than ten.
        if (c.keepsTicking) EXPECT_GT(counter.ticks, before + 10) << c.name;
        else EXPECT_EQ(counter.ticks, before) << c.name;
    }
}

class PhysicsWaiter : public Behaviour {
public:
    std::vector<uint64_t> stepsSeen;
    Routine Run() {
        for (int i = 0; i < 3; ++i) {
            co_await NextPhysicsStep();
            // The step count already includes the step that woke the routine, so a routine started
            // before any step sees 1 first.
            stepsSeen.push_back(engine().time().physicsSteps);
        }
    }
};

TEST(EngineRoutines, PhysicsStepWaitResumesAfterEachStep) {
    Engine engine;
    auto& w = engine.scene().CreateObject("w").AddComponent<PhysicsWaiter>();
    w.StartRoutine(w.Run());
    // Ten frames are 0.167 s and hold eight steps; the routine records three of them and finishes.
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    EXPECT_EQ(w.stepsSeen, (std::vector<uint64_t>{1, 2, 3}));
}

class Chain : public Behaviour {
public:
    std::vector<std::string> order;
    Routine Inner() {
        order.push_back("inner start");
        co_await Wait(0.1f);
        order.push_back("inner end");
    }
    Routine Outer() {
        order.push_back("outer start");
        // Inner runs to its own wait inside StartRoutine, before Outer begins to wait on it. That
        // is why both start entries exist before any frame has run.
        co_await StartRoutine(Inner());
        order.push_back("outer end");
    }
};

TEST(EngineRoutines, ARoutineCanWaitForAnother) {
    Engine engine;
    auto& c = engine.scene().CreateObject("c").AddComponent<Chain>();
    c.StartRoutine(c.Outer());
    EXPECT_EQ(c.order, (std::vector<std::string>{"outer start", "inner start"}));
    // Twenty frames are 0.33 s, well past the inner wait of 0.1 s.
    for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c.order, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

}  // namespace
}  // namespace sb
