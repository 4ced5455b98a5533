#pragma once
// Procedural poses for the rig (rig.h): each is a function of time, looping or played once,
// and a selector that turns the runner's animator parameters into the pose to show.
#include <array>
#include <optional>
#include <string_view>

#include "art/rig.h"
#include "platform/math.h"

namespace sb {

enum class PoseKind {
    Idle,  // menu idle
    Run, Jump, Roll, LeanLeft, LeanRight, Stumble, Caught, Death,
    Hoverboard, HoverboardLeanLeft, HoverboardLeanRight, HoverboardRoll,
    Jetpack, LongJetpack, SneakerRun,
    ChaserRun, ChaserCatch, ChaserJump, ChaserShout,
};
constexpr int kPoseKindCount = 20;

struct Pose {
    std::array<Quat, kBoneCount> rotations{};  // each bone's rotation in its parent's frame
    // Added to the hips' rest position, in the character's frame and at scale 1. Poses keep the
    // feet on the ground (or on a hoverboard deck) through this; jump height is the game's.
    Vec3 rootOffset{};
};

struct PoseTiming {
    bool looping = false;
    float seconds = 1;  // a loop's period, or how long a one-shot takes before it holds
};
PoseTiming TimingOf(PoseKind kind);

// Looping poses repeat every period; one-shots run from t=0 and hold their last frame.
Pose EvaluatePose(PoseKind kind, float timeSeconds);
// Per-bone slerp and a lerped root offset; t=0 gives `a`, t=1 gives `b`.
Pose BlendPoses(const Pose& a, const Pose& b, float t);

// A bone's transform under its parent (the character's root for the hips), for an engine
// that parents one scene object per bone. The rig's scale is applied to the root offset.
struct BoneLocalTransform {
    Vec3 position;
    Quat rotation;
};
std::array<BoneLocalTransform, kBoneCount> PoseLocalTransforms(const RigDesc& rig, const Pose& pose);
// Each bone's frame in the character's space.
std::array<Mat4, kBoneCount> PoseCharacterTransforms(const RigDesc& rig, const Pose& pose);

// The runner's animator parameters, all flags, under the controller's own names.
struct AnimParams {
    bool play = false;           // a run is on; false shows the menu idle
    bool again = false;          // revived after a crash: back to running
    bool die = false;            // crashed
    bool jump = false;
    bool down = false;           // touched the ground after a jump; no pose of its own
    bool nam = false;            // roll
    bool downhavevan = false;    // roll while on a hoverboard
    bool muvinftoright = false;  // changing lane toward +x
    bool muvingtolef = false;    // changing lane toward -x
    bool phaitruot = false;      // hoverboard lean toward +x
    bool traitruot = false;      // hoverboard lean toward -x
    bool cash = false;           // caught by the chaser
    bool cut = false;            // the controller's clip cut; no pose of its own
    bool touchship = false;      // side hit: stumble
    bool rungiay = false;        // super sneakers
    bool van = false;            // on a hoverboard
    bool bay = false;            // jetpack
    bool flylong = false;        // long jetpack (head start)

    bool Set(std::string_view name, bool value);  // false for a name it does not know
    std::optional<bool> Get(std::string_view name) const;
};

// Every flag under its controller name, in one list for all who read the flags by name.
struct AnimParamField {
    std::string_view name;
    bool AnimParams::*member;
};
constexpr int kAnimParamCount = 18;
const std::array<AnimParamField, kAnimParamCount>& AnimParamFields();

// Precedence, highest first:
//   !play && !again             -> Idle
//   die (unless again)          -> Death
//   cash                        -> Caught
//   flylong, bay                -> LongJetpack, Jetpack
//   downhavevan, or nam on a board -> HoverboardRoll;  nam -> Roll
//   jump                        -> Jump
//   touchship                   -> Stumble
//   lean (exactly one side)     -> HoverboardLean* on a board (van, or phaitruot/traitruot),
//                                  else LeanRight (muvinftoright) / LeanLeft (muvingtolef)
//   van                         -> Hoverboard
//   rungiay                     -> SneakerRun
//   otherwise                   -> Run
PoseKind SelectPose(const AnimParams& params);
// The chaser's controller, told the pose it shows now: the catch (cut) over everything; when
// told to stop running (play off) in the middle of a chase he runs on shouting after the
// runner, otherwise he idles; a jump (jump) while running.
PoseKind SelectChaserPose(const AnimParams& params, PoseKind shown);

}  // namespace sb
