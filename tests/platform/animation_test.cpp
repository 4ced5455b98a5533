// Animators: parameters, state changes, clip sampling, events, time, the IK pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/detail/animation_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render_components.h"
#include "platform/ui.h"

namespace sb {
namespace {

// Quarter seconds add up exactly in floats, so state times land on keys.
constexpr float kStep = 0.25f;

// Gives each test its own engine and a rig, arm, hand chain. Clip paths start at the animated
// object, so with the animator on the rig "" is the rig itself and "arm/hand" its grandchild.
// Members are built in declaration order: the engine has to come first, and each parent before its
// child.
struct AnimFixture : ::testing::Test {
    Engine engine;
    GameObject& root = engine.scene().CreateObject("rig");
    GameObject& arm = engine.scene().CreateObject("arm", &root.transform());
    GameObject& hand = engine.scene().CreateObject("hand", &arm.transform());
    std::shared_ptr<AnimatorController> ctrl = std::make_shared<AnimatorController>();

    Animator& MakeAnimator(GameObject& go) {
        Animator& a = go.AddComponent<Animator>();
        a.SetController(ctrl);
        return a;
    }
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

// Moves the root's x from 0 to `to` over `length` seconds.
AnimationClip SlideX(float length, float to = 1) {
    // The keys make x equal to t * to / length. SlideX(4, 4) therefore shows the state time
    // itself: x is 0.5 after two quarter-second frames.
    AnimationClip c;
    c.name = "slide";
    c.Position("", {{0, {0, 0, 0}}, {length, {to, 0, 0}}});
    return c;
}

// Takes over the log sink for its lifetime and hands the former one back when destroyed. The sink
// holds a pointer to this object, so it must not be copied or moved while installed, and nested
// captures must end in reverse order.
struct LogCapture {
    std::vector<std::string> lines;
    LogSink previous;
    LogCapture() {
        // The view is copied into a string because its text may not outlive the call.
        previous = SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { SetLogSink(std::move(previous)); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AnimFixture, AnimatorParametersReadFalseAndZeroUntilSet) {
    Animator& a = MakeAnimator(root);
    EXPECT_FALSE(a.GetBool("running"));
    EXPECT_EQ(a.GetInteger("lane"), 0);

    a.SetBool("running", true);
    a.SetInteger("lane", -1);
    // Booleans and integers live under separate names, so this must leave the boolean "running"
    // true, just as the integer "lane" of -1 must not make GetBool("lane") true.
    a.SetInteger("running", 7);  // the same name as an integer is a separate parameter
    EXPECT_TRUE(a.GetBool("running"));
    EXPECT_EQ(a.GetInteger("lane"), -1);
    EXPECT_EQ(a.GetInteger("running"), 7);
    EXPECT_FALSE(a.GetBool("lane"));

    a.SetBool("running", false);
    EXPECT_FALSE(a.GetBool("running"));
}

TEST_F(AnimFixture, AnimatorBoolTransitionSwitchesStateBothWays) {
    ctrl->AddState("Idle").loop = true;
    ctrl->AddState("Run").loop = true;
    ctrl->AddTransition("Idle", "Run").WhenTrue("running");
    ctrl->AddTransition("Run", "Idle").WhenFalse("running");
    Animator& a = MakeAnimator(root);

    // Nothing calls Play here: the animator starts in the first state added, and stays there while
    // its condition is false.
    Frames(3);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.SetBool("running", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Run");
    EXPECT_EQ(a.stateTime(), 0.0f);  // entered at the end of that frame
    Frames(2);
    EXPECT_EQ(a.currentStateName(), "Run");
    EXPECT_EQ(a.stateTime(), 2 * kStep);
    a.SetBool("running", false);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

// Checks each comparison on both sides of its boundary. Greater and Less are strict: 2 is not
// greater than 2, and 0 is not less than 0.
TEST_F(AnimFixture, AnimatorIntegerConditions) {
    struct Case { ConditionKind kind; int threshold; int value; bool switches; };
    const Case cases[] = {
        {ConditionKind::Equals, 2, 2, true},   {ConditionKind::Equals, 2, 3, false},
        {ConditionKind::Greater, 2, 3, true},  {ConditionKind::Greater, 2, 2, false},
        {ConditionKind::Less, 0, -1, true},    {ConditionKind::Less, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A new controller and object for each case keep the state and the parameter of one case
        // out of the next.
        auto ctl = std::make_shared<AnimatorController>();
        ctl->AddState("A");
        ctl->AddState("B");
        ctl->AddTransition("A", "B").conditions.push_back({c.kind, "n", c.threshold});
        GameObject& go = engine.scene().CreateObject("x");
        Animator& a = go.AddComponent<Animator>();
        a.SetController(ctl);
        a.SetInteger("n", c.value);
        Frames(1);
        EXPECT_EQ(a.currentStateName(), c.switches ? "B" : "A")
            << "kind " << int(c.kind) << " threshold " << c.threshold << " value " << c.value;
    }
}

TEST_F(AnimFixture, AnimatorExitTimeTransitionWaitsForTheClip) {
    ctrl->AddState("Intro", SlideX(1.0f));
    ctrl->AddState("Loop").loop = true;
    // Exit time is measured as a fraction of the clip, so three frames reach 0.75 and the fourth
    // reaches 1.0 and leaves. Loop has no tracks, so nothing overwrites the final x of 1.
    ctrl->AddTransition("Intro", "Loop").AtExitTime(1.0f);
    Animator& a = MakeAnimator(root);

    Frames(3);
    EXPECT_EQ(a.currentStateName(), "Intro");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.75f);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Loop");
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 1.0f);  // the intro's last pose stands
}

TEST_F(AnimFixture, AnimatorExitTimeAndConditionBothNeeded) {
    ctrl->AddState("A", SlideX(1.0f));
    ctrl->AddState("B");
    ctrl->AddTransition("A", "B").WhenTrue("go").AtExitTime(0.5f);
    Animator& a = MakeAnimator(root);
    a.SetBool("go", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "A");  // 0.25 of the clip
    a.SetBool("go", false);
    Frames(3);
    EXPECT_EQ(a.currentStateName(), "A");  // past the exit time but not allowed
    // The clip is already past its end here. The exit time is a threshold to be at or beyond, not
    // a moment to be caught, so the switch still happens as soon as the condition holds.
    a.SetBool("go", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "B");
}

TEST_F(AnimFixture, AnimatorAnyStateTransitionNeverReentersItsTarget) {
    ctrl->AddState("Run", SlideX(1.0f)).loop = true;
    ctrl->AddState("Fall", SlideX(1.0f));
    // The condition stays true after the switch. If the transition could take its own target
    // again, Fall would restart every frame and its state time would stay at 0 instead of reaching
    // 0.5.
    ctrl->AddAnyStateTransition("Fall").WhenTrue("falling");
    Animator& a = MakeAnimator(root);
    Frames(1);
    a.SetBool("falling", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Fall");
    Frames(2);
    EXPECT_EQ(a.currentStateName(), "Fall");
    EXPECT_EQ(a.stateTime(), 2 * kStep);  // not restarted each frame
}

// Covers times before, on, between and after the keys. At 1.5, halfway between the last two keys,
// y goes from 0 to 4 and gives 2, and z gives -1. Times outside the range take the nearest end
// key.
TEST(AnimClip, KeyframesInterpolateLinearly) {
    const std::vector<Vec3Key> keys = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, -2}}};
    struct Case { float t; Vec3 want; };
    const Case cases[] = {
        {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {0.25f, {0.5f, 0, 0}}, {1, {2, 0, 0}},
        {1.5f, {2, 2, -1}}, {2, {2, 4, -2}}, {9, {2, 4, -2}},
    };
    for (const Case& c : cases) {
        Vec3 v = SampleVec3(keys, c.t);
        EXPECT_NEAR(v.x, c.want.x, 1e-5) << "t=" << c.t;
        EXPECT_NEAR(v.y, c.want.y, 1e-5) << "t=" << c.t;
        EXPECT_NEAR(v.z, c.want.z, 1e-5) << "t=" << c.t;
    }
}

TEST(AnimClip, BuildersSortKeysAndDurationCoversEvents) {
    AnimationClip c;
    // The keys are given in reverse on purpose, as sampling at 0.5 relies on them being in time
    // order.
    c.Position("a", {{1, {1, 0, 0}}, {0, {0, 0, 0}}});
    EXPECT_EQ(c.tracks[0].vec3s.front().time, 0.0f);
    EXPECT_FLOAT_EQ(SampleVec3(c.tracks[0].vec3s, 0.5f).x, 0.5f);
    EXPECT_FLOAT_EQ(c.Duration(), 1.0f);
    // The duration is the latest of the last key, the last event and the set length: 1.0 from the
    // keys, 1.5 once the late event is added, then 3.0 from the length.
    c.Event(1.5f, "late").Event(0.2f, "early");
    EXPECT_FLOAT_EQ(c.Duration(), 1.5f);
    EXPECT_EQ(c.events.front().operation, "early");
    c.length = 3;
    EXPECT_FLOAT_EQ(c.Duration(), 3.0f);
}

// A flag holds its value until the next key and changes exactly on that key's time, with no
// blending. A rotation halfway to a yaw of 90 degrees is 45, which turns forward equally towards x
// and z, about 0.707 each.
TEST(AnimClip, FlagsStepAndRotationsSlerp) {
    const std::vector<FlagKey> flags = {{0, false}, {0.5f, true}, {1, false}};
    EXPECT_FALSE(SampleFlag(flags, 0.49f));
    EXPECT_TRUE(SampleFlag(flags, 0.5f));
    EXPECT_TRUE(SampleFlag(flags, 0.99f));
    EXPECT_FALSE(SampleFlag(flags, 1.0f));

    Quat q = SampleRotation({{0, {0, 0, 0}}, {1, {0, 90, 0}}}, 0.5f);
    Vec3 fwd = q * Vec3::Forward();
    EXPECT_NEAR(fwd.x, std::sin(45 * kDegToRad), 1e-4);
    EXPECT_NEAR(fwd.z, std::cos(45 * kDegToRad), 1e-4);
}

// Drives position, rotation, scale, tint and active tracks from one animator on the root. The
// frame counts in the cases add up, so the samples fall at 0.25, 0.5, 1 and 2 seconds. At 0.25 the
// scale is 1 + 2 * 0.25 = 1.5, and the badge is still off because its flag turns on at 0.5. The
// last case is past the end and holds the final pose.
TEST_F(AnimFixture, AnimatorPosesChildrenByPathAtEachTime) {
    MeshRenderer& mr = hand.AddComponent<MeshRenderer>();
    GameObject& badge = engine.scene().CreateObject("badge", &root.transform());
    AnimationClip c;
    c.Position("arm", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
    c.Rotation("arm/hand", {{0, {0, 0, 0}}, {1, {0, 0, 90}}});
    c.Scale("arm/hand", {{0, {1, 1, 1}}, {1, {3, 3, 3}}});
    c.Tint("arm/hand", {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 0}}});
    c.Active("badge", {{0, false}, {0.5f, true}});
    ctrl->AddState("Wave", c);
    MakeAnimator(root);

    struct Case { int frames; float y, scale, red, angle; bool badge; };
    const Case cases[] = {{1, 0.5f, 1.5f, 0.75f, 22.5f, false}, {1, 1.0f, 2.0f, 0.5f, 45, true},
                          {2, 2.0f, 3.0f, 0.0f, 90, true}, {4, 2.0f, 3.0f, 0.0f, 90, true}};
    for (const Case& k : cases) {
        Frames(k.frames);
        float t = float(engine.time().frameCount) * kStep;
        EXPECT_NEAR(arm.transform().localPosition().y, k.y, 1e-5) << "t=" << t;
        EXPECT_NEAR(hand.transform().localScale().x, k.scale, 1e-5) << "t=" << t;
        EXPECT_NEAR(mr.tint.r, k.red, 1e-5) << "t=" << t;
        EXPECT_NEAR(mr.tint.b, 1 - k.red, 1e-5) << "t=" << t;
        EXPECT_NEAR(hand.transform().localEulerAngles().z, k.angle, 1e-3) << "t=" << t;
        EXPECT_EQ(badge.activeSelf(), k.badge) << "t=" << t;
    }
}

// A tint track also drives an Image's colour, not just a renderer's tint. A quarter of the way
// from clear to opaque gives an alpha of 0.25.
TEST_F(AnimFixture, AnimatorTintsAnImage) {
    Image& img = arm.AddComponent<Image>();
    AnimationClip c;
    c.Tint("arm", {{0, Color{1, 1, 1, 0}}, {1, Color{1, 1, 1, 1}}});
    ctrl->AddState("FadeIn", c);
    MakeAnimator(root);
    Frames(1);
    EXPECT_FLOAT_EQ(img.color.a, 0.25f);
}

// Five frames reach 1.25, which a looping clip shows as 0.25 and a held one as its end, 1. Exactly
// four frames show the end pose even when looping, not the start. The normalized time is not
// wrapped, so twelve frames read 3.0.
TEST_F(AnimFixture, AnimatorLoopsOrHoldsTheLastPose) {
    struct Case { bool loop; int frames; float x; };
    for (Case c : {Case{true, 5, 0.25f}, Case{true, 4, 1.0f}, Case{true, 6, 0.5f}, Case{false, 5, 1.0f},
                   Case{false, 12, 1.0f}}) {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->AddState("Slide", SlideX(1.0f)).loop = c.loop;
        GameObject& go = engine.scene().CreateObject("slider");
        Animator& a = go.AddComponent<Animator>();
        a.SetController(ctl);
        for (int i = 0; i < c.frames; ++i) engine.Frame(kStep);
        EXPECT_NEAR(go.transform().localPosition().x, c.x, 1e-5) << "loop " << c.loop << " frames " << c.frames;
        EXPECT_FLOAT_EQ(a.normalizedTime(), float(c.frames) * kStep);
        // The slider is removed before the next case, so that its animator no longer runs beside
        // the new one.
        engine.scene().Destroy(go);
        engine.scene().FlushRemovals();
    }
}

TEST_F(AnimFixture, AnimatorEventFiresOncePerPassEvenWhenAStepJumpsIt) {
    int fired = 0, atStart = 0;
    AnimationClip c = SlideX(1.0f);
    c.Event(0.5f, [&] { ++fired; });
    c.Event(0.0f, [&] { ++atStart; });
    ctrl->AddState("Loop", c).loop = true;
    MakeAnimator(root);

    struct Step { float dt; int fired; int atStart; };
    // State times: 0.25, 0.5, 0.75, 1.625 (jumps 1.5 and the loop's start at 1.0),
    // 3.875 (jumps 2.5 and 3.5, and starts at 2.0 and 3.0), 4.0 (the next start, exactly).
    const Step steps[] = {{0.25f, 0, 1}, {0.25f, 1, 1},  {0.25f, 1, 1},
                          {0.875f, 2, 2}, {2.25f, 4, 4}, {0.125f, 4, 5}};
    for (const Step& s : steps) {
        engine.Frame(s.dt);
        EXPECT_EQ(fired, s.fired) << "after " << engine.time().frameCount << " frames";
        EXPECT_EQ(atStart, s.atStart) << "after " << engine.time().frameCount << " frames";
    }
}

TEST_F(AnimFixture, AnimatorOneShotEventFiresOnceAndPlayRearmsIt) {
    int ended = 0;
    AnimationClip c = SlideX(1.0f);
    c.Event(1.0f, "MoveDone");
    ctrl->AddState("Move", c);
    Animator& a = MakeAnimator(root);
    // The clip holds just the name "MoveDone"; the animator links it to this callback.
    a.BindOperation("MoveDone", [&] { ++ended; });

    engine.Frame(3.0f);  // far past the end
    EXPECT_EQ(ended, 1);
    Frames(4);
    EXPECT_EQ(ended, 1);
    // Play puts the state time back to 0 and lets the event fire again. Three frames reach 0.75,
    // so the count stays at 1 until the fourth lands on 1.0.
    ASSERT_TRUE(a.Play("Move"));
    Frames(3);
    EXPECT_EQ(ended, 1);
    Frames(1);
    EXPECT_EQ(ended, 2);
}

TEST_F(AnimFixture, AnimatorEventThatPlaysAnotherStateEndsThePass) {
    int skipped = 0;
    AnimationClip first = SlideX(1.0f);
    ctrl->AddState("First", first);
    ctrl->AddState("Second", SlideX(1.0f));
    ctrl->AddTransition("Second", "First");  // would be taken at once, but not in the jump's frame
    Animator& a = MakeAnimator(root);
    // The events are added to the clip inside the state after the animator exists, because the
    // first callback needs it.
    AnimationClip& clip = ctrl->states[0].clip;
    clip.Event(0.1f, [&] { a.Play("Second"); });
    clip.Event(0.2f, [&] { ++skipped; });
    // One step of 0.25 covers both events. The first leaves the state, so the second, which
    // belongs to the state just left, is dropped. The rest of the step is not spent in Second,
    // whose time stays at 0.
    Frames(1);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(a.currentStateName(), "Second");
    EXPECT_EQ(a.stateTime(), 0.0f);
}

// An event whose name has no bound operation does not fail the frame, but leaves a log line with
// the missing name.
TEST_F(AnimFixture, AnimatorUnboundOperationIsLogged) {
    LogCapture log;
    AnimationClip c = SlideX(1.0f);
    c.Event(0.1f, "Nobody");
    ctrl->AddState("Move", c);
    MakeAnimator(root);
    Frames(1);
    EXPECT_TRUE(log.Has("Nobody"));
}

TEST_F(AnimFixture, AnimatorUnscaledKeepsGoingAtTimeScaleZero) {
    ctrl->AddState("Count", SlideX(4.0f, 4.0f));
    Animator& scaled = MakeAnimator(root);
    GameObject& other = engine.scene().CreateObject("countdown");
    Animator& unscaled = other.AddComponent<Animator>();
    unscaled.SetController(ctrl);
    unscaled.updateUnscaled = true;

    engine.time().timeScale = 0;
    Frames(3);
    EXPECT_EQ(scaled.stateTime(), 0.0f);
    EXPECT_EQ(unscaled.stateTime(), 3 * kStep);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 0.75f);

    engine.time().timeScale = 0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.stateTime(), kStep);
    EXPECT_FLOAT_EQ(unscaled.stateTime(), 5 * kStep);
}

// Disabling the animator or deactivating its object pauses the state: three disabled frames leave
// it at 0.5, and the next enabled one goes on to 0.75. StopPlayback also leaves the time where it
// was, but the Play after it starts again from 0.
TEST_F(AnimFixture, AnimatorDisabledOrStoppedStandsStill) {
    ctrl->AddState("Slide", SlideX(4.0f, 4.0f));
    Animator& a = MakeAnimator(root);
    Frames(2);
    a.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(a.stateTime(), 2 * kStep);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 0.5f);
    EXPECT_EQ(engine.animation().activeAnimatorCount(), 0u);

    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(a.stateTime(), 3 * kStep);

    root.SetActive(false);
    Frames(2);
    root.SetActive(true);
    EXPECT_EQ(a.stateTime(), 3 * kStep);

    a.StopPlayback();
    EXPECT_FALSE(a.isPlaying());
    Frames(2);
    EXPECT_EQ(a.stateTime(), 3 * kStep);
    ASSERT_TRUE(a.Play("Slide"));  // from its start again
    Frames(1);
    EXPECT_EQ(a.stateTime(), kStep);
    LogCapture log;
    // An unknown state name returns false and is logged, and leaves the current state as it was.
    EXPECT_FALSE(a.Play("Nowhere"));
    EXPECT_TRUE(log.Has("Nowhere"));
    EXPECT_EQ(a.currentStateName(), "Slide");
}

// Both clips are constant, at 0 and 10, so the arm's x is ten times the blend weight. The weight
// is still 0 in the frame that switches, then grows by 0.25 a frame: 2.5, 5, and after four frames
// 10, where the transition ends.
TEST_F(AnimFixture, AnimatorCrossfadeBlendsFromThePoseItLeft) {
    AnimationClip near, far;
    near.Position("arm", {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
    far.Position("arm", {{0, {10, 0, 0}}, {1, {10, 0, 0}}});
    ctrl->AddState("Near", near).loop = true;
    ctrl->AddState("Far", far).loop = true;
    ctrl->AddTransition("Near", "Far").WhenTrue("go").Blend(1.0f);
    Animator& a = MakeAnimator(root);
    Frames(1);
    a.SetBool("go", true);
    Frames(1);  // switches
    EXPECT_TRUE(a.isInTransition());
    Frames(1);
    EXPECT_NEAR(arm.transform().localPosition().x, 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(a.blendWeight(), 0.25f);
    Frames(1);
    EXPECT_NEAR(arm.transform().localPosition().x, 5.0f, 1e-4);
    Frames(2);
    EXPECT_NEAR(arm.transform().localPosition().x, 10.0f, 1e-4);
    EXPECT_FALSE(a.isInTransition());
}

// Root motion adds the clip's movement to where the object stands, and counts the distance across
// each loop: 3 + 2.5 = 5.5. Setting the sampled value instead would put x at 0.5.
TEST_F(AnimFixture, AnimatorRootMotionCarriesTheObjectOnAcrossLoops) {
    AnimationClip walk = SlideX(1.0f, 1.0f);
    walk.Position("arm", {{0, {0, 1, 0}}, {1, {0, 2, 0}}});
    ctrl->AddState("Walk", walk).loop = true;
    Animator& a = MakeAnimator(root);
    a.applyRootMotion = true;
    root.transform().SetLocalPosition({3, 0, 0});
    Frames(10);  // two and a half loops
    EXPECT_NEAR(root.transform().localPosition().x, 5.5f, 1e-4);
    // Tracks on children still set their values: only the animator's own object moves on.
    EXPECT_NEAR(arm.transform().localPosition().y, 1.5f, 1e-5);
}

TEST_F(AnimFixture, AnimatorProceduralClipIsToldStateTimeAndStep) {
    std::vector<std::pair<float, float>> calls;
    AnimationClip c;
    // A clip with no tracks or events has nothing to take a duration from, so the length is set by
    // hand.
    c.length = 1;
    c.procedural = [&](Animator& an, float t, float dt) {
        calls.emplace_back(t, dt);
        an.transform().SetLocalPosition({t, 0, 0});
    };
    // Speed scales both numbers the callback gets: a frame of 0.25 arrives as a step of 0.5, and
    // the state time goes 0.5, then 1.0.
    ctrl->AddState("Pose", c).speed = 2;
    MakeAnimator(root);
    Frames(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].first, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].second, 0.5f);
    EXPECT_FLOAT_EQ(calls[1].first, 1.0f);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 1.0f);
}

// Records each IK call and sets the right hand's goal from inside it. It uses the Animator on its
// own object without a check, so it needs one there if the pass is to call it.
class HandReach : public Behaviour {
public:
    std::vector<int> layers;
    Vec3 target{0, 1, 2};
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        Animator* a = gameObject().GetComponent<Animator>();
        a->SetIKPositionWeight(Hand::Right, 0.8f);
        a->SetIKPosition(Hand::Right, target);
    }
};

TEST_F(AnimFixture, AnimatorIKPassGetsTheLayerAndKeepsGoals) {
    ctrl->AddState("Idle", SlideX(1.0f)).loop = true;
    Animator& a = MakeAnimator(root);
    a.layer = 2;
    HandReach& reach = root.AddComponent<HandReach>();
    HandReach& elsewhere = arm.AddComponent<HandReach>();  // another object: not told
    std::vector<Vec3> solved;
    // The solver runs after the behaviours in the same frame, so it reads the goal they have just
    // set. Two frames give two entries.
    a.solveIK = [&](Animator& an) { solved.push_back(an.GetIKPosition(Hand::Right)); };

    Frames(2);
    EXPECT_EQ(reach.layers, (std::vector<int>{2, 2}));
    EXPECT_TRUE(elsewhere.layers.empty());
    ASSERT_EQ(solved.size(), 2u);
    EXPECT_EQ(solved[1], (Vec3{0, 1, 2}));
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(Hand::Right), 0.8f);
    EXPECT_EQ(a.GetIKPosition(Hand::Right), (Vec3{0, 1, 2}));
    EXPECT_EQ(a.GetIKPositionWeight(Hand::Left), 0.0f);

    // Disabling the behaviour stops its calls without clearing its goals. Below, the behaviour is
    // enabled again but the animator is not, and then no IK pass runs at all.
    reach.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(reach.layers.size(), 2u);
    EXPECT_EQ(a.GetIKPosition(Hand::Right), (Vec3{0, 1, 2}));  // goals stay until changed

    reach.SetEnabled(true);
    a.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(reach.layers.size(), 2u);
}

TEST_F(AnimFixture, AnimatorMissingReferenceInAnEventStopsOnlyThatEvent) {
    LogCapture log;
    GameObject& gone = engine.scene().CreateObject("gone");
    // The reference is made while the object lives and used after it is gone, so the first event
    // fails when it runs, not while the clip is built.
    Ref<GameObject> ref(gone);
    engine.scene().Destroy(gone);
    engine.scene().FlushRemovals();

    int later = 0;
    AnimationClip c = SlideX(1.0f);
    c.Event(0.1f, [&] { ref->SetActive(true); });
    // This event comes after the failing one in the same step, and its count of 1 shows that the
    // failure ended neither the pass nor the frame.
    c.Event(0.2f, [&] { ++later; });
    ctrl->AddState("Go", c);
    MakeAnimator(root);
    Frames(1);  // both fall in one step
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Has("rig")) << "the log names the animated object";
    EXPECT_TRUE(log.Has("stopped"));
}

}  // namespace
}  // namespace sb
