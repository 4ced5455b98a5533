/*
 * Checks how animation flags choose a pose, how poses move over time, and where they put a
 * character's body. Flags are set by name on AnimParams, and the selection functions turn them
 * into a PoseKind. EvaluatePose then gives the bone rotations and root offset of that kind at a
 * given time. The last group applies such poses to built characters and measures the moved
 * vertices, so limits like ground contact and rolling height are tested on real meshes.
 * RotationGap and PoseGap are the common yardstick for comparing poses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/meshes.h"
#include "art/poses.h"

namespace sb {
namespace {

// Kept by hand. A new kind has to be added here, or the looping and one-shot tests will pass over
// it.
constexpr PoseKind kAllKinds[] = {
    PoseKind::Idle,       PoseKind::Run,        PoseKind::Jump,          PoseKind::Roll,
    PoseKind::LeanLeft,   PoseKind::LeanRight,  PoseKind::Stumble,       PoseKind::Caught,
    PoseKind::Death,      PoseKind::Hoverboard, PoseKind::HoverboardLeanLeft, PoseKind::HoverboardLeanRight,
    PoseKind::HoverboardRoll, PoseKind::Jetpack, PoseKind::LongJetpack,  PoseKind::SneakerRun,
    PoseKind::ChaserRun,  PoseKind::ChaserCatch, PoseKind::ChaserJump, PoseKind::ChaserShout};

// The same rotation (q and -q turn alike).
float RotationGap(Quat a, Quat b) {
    // The absolute value makes q and -q count as equal. The gap is 1 minus the cosine of half the
    // angle between the rotations, so it is not in degrees: 90 degrees gives about 0.29, and 0.001
    // is roughly 5 degrees.
    float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    // Rounding can lift the product slightly above 1, which would otherwise give a negative gap.
    return 1 - std::min(d, 1.0f);
}

// Takes the largest difference rather than a sum or mean, so a single moved bone is not hidden by
// the ones that stay still. The root's distance and the rotation gaps share one number, which
// serves for thresholds but is not a measurement.
float PoseGap(const Pose& a, const Pose& b) {
    float gap = (a.rootOffset - b.rootOffset).Length();
    for (int i = 0; i < kBoneCount; ++i) gap = std::max(gap, RotationGap(a.rotations[i], b.rotations[i]));
    return gap;
}

// ---- selection ----------------------------------------------------------------------------

struct SelectCase {
    // Flags to switch on; the rest keep their default of false.
    std::vector<std::string> on;
    PoseKind expected;
};

class Select : public ::testing::TestWithParam<SelectCase> {};

TEST_P(Select, PicksByPrecedence) {
    AnimParams p;
    // Set returns false for an unknown name, so a misspelt flag in the table stops the test
    // instead of being ignored.
    for (const std::string& name : GetParam().on) ASSERT_TRUE(p.Set(name, true)) << name;
    EXPECT_EQ(SelectPose(p), GetParam().expected);
}

// Rows with several flags fix which one wins. Without "play" or "again" the result is Idle
// whatever else is set. "again" overrides "die", "die" overrides "cash", and "cash" overrides
// "bay"; "bay" in turn beats "jump" and "nam". "nam" beats "jump", and "jump" beats leaning and
// "van". Opposite leans cancel out, leaving Run, or Hoverboard when "van" is set. "down" or "cut"
// alone changes nothing for the runner.
INSTANTIATE_TEST_SUITE_P(
    Poses, Select,
    ::testing::Values(
        SelectCase{{}, PoseKind::Idle},
        SelectCase{{"jump", "bay"}, PoseKind::Idle},  // nothing plays in the menu
        SelectCase{{"play"}, PoseKind::Run},
        SelectCase{{"again"}, PoseKind::Run},
        SelectCase{{"play", "die"}, PoseKind::Death},
        SelectCase{{"play", "die", "again"}, PoseKind::Run},
        SelectCase{{"play", "die", "cash", "bay", "jump"}, PoseKind::Death},
        SelectCase{{"play", "cash", "bay"}, PoseKind::Caught},
        SelectCase{{"play", "bay", "jump", "nam"}, PoseKind::Jetpack},
        SelectCase{{"play", "bay", "flylong"}, PoseKind::LongJetpack},
        SelectCase{{"play", "flylong"}, PoseKind::LongJetpack},
        SelectCase{{"play", "nam", "jump"}, PoseKind::Roll},
        SelectCase{{"play", "down", "jump"}, PoseKind::Jump},
        SelectCase{{"play", "down"}, PoseKind::Run},
        SelectCase{{"play", "van", "nam"}, PoseKind::HoverboardRoll},
        SelectCase{{"play", "downhavevan"}, PoseKind::HoverboardRoll},
        SelectCase{{"play", "jump", "muvinftoright"}, PoseKind::Jump},
        SelectCase{{"play", "jump", "van"}, PoseKind::Jump},
        SelectCase{{"play", "touchship", "muvingtolef"}, PoseKind::Stumble},
        SelectCase{{"play", "muvinftoright"}, PoseKind::LeanRight},
        SelectCase{{"play", "muvingtolef"}, PoseKind::LeanLeft},
        SelectCase{{"play", "muvinftoright", "muvingtolef"}, PoseKind::Run},
        SelectCase{{"play", "muvinftoright", "van"}, PoseKind::HoverboardLeanRight},
        SelectCase{{"play", "muvingtolef", "van"}, PoseKind::HoverboardLeanLeft},
        SelectCase{{"play", "van", "phaitruot"}, PoseKind::HoverboardLeanRight},
        SelectCase{{"play", "van", "traitruot"}, PoseKind::HoverboardLeanLeft},
        SelectCase{{"play", "van", "phaitruot", "traitruot"}, PoseKind::Hoverboard},
        SelectCase{{"play", "van", "rungiay"}, PoseKind::Hoverboard},
        SelectCase{{"play", "rungiay"}, PoseKind::SneakerRun},
        SelectCase{{"play", "rungiay", "muvingtolef"}, PoseKind::LeanLeft},
        SelectCase{{"play", "cut"}, PoseKind::Run}));

struct ChaserSelectCase {
    std::vector<std::string> on;
    // The pose on screen before the choice. The chaser's next pose depends on it as well as on the
    // flags.
    PoseKind shown;
    PoseKind expected;
};

class ChaserSelect : public ::testing::TestWithParam<ChaserSelectCase> {};

TEST_P(ChaserSelect, RunsJumpsShoutsUntilItCatches) {
    AnimParams p;
    for (const std::string& name : GetParam().on) ASSERT_TRUE(p.Set(name, true)) << name;
    EXPECT_EQ(SelectChaserPose(p, GetParam().shown), GetParam().expected);
}

// With no flags set, the shown pose decides: Idle stays Idle, a run or jump turns into a shout, a
// shout goes on, and a catch returns to Idle. "cut" gives the catch over "jump" and even without
// "play", so the catch is not lost when the run stops.
INSTANTIATE_TEST_SUITE_P(
    Poses, ChaserSelect,
    ::testing::Values(
        ChaserSelectCase{{}, PoseKind::Idle, PoseKind::Idle},
        ChaserSelectCase{{"jump"}, PoseKind::Idle, PoseKind::Idle},
        ChaserSelectCase{{"play"}, PoseKind::Idle, PoseKind::ChaserRun},
        ChaserSelectCase{{"play", "jump"}, PoseKind::ChaserRun, PoseKind::ChaserJump},
        ChaserSelectCase{{"play", "jump", "cut"}, PoseKind::ChaserJump, PoseKind::ChaserCatch},
        ChaserSelectCase{{"cut"}, PoseKind::ChaserRun, PoseKind::ChaserCatch},  // holds after the run stopped
        ChaserSelectCase{{"play", "cash"}, PoseKind::ChaserRun, PoseKind::ChaserRun},  // the runner's flag
        ChaserSelectCase{{}, PoseKind::ChaserRun, PoseKind::ChaserShout},   // stopped mid-chase
        ChaserSelectCase{{}, PoseKind::ChaserJump, PoseKind::ChaserShout},
        ChaserSelectCase{{}, PoseKind::ChaserShout, PoseKind::ChaserShout},
        ChaserSelectCase{{"play"}, PoseKind::ChaserShout, PoseKind::ChaserRun},
        ChaserSelectCase{{}, PoseKind::ChaserCatch, PoseKind::Idle}));  // reset after a catch

TEST(Poses, ParametersByName) {
    const char* names[] = {"play", "again",   "die",       "jump",      "down", "nam",      "downhavevan",
                           "muvinftoright", "muvingtolef", "phaitruot", "traitruot", "cash", "cut",
                           "touchship", "rungiay", "van",   "bay",       "flylong"};
    for (const char* name : names) {
        AnimParams p;
        // A known name gives a value, false at first, while an unknown one gives no value at all.
        // That keeps "off" apart from "no such flag".
        ASSERT_EQ(p.Get(name), std::optional<bool>(false)) << name;
        ASSERT_TRUE(p.Set(name, true));
        EXPECT_EQ(p.Get(name), std::optional<bool>(true)) << name;
        for (const char* other : names)  // and only that one
            if (std::string(other) != name) {
                EXPECT_EQ(p.Get(other), std::optional<bool>(false)) << name << "/" << other;
            }
    }
    AnimParams p;
    EXPECT_FALSE(p.Set("fly", true));
    // Names are matched with their case, so "Play" is not "play".
    EXPECT_FALSE(p.Get("Play").has_value());
}

// Readers of an animator fill the flags through the one list: each flag once, each field its own.
TEST(Poses, TheFlagListNamesEveryFlagOnce) {
    std::vector<std::string> names;
    for (const AnimParamField& f : AnimParamFields()) {
        AnimParams p;
        // The member pointer writes the field directly, and reading it back by name proves that
        // the list and the name lookup agree on which field a name means.
        p.*f.member = true;
        EXPECT_EQ(p.Get(f.name), std::optional<bool>(true)) << f.name;
        int on = 0;
        // Counts through the whole list after one write. If two entries pointed at the same field,
        // the count would be 2.
        for (const AnimParamField& g : AnimParamFields()) on += p.*g.member ? 1 : 0;
        EXPECT_EQ(on, 1) << f.name << " shares its field";
        names.emplace_back(f.name);
    }
    // std::unique only finds equal neighbours, so the names must be sorted before it can reveal a
    // duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), size_t(kAnimParamCount));
}

// ---- timing -------------------------------------------------------------------------------

TEST(Poses, LoopsRepeatAfterTheirPeriodAndMove) {
    for (PoseKind kind : kAllKinds) {
        PoseTiming timing = TimingOf(kind);
        if (!timing.looping) continue;
        SCOPED_TRACE(int(kind));
        // Times are tried both near the start and further on, since a loop has to repeat from any
        // moment and not just from zero.
        for (float t : {0.0f, 0.13f, 0.37f, 1.9f}) EXPECT_LT(PoseGap(EvaluatePose(kind, t), EvaluatePose(kind, t + timing.seconds)), 1e-3f);
        // A frozen pose would pass the repeat check above, so the pose must also have changed. A
        // quarter period is used because a simple sway is back at its middle after half a period.
        EXPECT_GT(PoseGap(EvaluatePose(kind, 0), EvaluatePose(kind, timing.seconds * 0.25f)), 1e-3f);
    }
}

TEST(Poses, OneShotsProgressThenHold) {
    for (PoseKind kind : kAllKinds) {
        PoseTiming timing = TimingOf(kind);
        if (timing.looping) continue;
        SCOPED_TRACE(int(kind));
        Pose end = EvaluatePose(kind, timing.seconds);
        // Four seconds past its end, a one-shot must still show its last pose, neither starting
        // over nor drifting on.
        EXPECT_LT(PoseGap(end, EvaluatePose(kind, timing.seconds + 4)), 1e-4f);
        EXPECT_GT(PoseGap(EvaluatePose(kind, 0), EvaluatePose(kind, timing.seconds * 0.5f)), 1e-3f);
    }
    // Times before the start count as the start.
    EXPECT_LT(PoseGap(EvaluatePose(PoseKind::Jump, -1), EvaluatePose(PoseKind::Jump, 0)), 1e-5f);
}

TEST(Poses, RunLegsSwingInOpposition) {
    const float period = TimingOf(PoseKind::Run).seconds;
    for (float t : {0.05f, 0.2f, 0.41f}) {
        Pose now = EvaluatePose(PoseKind::Run, t), half = EvaluatePose(PoseKind::Run, t + period * 0.5f);
        // Half a stride later the right side does what the left did, mirrored across x=0.
        for (auto [left, right] : {std::pair{BoneId::ThighL, BoneId::ThighR}, std::pair{BoneId::ShinL, BoneId::ShinR},
                                   std::pair{BoneId::UpperArmL, BoneId::UpperArmR}}) {
            // Mirroring across x = 0 keeps turns about x and reverses those about y and z, so (w,
            // x, y, z) becomes (w, x, -y, -z). The right limb half a period later is mirrored this
            // way before it is compared with the left limb now.
            Quat r = half.rotations[BoneIndex(right)];
            EXPECT_LT(RotationGap(now.rotations[BoneIndex(left)], Quat{r.w, r.x, -r.y, -r.z}), 1e-4f);
        }
        // Legs swinging together could still meet the mirrored comparison, so the two thighs must
        // also differ at the same moment.
        EXPECT_GT(RotationGap(now.rotations[BoneIndex(BoneId::ThighL)], now.rotations[BoneIndex(BoneId::ThighR)]), 1e-3f);
    }
}

TEST(Poses, BlendEndsAtEachPoseAndMeetsHalfWay) {
    Pose a, b;
    b.rotations[BoneIndex(BoneId::Head)] = Quat::AngleAxis(90, Vec3::Right());
    b.rootOffset = {0, 1, 2};
    EXPECT_LT(PoseGap(BlendPoses(a, b, 0), a), 1e-5f);
    EXPECT_LT(PoseGap(BlendPoses(a, b, 1), b), 1e-5f);
    Pose mid = BlendPoses(a, b, 0.5f);
    // Half way between the unturned head and a turn of 90 degrees is 45 degrees, and the root
    // offset likewise goes half way, from z = 0 to 1.
    EXPECT_LT(RotationGap(mid.rotations[BoneIndex(BoneId::Head)], Quat::AngleAxis(45, Vec3::Right())), 1e-5f);
    EXPECT_NEAR(mid.rootOffset.z, 1, 1e-5f);
}

// ---- poses on real characters ---------------------------------------------------------

struct Reach {
    // The start values lie far outside any character, so the first vertex measured replaces them.
    float lowest = 1e9f, highest = -1e9f, lowestFoot = 1e9f;
    Vec3 head, hips;
};

// Moves the vertices of each bone's mesh by that bone's posed transform and records the extremes.
// Using the mesh rather than the joints means that the thickness of shoes and limbs counts towards
// touching the ground or fitting under a barrier.
Reach Measure(const RigDesc& rig, const Pose& pose) {
    auto frames = PoseCharacterTransforms(rig, pose);
    Reach r;
    for (int i = 0; i < kBoneCount; ++i)
        for (const Vertex& v : rig.bones[i].mesh.vertices) {
            float y = frames[i].TransformPoint(v.position).y;
            r.lowest = std::min(r.lowest, y);
            r.highest = std::max(r.highest, y);
            // Feet are tracked apart from the whole body, since in some poses another part may be
            // lowest.
            if (i == BoneIndex(BoneId::FootL) || i == BoneIndex(BoneId::FootR)) r.lowestFoot = std::min(r.lowestFoot, y);
        }
    // Takes a point slightly above the head bone's origin, so the head's own tilt shows in the
    // result too.
    r.head = frames[BoneIndex(BoneId::Head)].TransformPoint({0, 0.12f, 0});
    r.hips = frames[BoneIndex(BoneId::Hips)].TransformPoint({0, 0, 0});
    return r;
}

std::vector<float> Samples(PoseKind kind, int n = 12) {
    std::vector<float> ts;
    float span = TimingOf(kind).seconds;
    // Both ends are included, so n = 12 gives 13 times, from 0 to the full length in steps of one
    // twelfth.
    for (int i = 0; i <= n; ++i) ts.push_back(span * float(i) / float(n));
    return ts;
}

// Runs each test below once for each runner look in the table; the chaser has tests of his own.
class RunnerPoses : public ::testing::TestWithParam<CharacterLook> {};

TEST_P(RunnerPoses, FeetStayOnTheGroundWithoutSinking) {
    RigDesc rig = BuildCharacter(GetParam());
    for (PoseKind kind : {PoseKind::Idle, PoseKind::Run, PoseKind::LeanLeft, PoseKind::LeanRight, PoseKind::Stumble,
                          PoseKind::Caught, PoseKind::SneakerRun}) {
        // The lowest foot position over all samples. A running foot may leave the ground, so it is
        // enough that one comes down during the cycle, while the limit on sinking holds at each
        // sample.
        float touch = 1e9f;
        for (float t : Samples(kind)) {
            Reach r = Measure(rig, EvaluatePose(kind, t));
            EXPECT_GT(r.lowest, -0.03f) << int(kind) << " at " << t;
            touch = std::min(touch, r.lowestFoot);
        }
        EXPECT_LT(touch, 0.03f) << int(kind) << " never touches the ground";
    }
    EXPECT_NEAR(Measure(rig, EvaluatePose(PoseKind::Idle, 0.7f)).lowest, 0, 0.02f);
}

TEST_P(RunnerPoses, RollFitsUnderTheMidBarrier) {
    RigDesc rig = BuildCharacter(GetParam());
    // Sampled twice as finely as the default, because a single moment above the limit would mean
    // hitting the barrier.
    for (float t : Samples(PoseKind::Roll, 24)) {
        Reach r = Measure(rig, EvaluatePose(PoseKind::Roll, t));
        EXPECT_LT(r.highest, 0.95f) << "at " << t;
        EXPECT_GT(r.lowest, -0.03f) << "at " << t;
    }
}

TEST_P(RunnerPoses, HoverboardPosesStandOnTheDeck) {
    RigDesc rig = BuildCharacter(GetParam());
    // Here the lowest point must sit at the deck's height instead of at zero, within 0.03 either
    // way and at each sample.
    for (PoseKind kind : {PoseKind::Hoverboard, PoseKind::HoverboardLeanLeft, PoseKind::HoverboardLeanRight,
                          PoseKind::HoverboardRoll})
        for (float t : Samples(kind, 6)) EXPECT_NEAR(Measure(rig, EvaluatePose(kind, t)).lowest, kHoverboardDeckHeight, 0.03f) << int(kind);
    float riding = Measure(rig, EvaluatePose(PoseKind::Hoverboard, 0)).highest;
    float ducking = Measure(rig, EvaluatePose(PoseKind::HoverboardRoll, 1)).highest;
    // Compared with the upright riding pose of the same character, so the check does not depend on
    // how tall each look is.
    EXPECT_LT(ducking, riding - 0.4f);
}

TEST_P(RunnerPoses, LeansTipTowardTheirSide) {
    RigDesc rig = BuildCharacter(GetParam());
    struct Side {
        PoseKind kind;
        float sign;
    };
    for (Side s : {Side{PoseKind::LeanRight, 1}, Side{PoseKind::LeanLeft, -1}, Side{PoseKind::HoverboardLeanRight, 1},
                   Side{PoseKind::HoverboardLeanLeft, -1}}) {
        Reach r = Measure(rig, EvaluatePose(s.kind, 0.1f));
        // The sign folds both sides into one check: a left lean that puts the head 0.1 to the
        // negative x side gives 0.1 and passes, while a lean to the wrong side gives a negative
        // number.
        EXPECT_GT((r.head.x - r.hips.x) * s.sign, 0.08f) << int(s.kind);
    }
}

TEST_P(RunnerPoses, JumpTucksAndDeathLiesDown) {
    RigDesc rig = BuildCharacter(GetParam());
    Reach stand = Measure(rig, EvaluatePose(PoseKind::Idle, 0));
    Reach tuck = Measure(rig, EvaluatePose(PoseKind::Jump, 0.4f));
    // Measures from hips to feet rather than from the ground, so the body's own height in the jump
    // plays no part. The legs must be drawn up by at least 0.3 compared with standing.
    EXPECT_LT(tuck.hips.y - tuck.lowestFoot, (stand.hips.y - stand.lowestFoot) - 0.3f);
    // Taken at 10 s to judge the body at rest and not during the fall.
    Reach dead = Measure(rig, EvaluatePose(PoseKind::Death, 10));
    EXPECT_LT(dead.highest, 0.75f);
    EXPECT_GT(dead.lowest, -0.05f);
    Reach flying = Measure(rig, EvaluatePose(PoseKind::LongJetpack, 0));
    EXPECT_LT(flying.highest - flying.lowest, 1.2f);  // stretched out flat, not standing
}

INSTANTIATE_TEST_SUITE_P(Poses, RunnerPoses,
                         ::testing::Values(CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear));

TEST(Poses, ChaserRunsOnTheGroundAtItsOwnSize) {
    RigDesc guard = BuildCharacter(CharacterLook::Chaser);
    for (PoseKind kind : {PoseKind::ChaserRun, PoseKind::ChaserCatch, PoseKind::ChaserShout, PoseKind::Idle})
        for (float t : Samples(kind)) {
            // Stricter than the runners' test in one way: a foot must be within 0.15 of the ground
            // at each sample, not just once per cycle. ChaserJump is left out for that reason.
            Reach r = Measure(guard, EvaluatePose(kind, t));
            EXPECT_GT(r.lowest, -0.04f) << int(kind);
            EXPECT_LT(r.lowestFoot, 0.15f) << int(kind);
        }
}

// He chases a little to the side so the camera sees the runner past him, and the catch
// brings him back onto the line his follower places him on.
TEST(Poses, ChaserChasesBesideTheLineAndCatchesOnIt) {
    // Each sample has to keep the sideways offset between 0.45 and 0.65, so he does not swing
    // across the line while chasing.
    for (PoseKind kind : {PoseKind::ChaserRun, PoseKind::ChaserJump, PoseKind::ChaserShout})
        for (float t : Samples(kind)) EXPECT_NEAR(EvaluatePose(kind, t).rootOffset.x, 0.55f, 0.1f) << int(kind);
    EXPECT_NEAR(EvaluatePose(PoseKind::ChaserCatch, 10).rootOffset.x, 0, 0.05f);
}

TEST(Poses, LocalTransformsChainToTheCharacterTransforms) {
    for (CharacterLook look : {CharacterLook::Girl, CharacterLook::Chaser}) {
        RigDesc rig = BuildCharacter(look);
        Pose pose = EvaluatePose(PoseKind::Run, 0.21f);
        auto local = PoseLocalTransforms(rig, pose);
        auto world = PoseCharacterTransforms(rig, pose);
        std::array<Mat4, kBoneCount> chained{};
        for (int i = 0; i < kBoneCount; ++i) {
            Mat4 m = Mat4::TRS(local[i].position, local[i].rotation, {1, 1, 1});
            // A negative parent marks a root. Otherwise the parent's finished transform goes on
            // the left, so the child's own applies first. The single pass works only because
            // parents come before their children in the bone order; a child listed earlier would
            // pick up a zeroed matrix.
            chained[i] = rig.bones[i].parent < 0 ? m : chained[rig.bones[i].parent] * m;
            // A point away from the bone's origin with three different coordinates, so a wrong
            // rotation or swapped axes show up. The origin alone would reveal only a wrong
            // position.
            Vec3 p = {0.1f, -0.2f, 0.3f};
            Vec3 a = chained[i].TransformPoint(p), b = world[i].TransformPoint(p);
            EXPECT_NEAR((a - b).Length(), 0, 1e-4f) << rig.bones[i].name;
        }
    }
}

}  // namespace
}  // namespace sb
