#pragma once
// A clip: keyframed tracks of an object tree (position, rotation, scale, activity, colour),
// or a procedural pose, with events at clip times.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sb {

class Animator;

enum class TrackKind : uint8_t {
    LocalPosition,
    LocalRotation,  // keys in Euler degrees, blended through Slerp
    LocalScale,
    Active,         // steps: a key holds until the next one
    Color,          // MeshRenderer tint, or the colour of an Image, Text or Panel
};

struct Vec3Key {
    float time = 0;
    Vec3 value;
};
struct ColorKey {
    float time = 0;
    Color value;
};
struct FlagKey {
    float time = 0;
    bool value = true;
};

struct AnimationTrack {
    TrackKind kind = TrackKind::LocalPosition;
    std::string path;            // Transform::Find path from the animator's object; "" = that object
    std::vector<Vec3Key> vec3s;  // LocalPosition, LocalRotation, LocalScale; in time order
    std::vector<ColorKey> colors;
    std::vector<FlagKey> flags;
};

// Something a clip calls when its time passes `time`: `call` when set, else the operation
// the animator has bound under `operation`.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    std::function<void()> call;
};

// Poses bones directly instead of from keys: told the state's clip time (seconds since the
// state began, speed applied) and this frame's step of it.
using ProceduralPose = std::function<void(Animator&, float stateTime, float dt)>;

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0 = the time of the last key or event
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    ProceduralPose procedural;

    float Duration() const;
    // Builders; keys are sorted by time as they come in.
    AnimationClip& Position(std::string path, std::vector<Vec3Key> keys);
    AnimationClip& Rotation(std::string path, std::vector<Vec3Key> eulerDegreeKeys);
    AnimationClip& Scale(std::string path, std::vector<Vec3Key> keys);
    AnimationClip& Active(std::string path, std::vector<FlagKey> keys);
    AnimationClip& Tint(std::string path, std::vector<ColorKey> keys);
    AnimationClip& Event(float time, std::function<void()> call);
    AnimationClip& Event(float time, std::string operation);
};

// Values of a track at clip time `t` (clamped to its keys), linear between keys.
Vec3 SampleVec3(const std::vector<Vec3Key>& keys, float t);
Quat SampleRotation(const std::vector<Vec3Key>& eulerKeys, float t);
Color SampleColor(const std::vector<ColorKey>& keys, float t);
bool SampleFlag(const std::vector<FlagKey>& keys, float t);

}  // namespace sb
