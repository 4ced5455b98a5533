// Clip and controller data: builders, key sampling.
#include <algorithm>

#include "platform/animation.h"

namespace sb {

namespace {

// A stable sort keeps keys with equal times in the order they were given, so two keys at one time
// can make a jump: the first ends the run before it, the second starts the one after.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The pair of keys around `t` and how far between them: the lower index and the fraction.
template <class Key>
std::pair<size_t, float> Bracket(const std::vector<Key>& keys, float t) {
    // The key list must not be empty and must be sorted by time. Outside the keyed range the
    // nearest end key holds, with fraction 0. At the last key there is no next key, so callers
    // must check the fraction before they read index + 1.
    if (t <= keys.front().time) return {0, 0.0f};
    if (t >= keys.back().time) return {keys.size() - 1, 0.0f};
    // The search finds the first key strictly later than `t`. The checks above leave `t` strictly
    // between the first and last times, so both `i` and `i + 1` exist. With keys at 0, 1 and 3 and
    // `t` = 2, it finds index 2, so `i` is 1 and the fraction is (2 - 1) / 2 = 0.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    size_t i = size_t(hi - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}

// Sorting here is what lets the samplers search by time and lets Duration take the last key as the
// latest. The builders fill just one of the three lists, and sorting the empty ones does nothing.
AnimationClip& AddTrack(AnimationClip& clip, TrackKind kind, std::string path, AnimationTrack track) {
    track.kind = kind;
    track.path = std::move(path);
    SortByTime(track.vec3s);
    SortByTime(track.colors);
    SortByTime(track.flags);
    clip.tracks.push_back(std::move(track));
    return clip;
}

AnimationClip& AddVec3Track(AnimationClip& clip, TrackKind kind, std::string path, std::vector<Vec3Key> keys) {
    AnimationTrack t;
    t.vec3s = std::move(keys);
    return AddTrack(clip, kind, std::move(path), std::move(t));
}

AnimationClip& AddEvent(AnimationClip& clip, AnimationEvent e) {
    // Inserting after events of equal time keeps the list sorted and leaves simultaneous events in
    // the order they were added. With events at 1 and 2, a new one at 1 goes between them.
    auto at = std::upper_bound(clip.events.begin(), clip.events.end(), e.time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    clip.events.insert(at, std::move(e));
    return clip;
}

}  // namespace

Vec3 SampleVec3(const std::vector<Vec3Key>& keys, float t) {
    if (keys.empty()) return {};
    auto [i, f] = Bracket(keys, t);
    // A zero fraction may mean the last key, where `i + 1` would be out of range, so this return
    // has to come before the blend.
    if (f == 0.0f) return keys[i].value;
    return Lerp(keys[i].value, keys[i + 1].value, f);
}

// Each key's Euler angles become a quaternion before blending, so the value between two keys is an
// interpolated orientation, not three separately interpolated angles. No keys give the identity
// rotation.
Quat SampleRotation(const std::vector<Vec3Key>& eulerKeys, float t) {
    if (eulerKeys.empty()) return Quat::Identity();
    auto [i, f] = Bracket(eulerKeys, t);
    Quat a = Quat::Euler(eulerKeys[i].value);
    if (f == 0.0f) return a;
    return Slerp(a, Quat::Euler(eulerKeys[i + 1].value), f);
}

Color SampleColor(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return {};
    auto [i, f] = Bracket(keys, t);
    if (f == 0.0f) return keys[i].value;
    const Color& a = keys[i].value;
    const Color& b = keys[i + 1].value;
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}

// Flags step instead of blending: the last key at or before `t` decides, and before the first key
// that key's value already applies. With false at 1 and true at 2, times 0.5 and 1.5 give false
// and time 2 gives true. No keys give true.
bool SampleFlag(const std::vector<FlagKey>& keys, float t) {
    if (keys.empty()) return true;
    // A key holds from its own time on, so a key exactly at `t` already counts.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    return keys[i].value;
}

float AnimationClip::Duration() const {
    // A positive explicit length wins even when keys or events lie beyond it. Otherwise the latest
    // key or event sets the end, so keys up to 2 and an event at 2.5 give 2.5. A clip with none of
    // these has duration 0, which callers must allow for before dividing by it.
    if (length > 0) return length;
    float end = 0;
    for (const AnimationTrack& tr : tracks) {
        if (!tr.vec3s.empty()) end = std::max(end, tr.vec3s.back().time);
        if (!tr.colors.empty()) end = std::max(end, tr.colors.back().time);
        if (!tr.flags.empty()) end = std::max(end, tr.flags.back().time);
    }
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Vec3Key> keys) {
    return AddVec3Track(*this, TrackKind::LocalPosition, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Vec3Key> eulerDegreeKeys) {
    return AddVec3Track(*this, TrackKind::LocalRotation, std::move(path), std::move(eulerDegreeKeys));
}
AnimationClip& AnimationClip::Scale(std::string path, std::vector<Vec3Key> keys) {
    return AddVec3Track(*this, TrackKind::LocalScale, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Active(std::string path, std::vector<FlagKey> keys) {
    AnimationTrack t;
    t.flags = std::move(keys);
    return AddTrack(*this, TrackKind::Active, std::move(path), std::move(t));
}
AnimationClip& AnimationClip::Tint(std::string path, std::vector<ColorKey> keys) {
    AnimationTrack t;
    t.colors = std::move(keys);
    return AddTrack(*this, TrackKind::Color, std::move(path), std::move(t));
}
AnimationClip& AnimationClip::Event(float time, std::function<void()> call) {
    // Of the two ways to say what an event does, this overload fills the callable and leaves the
    // operation name empty; the one below does the reverse.
    return AddEvent(*this, AnimationEvent{time, {}, std::move(call)});
}
AnimationClip& AnimationClip::Event(float time, std::string operation) {
    return AddEvent(*this, AnimationEvent{time, std::move(operation), {}});
}

AnimatorTransition& AnimatorTransition::WhenTrue(std::string parameter) {
    conditions.push_back({ConditionKind::IsTrue, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenFalse(std::string parameter) {
    conditions.push_back({ConditionKind::IsFalse, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenEquals(std::string parameter, int value) {
    conditions.push_back({ConditionKind::Equals, std::move(parameter), value});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenGreater(std::string parameter, int value) {
    conditions.push_back({ConditionKind::Greater, std::move(parameter), value});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenLess(std::string parameter, int value) {
    conditions.push_back({ConditionKind::Less, std::move(parameter), value});
    return *this;
}
// Stored as given, without the clamping that Blend applies to its seconds.
AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::Blend(float seconds) {
    duration = std::max(0.0f, seconds);
    return *this;
}

// Returns the stored state, so changes made through the reference reach the controller. Do not
// hold it across another AddState unless the container keeps references valid as it grows.
AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    states.push_back(std::move(s));
    return states.back();
}

// The names are not checked here, so a transition may be added before the states it names.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    AnimatorTransition t;
    t.fromAnyState = true;
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

// The first match wins when names repeat, which leaves later states of that name unreachable by
// this lookup.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// With no default named, the first state added is used. A result of -1 means either no states at
// all or a default name that matches none, so callers must check before indexing.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindState(defaultState);
}

}  // namespace sb
