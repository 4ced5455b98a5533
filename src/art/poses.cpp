// Pose functions. Angles are degrees about the bone's own axes: +x swings a hanging limb
// back (and bends a knee, or tips the spine forward), -x swings it forward (and bends an
// elbow); +z turns a limb toward +x; +y turns the front toward +x.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/meshes.h"
#include "art/poses.h"
#include "art/skeleton.h"

namespace sb {
namespace {

using art::BoneFrame;

// Each Set replaces the bone's whole rotation, so the last call for a bone wins. Poses use this to
// start from a run or a mirrored pair and then override single bones. Both calls return the sketch
// so that they can be chained.
class Sketch {
public:
    Sketch& Set(BoneId b, float x, float y = 0, float z = 0) {
        pose.rotations[BoneIndex(b)] = Quat::Euler(x, y, z);
        return *this;
    }
    // Mirrored pair: the right side gets the negated y and z.
    Sketch& Pair(BoneId left, BoneId right, float x, float y = 0, float z = 0) {
        Set(left, x, y, z);
        return Set(right, x, -y, -z);
    }
    Pose pose;
};

// The slope is zero at both ends, so motion eases out of one key and into the next: 0.25 gives
// 0.156, 0.5 gives 0.5.
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Solved at scale 1, the scale at which poses state their root offset; the rig's own scale comes
// in when the transforms are made.
std::array<BoneFrame, kBoneCount> Frames(const Pose& p) {
    return art::SolveFrames(art::RestOffsets(1), p.rotations, p.rootOffset);
}

// The bones from the hips down to both feet: all a sole's height depends on.
constexpr std::array<bool, kBoneCount> FeetChains() {
    std::array<bool, kBoneCount> on{};
    for (BoneId foot : {BoneId::FootL, BoneId::FootR})
        for (int b = BoneIndex(foot); b >= 0; b = kBoneParents[size_t(b)]) on[size_t(b)] = true;
    return on;
}

// The frames of the feet chains, as SolveFrames gives them; the other bones are left unset.
std::array<BoneFrame, kBoneCount> FeetFrames(const Pose& p) {
    static const std::array<Vec3, kBoneCount> offsets = art::RestOffsets(1);
    static constexpr std::array<bool, kBoneCount> kChains = FeetChains();
    std::array<BoneFrame, kBoneCount> f{};
    // A parent must have a lower index than its child, because its frame is read here as already
    // solved.
    for (int i = 0; i < kBoneCount; ++i) {
        if (!kChains[size_t(i)]) continue;
        const int up = kBoneParents[size_t(i)];
        if (up < 0) {
            f[size_t(i)] = {offsets[size_t(i)] + p.rootOffset, p.rotations[size_t(i)]};
        } else {
            f[size_t(i)] = {f[size_t(up)].position + f[size_t(up)].rotation * offsets[size_t(i)],
                            (f[size_t(up)].rotation * p.rotations[size_t(i)]).Normalized()};
        }
    }
    return f;
}

// Lowest point of either sole, from its four corners.
float LowestSole(const Pose& p) {
    auto f = FeetFrames(p);
    float low = 1e9f;
    for (BoneId foot : {BoneId::FootL, BoneId::FootR}) {
        const BoneFrame& b = f[BoneIndex(foot)];
        // The sole is a flat rectangle in the foot's frame, kRigAnkleHeight below the joint, so
        // however the foot turns, its lowest point is at a corner.
        for (float x : {-0.075f, 0.075f})
            for (float z : {-kRigHeelReach, kRigToeReach})
                low = std::min(low, (b.position + b.rotation * Vec3{x, -kRigAnkleHeight, z}).y);
    }
    return low;
}

// Lifts or lowers the body so the lower sole rests at `height`.
Pose Grounded(Pose p, float height = 0) {
    // The root offset moves the whole body one for one, so a single correction is exact: a lowest
    // sole at 0.04 with height 0 lowers the body by 0.04. Any height the pose had before is
    // cancelled, so a deliberate lift has to be added afterwards.
    p.rootOffset.y += height - LowestSole(p);
    return p;
}

// Rough body volume as spheres on the bones, for poses that lie down or curl up.
struct Blob {
    // The centre is given in the bone's own frame and turns with it.
    BoneId bone;
    Vec3 at;
    float radius;
};
constexpr Blob kBlobs[] = {
    {BoneId::Head, {0, 0.12f, 0}, 0.19f},    {BoneId::Hips, {0, -0.03f, 0}, 0.13f},
    {BoneId::Hips, {0, -0.16f, -0.14f}, 0.06f},  // the back of a skirt
    {BoneId::Chest, {0, 0.13f, 0}, 0.15f},   {BoneId::Spine, {0, 0.1f, 0}, 0.13f},
    {BoneId::ShinL, {0, 0, 0}, 0.08f},       {BoneId::ShinR, {0, 0, 0}, 0.08f},
    {BoneId::FootL, {0, -0.04f, 0.1f}, 0.07f}, {BoneId::FootR, {0, -0.04f, 0.1f}, 0.07f},
    {BoneId::FootL, {0, -0.04f, -0.04f}, 0.07f}, {BoneId::FootR, {0, -0.04f, -0.04f}, 0.07f},
    {BoneId::Head, {0, 0, -0.33f}, 0.06f},   // a pony-tail's reach
    {BoneId::HandL, {0, -0.05f, 0}, 0.06f},  {BoneId::HandR, {0, -0.05f, 0}, 0.06f},
    {BoneId::ForearmL, {0, 0, 0}, 0.06f},    {BoneId::ForearmR, {0, 0, 0}, 0.06f},
};

// The box starts inside out, so the first blob sets every side.
struct BlobBounds {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
// A sphere reaches its radius along each axis whatever the bone's rotation, so only the centres
// need turning. Death uses the low y to lay the body on the ground.
BlobBounds BodyBounds(const Pose& p) {
    auto f = Frames(p);
    BlobBounds b;
    for (const Blob& blob : kBlobs) {
        const BoneFrame& fr = f[BoneIndex(blob.bone)];
        Vec3 c = fr.position + fr.rotation * blob.at;
        for (int i = 0; i < 3; ++i) {
            b.lo[i] = std::min(b.lo[i], c[i] - blob.radius);
            b.hi[i] = std::max(b.hi[i], c[i] + blob.radius);
        }
    }
    return b;
}

// Keys must not be empty and must be in rising time. Outside their range the first or last pose
// holds, and the same pose at two successive times makes a pause, as Jump does from 0.28 to 0.5.
// Between keys the eased fraction drives the blend: with keys at 0 and 0.28, t = 0.07 gives u =
// 0.25 and a blend of 0.156.
Pose Keyed(const std::vector<std::pair<float, Pose>>& keys, float t) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t < keys[i + 1].first) {
            float u = (t - keys[i].first) / (keys[i + 1].first - keys[i].first);
            return BlendPoses(keys[i].second, keys[i + 1].second, Smooth(u));
        }
    return keys.back().second;
}

// ---- running --------------------------------------------------------------------------

struct Stride {
    // All are degrees except flight, which is a height at scale 1. Other strides are filled in by
    // position, so reordering these fields would silently change those runs.
    float legSwing = 36, kneeLift = 75, armSwing = 40, lean = 8, elbow = 75, flight = 0.03f;
};

// One turn of phase is two steps, with the right side half a turn behind the left. Only angles are
// set here; the callers ground the result and add any lift, and flight is not read.
Sketch RunSketch(float phase, const Stride& s) {
    const float sn = std::sin(phase), cs = std::cos(phase);
    Sketch k;
    // At a phase of pi/2 the left thigh is at -41, forward, and the right at 31, back; the -5
    // shifts the whole swing a little forward.
    float thighL = -s.legSwing * sn - 5, thighR = s.legSwing * sn - 5;
    // A knee folds while its thigh is moving forward, so the foot clears the ground. At phase 0
    // the left shin is at 90 while the right one, which carries the body, is at 15.
    float shinL = 15 + s.kneeLift * std::max(0.0f, cs), shinR = 15 + s.kneeLift * std::max(0.0f, -cs);
    // Hips and shoulders twist against each other, and the yaws from here up to the head sum to
    // zero (8 - 5 - 7 + 4), which keeps the face about straight ahead.
    k.Set(BoneId::Hips, 4, 8 * sn, 0);
    k.Set(BoneId::Spine, s.lean, -5 * sn);
    k.Set(BoneId::Chest, s.lean * 0.5f, -7 * sn);
    k.Set(BoneId::Neck, -s.lean * 0.5f);
    k.Set(BoneId::Head, -s.lean * 0.6f, 4 * sn);
    k.Set(BoneId::ThighL, thighL);
    k.Set(BoneId::ThighR, thighR);
    k.Set(BoneId::ShinL, shinL);
    k.Set(BoneId::ShinR, shinR);
    // The foot takes back half of the leg's pitch, so it neither stays flat nor follows the shin
    // fully. A carrying leg at -5 and 15 gets -5; the folded leg gets 15 more, which points the
    // toes down.
    k.Set(BoneId::FootL, -0.5f * (thighL + shinL) + 15 * std::max(0.0f, cs));
    k.Set(BoneId::FootR, -0.5f * (thighR + shinR) + 15 * std::max(0.0f, -cs));
    // Each arm swings against the leg on its own side: at pi/2 the left arm is 40 back while the
    // left thigh is forward.
    k.Set(BoneId::UpperArmL, s.armSwing * sn, 0, -10);
    k.Set(BoneId::UpperArmR, -s.armSwing * sn, 0, 10);
    // The elbow closes by up to 12 more degrees while its arm is in front.
    k.Set(BoneId::ForearmL, -s.elbow - 12 * std::max(0.0f, -sn));
    k.Set(BoneId::ForearmR, -s.elbow - 12 * std::max(0.0f, sn));
    k.Set(BoneId::HandL, -10);
    k.Set(BoneId::HandR, -10);
    return k;
}

Pose Run(float phase, const Stride& s) {
    // Grounding comes first because it would cancel the flight added below. The lift is zero at
    // phases 0 and pi and reaches s.flight at pi/2 and 3 pi/2, once for each step.
    Pose p = Grounded(RunSketch(phase, s).pose);
    // Legs are widest apart in the floating part of the stride.
    p.rootOffset.y += s.flight * (0.5f - 0.5f * std::cos(2 * phase));
    return p;
}

// Lean toward +x for a positive side, toward -x for a negative one.
Pose Lean(float phase, float side) {
    // The tilts below are multiplied on the left, so they act in the parent's frame after the
    // run's own rotation and keep its twist; Set would discard it.
    Sketch k = RunSketch(phase, Stride{});
    k.pose.rotations[BoneIndex(BoneId::Hips)] =
        Quat::AngleAxis(-14 * side, Vec3::Forward()) * k.pose.rotations[BoneIndex(BoneId::Hips)];
    k.pose.rotations[BoneIndex(BoneId::Spine)] =
        Quat::AngleAxis(-8 * side, Vec3::Forward()) * k.pose.rotations[BoneIndex(BoneId::Spine)];
    // Hips and spine tilt by 22 degrees together, and the head turns 14 back against them, so it
    // ends about 8 off upright.
    k.Set(BoneId::Head, -4, 0, 14 * side);
    // The outer arm swings wide for balance.
    BoneId outer = side > 0 ? BoneId::UpperArmL : BoneId::UpperArmR;
    // For side 1 the left arm already hangs 10 degrees out toward -x and the turn adds 35 the same
    // way; for side -1 the right arm mirrors this.
    k.pose.rotations[BoneIndex(outer)] =
        Quat::AngleAxis(-35 * side, Vec3::Forward()) * k.pose.rotations[BoneIndex(outer)];
    return Grounded(k.pose);
}

Pose Idle(float phase) {
    // Every term uses a whole multiple of phase, so the end of the loop meets its start without a
    // jump. The added 0.7, and the 1.0 in the head's turn, keep the motions from peaking together.
    const float breathe = std::sin(phase), sway = std::sin(phase + 0.7f);
    Sketch k;
    k.Set(BoneId::Hips, 0, 4 * sway, 2 * sway);
    k.Set(BoneId::Spine, 2, -2 * sway, -1.5f * sway);
    k.Set(BoneId::Chest, 1 + 2 * breathe);
    k.Set(BoneId::Neck, 0);
    k.Set(BoneId::Head, -4 - 2 * breathe, 14 * std::sin(phase * 2 + 1.0f), 3 * sway);
    k.Pair(BoneId::UpperArmL, BoneId::UpperArmR, 2 * breathe, 0, -6 - 2 * breathe);
    k.Pair(BoneId::ForearmL, BoneId::ForearmR, -14);
    k.Set(BoneId::ThighL, -2, -4);
    k.Set(BoneId::ThighR, 2, 6);
    k.Pair(BoneId::ShinL, BoneId::ShinR, 4 + 2 * breathe);
    k.Pair(BoneId::FootL, BoneId::FootR, -2);
    return Grounded(k.pose);
}

// ---- air and floor ----------------------------------------------------------------------

Pose Jump(float t) {
    Sketch take, tuck, land;
    take.Set(BoneId::Spine, -4).Set(BoneId::Head, -10);
    take.Set(BoneId::ThighL, -35).Set(BoneId::ShinL, 45).Set(BoneId::FootL, 20);
    take.Set(BoneId::ThighR, 18).Set(BoneId::ShinR, 15).Set(BoneId::FootR, 25);
    take.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -110, 0, -20).Pair(BoneId::ForearmL, BoneId::ForearmR, -30);
    tuck.Set(BoneId::Spine, 22).Set(BoneId::Chest, 10).Set(BoneId::Head, -22);
    tuck.Pair(BoneId::ThighL, BoneId::ThighR, -90, 0, -6).Pair(BoneId::ShinL, BoneId::ShinR, 115);
    tuck.Pair(BoneId::FootL, BoneId::FootR, 20);
    tuck.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -55, 0, -35).Pair(BoneId::ForearmL, BoneId::ForearmR, -65);
    land.Set(BoneId::Spine, 10).Set(BoneId::Head, -8);
    land.Set(BoneId::ThighL, -30).Set(BoneId::ShinL, 40).Set(BoneId::FootL, -5);
    land.Set(BoneId::ThighR, -10).Set(BoneId::ShinR, 30).Set(BoneId::FootR, 5);
    land.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -25, 0, -45).Pair(BoneId::ForearmL, BoneId::ForearmR, -35);
    // The root offset stays zero, with no grounding, because the game moves the body up and down.
    // The last key matches the 0.75 seconds in TimingOf; a shorter time there would cut off the
    // landing, since EvaluatePose stops t at that limit.
    return Keyed({{0.0f, take.pose}, {0.28f, tuck.pose}, {0.5f, tuck.pose}, {0.75f, land.pose}}, t);
}

// Curled up tight as a cannonball; the roll spins this ball about its own centre. The centre
// and radius were measured on the three runners' meshes for these angles.
constexpr Vec3 kBallCentre{0, -0.143f, 0.152f};  // from the hips joint
constexpr float kBallRadius = 0.41f;

// The hips are left unset because Roll overwrites them with the spin. Any change to these angles
// calls for measuring kBallCentre and kBallRadius again.
Pose Curl() {
    Sketch k;
    k.Set(BoneId::Spine, 70).Set(BoneId::Chest, 70).Set(BoneId::Neck, 60).Set(BoneId::Head, 60);
    k.Pair(BoneId::ThighL, BoneId::ThighR, -118, 0, -8).Pair(BoneId::ShinL, BoneId::ShinR, 155);
    k.Pair(BoneId::FootL, BoneId::FootR, 7);
    k.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -78, 0, -18).Pair(BoneId::ForearmL, BoneId::ForearmR, -129);
    return k.pose;
}

// The duration must be above zero, since t is divided by it.
Pose Roll(float t, float duration) {
    // One full forward turn over the roll, a little faster at first.
    float u = Clamp01(t / duration);
    // Halfway through, u = 0.5 gives 270 degrees. The turn slows to a stop at 360, which is the
    // orientation it began with.
    float angle = 360 * (u * (2 - u));
    Pose p = Curl();
    Quat spin = Quat::AngleAxis(angle, Vec3::Right());
    p.rotations[BoneIndex(BoneId::Hips)] = spin;
    // Keep the ball's centre still, one radius off the ground, while it turns.
    Vec3 hips = Vec3{0, kBallRadius, kBallCentre.z} - spin * kBallCentre;
    // The value above is where the hips joint must be, while rootOffset counts from its rest
    // height, so that height is taken off. With no spin the joint sits at y = 0.41 + 0.143 = 0.553
    // and z = 0.
    p.rootOffset = hips - Vec3{0, kRigHipHeight, 0};
    return p;
}

Pose Stumble(float t) {
    Sketch hit, reel;
    hit.Set(BoneId::Hips, 6, -10, 10).Set(BoneId::Spine, 18, -8, 12).Set(BoneId::Chest, 10).Set(BoneId::Head, 15, 0, -20);
    hit.Set(BoneId::ThighL, -40).Set(BoneId::ShinL, 35).Set(BoneId::ThighR, 20).Set(BoneId::ShinR, 55);
    hit.Set(BoneId::FootL, 0).Set(BoneId::FootR, -20);
    hit.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -40, 0, -75).Pair(BoneId::ForearmL, BoneId::ForearmR, -30);
    reel.Set(BoneId::Hips, 12, 6).Set(BoneId::Spine, 25).Set(BoneId::Chest, 10).Set(BoneId::Head, -20);
    reel.Set(BoneId::ThighL, 10).Set(BoneId::ShinL, 30).Set(BoneId::ThighR, -45).Set(BoneId::ShinR, 50);
    reel.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -70, 0, -40).Pair(BoneId::ForearmL, BoneId::ForearmR, -40);
    Pose done = RunSketch(0, Stride{}).pose;
    // The first key has the legs at their widest and the last is the run at phase 0, so the held
    // final pose equals the first frame of Run.
    Pose p = Keyed({{0.0f, RunSketch(kPi * 0.5f, Stride{}).pose}, {0.1f, hit.pose}, {0.3f, reel.pose}, {0.55f, done}}, t);
    // Grounded after the blend, because mixing the leg angles of two poses does not keep the soles
    // at one height.
    return Grounded(p);
}

Pose Caught(float t) {
    Sketch up;
    up.Set(BoneId::Spine, -6).Set(BoneId::Chest, -4).Set(BoneId::Head, -12, 20);
    // The -155 carries the left arm out to its side and up overhead, and Pair mirrors it on the
    // right.
    up.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -10, 0, -155).Pair(BoneId::ForearmL, BoneId::ForearmR, -25);
    up.Pair(BoneId::HandL, BoneId::HandR, 0, 0, -10);
    up.Pair(BoneId::ThighL, BoneId::ThighR, -12, 0, -4).Pair(BoneId::ShinL, BoneId::ShinR, 22);
    up.Pair(BoneId::FootL, BoneId::FootR, -10);
    Pose start = RunSketch(0, Stride{}).pose;
    return Grounded(Keyed({{0.0f, start}, {0.4f, up.pose}}, t));
}

Pose Death(float t) {
    Sketch hit, falling, flat;
    hit.Set(BoneId::Hips, -10).Set(BoneId::Spine, -15).Set(BoneId::Chest, -10).Set(BoneId::Head, -25);
    hit.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -60, 0, -60).Pair(BoneId::ForearmL, BoneId::ForearmR, -20);
    hit.Pair(BoneId::ThighL, BoneId::ThighR, -15).Pair(BoneId::ShinL, BoneId::ShinR, 20);
    // Spine, chest, head and forearms keep the angles of the hit; the lines below change the rest.
    falling = hit;
    falling.Set(BoneId::Hips, -50);
    falling.Pair(BoneId::ThighL, BoneId::ThighR, -45).Pair(BoneId::ShinL, BoneId::ShinR, 40);
    falling.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -90, 0, -80);
    flat.Set(BoneId::Hips, -88).Set(BoneId::Spine, -2).Set(BoneId::Head, -5, 75);
    flat.Pair(BoneId::UpperArmL, BoneId::UpperArmR, 0, 0, -75).Pair(BoneId::ForearmL, BoneId::ForearmR, -20);
    flat.Set(BoneId::ThighL, -18, 0, -8).Set(BoneId::ShinL, 35).Set(BoneId::ThighR, -4, 0, 10).Set(BoneId::ShinR, 6);
    flat.Pair(BoneId::FootL, BoneId::FootR, 30);
    // Each key rests on its lowest point, drifting back as the body goes down.
    auto rest = [](Pose p, float back) {
        // Rested on the body's spheres and not on the soles, since a lying body touches the ground
        // with other parts.
        p.rootOffset.y -= BodyBounds(p).lo.y;
        p.rootOffset.z = -back;
        return p;
    };
    Pose a = Grounded(hit.pose), b = rest(falling.pose, 0.25f), c = rest(flat.pose, 0.6f);
    // Height and backward drift are interpolated between the keys. Grounding the result would
    // place it by its soles and undo the rest heights of the lying keys.
    return Keyed({{0.0f, a}, {0.35f, b}, {0.7f, c}}, t);
}

// ---- boards and jetpacks ------------------------------------------------------------------

Pose Hoverboard(float phase, float lean) {
    const float sn = std::sin(phase), bob = std::sin(2 * phase);
    Sketch k;
    k.Set(BoneId::Hips, 8, 0, 4 * sn - 14 * lean);
    k.Set(BoneId::Spine, 10, 0, -3 * sn - 6 * lean).Set(BoneId::Chest, 4).Set(BoneId::Head, -12, 0, 10 * lean);
    // As bob rises to 1 the knees bend 8 degrees more and the thighs come 4 forward; with the
    // soles held on the deck, the hips dip, twice per loop.
    float thighL = -28 - 4 * bob, thighR = 12 - 4 * bob, shin = 38 + 8 * bob;
    // The foot cancels thigh and shin together, so the sole keeps the pitch of the hips: -28 + 38
    // gives a foot of -10.
    k.Set(BoneId::ThighL, thighL, 0, -6).Set(BoneId::ShinL, shin).Set(BoneId::FootL, -(thighL + shin));
    k.Set(BoneId::ThighR, thighR, 0, 6).Set(BoneId::ShinR, shin).Set(BoneId::FootR, -(thighR + shin));
    // The lean term has the same sign on both arms, which Pair would mirror: at lean 1 the left
    // arm opens to 48 degrees and the right closes to 28.
    k.Set(BoneId::UpperArmL, -15 + 6 * sn, 0, -38 - 10 * lean);
    k.Set(BoneId::UpperArmR, -15 - 6 * sn, 0, 38 - 10 * lean);
    k.Pair(BoneId::ForearmL, BoneId::ForearmR, -35);
    return Grounded(k.pose, kHoverboardDeckHeight);
}

Pose HoverboardRoll(float t) {
    Sketch squat;
    squat.Set(BoneId::Hips, 20).Set(BoneId::Spine, 40).Set(BoneId::Chest, 25).Set(BoneId::Neck, 10).Set(BoneId::Head, -15);
    squat.Pair(BoneId::ThighL, BoneId::ThighR, -115, 0, -10).Pair(BoneId::ShinL, BoneId::ShinR, 140);
    // The pitches from hips to foot sum to zero (20 - 115 + 140 - 45), which sets the soles about
    // flat on the board.
    squat.Pair(BoneId::FootL, BoneId::FootR, -45);
    squat.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -40, 0, -20).Pair(BoneId::ForearmL, BoneId::ForearmR, -30);
    Pose ride = Hoverboard(0, 0);
    Pose low = Grounded(squat.pose, kHoverboardDeckHeight);
    // Both keys already stand on the deck, but the blend between them need not, so it is grounded
    // again. After 0.12 seconds the squat holds for as long as the pose is shown.
    return Grounded(Keyed({{0.0f, ride}, {0.12f, low}}, t), kHoverboardDeckHeight);
}

// No grounding here or in LongJetpack: the body hangs in the air, so the root offset stays zero
// and the legs swing freely in opposite directions.
Pose Jetpack(float phase) {
    const float sn = std::sin(phase);
    Sketch k;
    k.Set(BoneId::Hips, 16, 0, 2 * sn).Set(BoneId::Spine, 4).Set(BoneId::Head, -20);
    k.Set(BoneId::ThighL, 8 + 10 * sn).Set(BoneId::ShinL, 22 - 8 * sn).Set(BoneId::FootL, 25);
    k.Set(BoneId::ThighR, 8 - 10 * sn).Set(BoneId::ShinR, 22 + 8 * sn).Set(BoneId::FootR, 25);
    k.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -25, 0, -14).Pair(BoneId::ForearmL, BoneId::ForearmR, -105);
    return k.pose;
}

Pose LongJetpack(float phase) {
    const float sn = std::sin(phase);
    Sketch k;
    k.Set(BoneId::Hips, 68, 0, 5 * sn).Set(BoneId::Spine, -4).Set(BoneId::Chest, -6).Set(BoneId::Neck, -20);
    // Neck and head bend back against the hips: 68 - 4 - 6 - 20 - 35 leaves 3 degrees, so the face
    // looks ahead while the body lies forward.
    k.Set(BoneId::Head, -35);
    k.Set(BoneId::UpperArmR, -165, 0, 6 + 3 * sn).Set(BoneId::ForearmR, -5);  // fist ahead
    k.Set(BoneId::UpperArmL, 20, 0, -12).Set(BoneId::ForearmL, -20);
    k.Pair(BoneId::ThighL, BoneId::ThighR, 4, 0, -3).Pair(BoneId::ShinL, BoneId::ShinR, 12);
    // Must follow the Pair above, whose equal shins it replaces with opposite kicks.
    k.Set(BoneId::ShinL, 12 + 10 * sn).Set(BoneId::ShinR, 12 - 10 * sn);
    k.Pair(BoneId::FootL, BoneId::FootR, 35);
    return k.pose;
}

// ---- the chaser -------------------------------------------------------------------------

// While he chases he runs a little to his right of the runner's line, so the camera behind
// sees the runner past him; the catch brings him back onto it.
constexpr float kChaserBeside = 0.55f;

// Compared with the runner's default stride, the legs swing and lift less, the arms and the lean
// are larger and the flight is half as high.
Pose ChaserRun(float phase) {
    Stride heavy{32, 62, 52, 14, 92, 0.015f};
    Pose p = Run(phase, heavy);
    p.rootOffset.x += kChaserBeside;
    return p;
}

// No key carries kChaserBeside, so he is on the runner's line from the first frame.
Pose ChaserCatch(float t) {
    Sketch lunge, grab;
    lunge.Set(BoneId::Spine, 26).Set(BoneId::Chest, 8).Set(BoneId::Head, -26);
    lunge.Set(BoneId::ThighR, -48).Set(BoneId::ShinR, 40).Set(BoneId::FootR, 8);
    lunge.Set(BoneId::ThighL, 25).Set(BoneId::ShinL, 25).Set(BoneId::FootL, -10);
    lunge.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -88, 0, -12).Pair(BoneId::ForearmL, BoneId::ForearmR, -10);
    // The grab keeps the legs and chest of the lunge. The elbows close from 10 to 45 degrees and
    // the arms turn from 12 outward to 6 inward, which brings the hands together.
    grab = lunge;
    grab.Set(BoneId::Spine, 16).Set(BoneId::Head, -16);
    grab.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -80, 0, 6).Pair(BoneId::ForearmL, BoneId::ForearmR, -45);
    grab.Pair(BoneId::HandL, BoneId::HandR, -20);
    Pose start = RunSketch(0, Stride{32, 62, 52, 14, 92, 0}).pose;
    return Grounded(Keyed({{0.0f, start}, {0.25f, lunge.pose}, {0.6f, grab.pose}}, t));
}

// Running on, one fist shaken overhead, head up to shout after the runner.
Pose ChaserShout(float phase) {
    Stride heavy{32, 62, 52, 10, 92, 0.015f};
    Sketch k = RunSketch(phase, heavy);
    const float shake = std::sin(2 * phase);
    k.Set(BoneId::Head, -18, 0, 6 * shake);
    k.Set(BoneId::Neck, -6);
    // Set after RunSketch so that it replaces the right arm's swing, while the legs and left arm
    // run on. The elbow moves between 10 and 60 degrees of bend, twice per loop.
    k.Set(BoneId::UpperArmR, -160, 0, 18 + 6 * shake).Set(BoneId::ForearmR, -35 - 25 * shake).Set(BoneId::HandR, -30);
    Pose p = Grounded(k.pose);
    // The same lift as in Run, repeated here because the upper body has to change before the
    // grounding.
    p.rootOffset.y += heavy.flight * (0.5f - 0.5f * std::cos(2 * phase));
    p.rootOffset.x += kChaserBeside;
    return p;
}

// Heavier than the runner's: knees tuck less, one hand keeps the cap on, the other flails.
Pose ChaserJump(float t) {
    Sketch take, air, land;
    take.Set(BoneId::Spine, 4).Set(BoneId::Head, -12);
    take.Set(BoneId::ThighL, -40).Set(BoneId::ShinL, 50).Set(BoneId::FootL, 15);
    take.Set(BoneId::ThighR, 15).Set(BoneId::ShinR, 20).Set(BoneId::FootR, 20);
    take.Set(BoneId::UpperArmL, -60, 0, -30).Set(BoneId::ForearmL, -40);
    take.Set(BoneId::UpperArmR, 30, 0, 20).Set(BoneId::ForearmR, -60);
    air.Set(BoneId::Spine, 14).Set(BoneId::Chest, 6).Set(BoneId::Head, -18);
    air.Pair(BoneId::ThighL, BoneId::ThighR, -62, 0, -8).Pair(BoneId::ShinL, BoneId::ShinR, 80);
    air.Pair(BoneId::FootL, BoneId::FootR, 15);
    air.Set(BoneId::UpperArmL, -150, 0, -25).Set(BoneId::ForearmL, -95).Set(BoneId::HandL, -20);  // on the cap
    air.Set(BoneId::UpperArmR, -40, 0, 70).Set(BoneId::ForearmR, -20);
    land.Set(BoneId::Spine, 14).Set(BoneId::Head, -10);
    land.Set(BoneId::ThighL, -35).Set(BoneId::ShinL, 45).Set(BoneId::FootL, -5);
    land.Set(BoneId::ThighR, -12).Set(BoneId::ShinR, 35).Set(BoneId::FootR, 5);
    land.Pair(BoneId::UpperArmL, BoneId::UpperArmR, -30, 0, -40).Pair(BoneId::ForearmL, BoneId::ForearmR, -45);
    Pose p = Keyed({{0.0f, take.pose}, {0.3f, air.pose}, {0.5f, air.pose}, {0.75f, land.pose}}, t);
    // Added after the blend, so the sideways distance is constant through the whole jump.
    p.rootOffset.x += kChaserBeside;
    return p;
}

}  // namespace

// For one-shots built from keys, the seconds equal the time of the last key, so a change to one
// needs the other. With no default case, compilers that check switches over enums can report a
// kind left out.
PoseTiming TimingOf(PoseKind kind) {
    switch (kind) {
        case PoseKind::Idle: return {true, 2.4f};
        case PoseKind::Run:
        case PoseKind::LeanLeft:
        case PoseKind::LeanRight: return {true, 0.66f};
        case PoseKind::SneakerRun: return {true, 0.6f};
        case PoseKind::Jump: return {false, 0.75f};
        case PoseKind::Roll: return {false, 0.6f};
        case PoseKind::Stumble: return {false, 0.55f};
        case PoseKind::Caught: return {false, 0.4f};
        case PoseKind::Death: return {false, 0.7f};
        case PoseKind::Hoverboard:
        case PoseKind::HoverboardLeanLeft:
        case PoseKind::HoverboardLeanRight: return {true, 1.6f};
        case PoseKind::HoverboardRoll: return {false, 0.12f};
        case PoseKind::Jetpack: return {true, 0.8f};
        case PoseKind::LongJetpack: return {true, 1.2f};
        case PoseKind::ChaserRun: return {true, 0.72f};
        case PoseKind::ChaserCatch: return {false, 0.6f};
        case PoseKind::ChaserJump: return {false, 0.75f};
        case PoseKind::ChaserShout: return {true, 0.72f};
    }
    return {};
}

Pose EvaluatePose(PoseKind kind, float timeSeconds) {
    const PoseTiming timing = TimingOf(kind);
    // Time before the start shows the first frame.
    float t = std::max(timeSeconds, 0.0f);
    // A run at 1.5 seconds wraps to 0.18, two periods of 0.66 later, while a one-shot stays at its
    // end.
    if (timing.looping) t = std::fmod(t, timing.seconds);
    else t = std::min(t, timing.seconds);
    // The period must not be zero. One-shots take t in seconds and ignore phase.
    const float phase = 2 * kPi * t / timing.seconds;
    switch (kind) {
        case PoseKind::Idle: return Idle(phase);
        case PoseKind::Run: return Run(phase, Stride{});
        case PoseKind::LeanLeft: return Lean(phase, -1);
        case PoseKind::LeanRight: return Lean(phase, 1);
        case PoseKind::SneakerRun: return Run(phase, Stride{46, 90, 50, 12, 80, 0.1f});
        case PoseKind::Jump: return Jump(t);
        case PoseKind::Roll: return Roll(t, timing.seconds);
        case PoseKind::Stumble: return Stumble(t);
        case PoseKind::Caught: return Caught(t);
        case PoseKind::Death: return Death(t);
        case PoseKind::Hoverboard: return Hoverboard(phase, 0);
        case PoseKind::HoverboardLeanLeft: return Hoverboard(phase, -1);
        case PoseKind::HoverboardLeanRight: return Hoverboard(phase, 1);
        case PoseKind::HoverboardRoll: return HoverboardRoll(t);
        case PoseKind::Jetpack: return Jetpack(phase);
        case PoseKind::LongJetpack: return LongJetpack(phase);
        case PoseKind::ChaserRun: return ChaserRun(phase);
        case PoseKind::ChaserCatch: return ChaserCatch(t);
        case PoseKind::ChaserJump: return ChaserJump(t);
        case PoseKind::ChaserShout: return ChaserShout(phase);
    }
    return {};
}

Pose BlendPoses(const Pose& a, const Pose& b, float t) {
    Pose out;
    // Normalizing keeps rounding from building up when a blended pose is blended again. Rotations
    // and root offset are mixed separately, so two grounded poses can give soles off the ground in
    // between.
    for (int i = 0; i < kBoneCount; ++i) out.rotations[i] = Slerp(a.rotations[i], b.rotations[i], t).Normalized();
    out.rootOffset = Lerp(a.rootOffset, b.rootOffset, t);
    return out;
}

std::array<BoneLocalTransform, kBoneCount> PoseLocalTransforms(const RigDesc& rig, const Pose& pose) {
    std::array<BoneLocalTransform, kBoneCount> out{};
    // A rig with fewer bones leaves the remaining entries at their defaults, and extra bones are
    // ignored.
    for (int i = 0; i < kBoneCount && i < int(rig.bones.size()); ++i) {
        out[i].position = rig.bones[i].restOffset;
        out[i].rotation = pose.rotations[i];
    }
    // Bone 0 has to be the hips. Rest offsets are used as they stand, so they must already be at
    // the rig's scale; the pose's offset is at scale 1 and is multiplied here, so 0.1 at a scale
    // of 1.1 moves the hips by 0.11.
    out[0].position += pose.rootOffset * rig.scale;
    return out;
}

std::array<Mat4, kBoneCount> PoseCharacterTransforms(const RigDesc& rig, const Pose& pose) {
    std::array<Vec3, kBoneCount> offsets{};
    for (int i = 0; i < kBoneCount && i < int(rig.bones.size()); ++i) offsets[i] = rig.bones[i].restOffset;
    auto frames = art::SolveFrames(offsets, pose.rotations, pose.rootOffset * rig.scale);
    std::array<Mat4, kBoneCount> out{};
    // The matrices carry a scale of 1 because the rig's size is already in the offsets.
    for (int i = 0; i < kBoneCount; ++i) out[i] = Mat4::TRS(frames[i].position, frames[i].rotation, {1, 1, 1});
    return out;
}

}  // namespace sb
