#include "platform/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/detail/animation_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sb {

namespace {

// A long stall or a tiny looping clip must not spin here.
constexpr int kMaxLoopsPerStep = 64;

// The first component found wins. WriteColor must test them in the same order, or a fade would
// start from one component's color and write to another. With none of them, out is left as it was.
bool ReadColor(const GameObject& go, Color& out) {
    if (auto* r = go.GetComponent<MeshRenderer>()) { out = r->tint; return true; }
    if (auto* i = go.GetComponent<Image>()) { out = i->color; return true; }
    if (auto* t = go.GetComponent<Text>()) { out = t->color; return true; }
    if (auto* p = go.GetComponent<Panel>()) { out = p->color; return true; }
    return false;
}

void WriteColor(GameObject& go, Color c) {
    if (auto* r = go.GetComponent<MeshRenderer>()) r->tint = c;
    else if (auto* i = go.GetComponent<Image>()) i->color = c;
    else if (auto* t = go.GetComponent<Text>()) t->color = c;
    else if (auto* p = go.GetComponent<Panel>()) p->color = c;
}

Color Mix(Color a, Color b, float w) {
    return {Lerp(a.r, b.r, w), Lerp(a.g, b.g, w), Lerp(a.b, b.b, w), Lerp(a.a, b.a, w)};
}

// Splits the state-time window [from, to] into pieces within single passes of a looping
// clip, each as clip times (start, end); a one-shot clip gives one clamped piece.
template <class Fn>
void ForEachPiece(float from, float to, float length, bool loop, Fn&& fn) {
    // A zero or backward step gives no pieces, so root motion stands still for it.
    if (to <= from) return;
    if (!loop || length <= 0) {
        // For a clip of length 1, a window from 0.9 to 1.3 gives the single piece (0.9, 1).
        float a = Clamp(from, 0, std::max(length, 0.0f)), b = Clamp(to, 0, std::max(length, 0.0f));
        if (b > a) fn(a, b);
        return;
    }
    // With length 1, the window from 0.8 to 2.1 gives (0.8, 1), (0, 1) and (0, 0.1). Passes beyond
    // the loop limit are dropped.
    float cycle = std::floor(from / length);
    for (int n = 0; n < kMaxLoopsPerStep; ++n, cycle += 1) {
        float base = cycle * length;
        if (base >= to) break;
        float a = std::max(from, base) - base, b = std::min(to, base + length) - base;
        if (b > a) fn(a, b);
    }
}

bool ConditionHolds(const TransitionCondition& c, const Animator& a) {
    switch (c.kind) {
        case ConditionKind::IsTrue: return a.GetBool(c.parameter);
        case ConditionKind::IsFalse: return !a.GetBool(c.parameter);
        case ConditionKind::Equals: return a.GetInteger(c.parameter) == c.value;
        case ConditionKind::Greater: return a.GetInteger(c.parameter) > c.value;
        case ConditionKind::Less: return a.GetInteger(c.parameter) < c.value;
    }
    return false;
}

}  // namespace

// ---- Parameters and state ------------------------------------------------------------

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    // A parameter that was never set reads as false, and an integer as 0, so an IsFalse condition
    // on it holds.
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // -1 means no state yet; the next Evaluate enters the new controller's default one. The
    // targets and fade poses go too, as they are indexed by the old clip's tracks.
    state_ = -1;
    stateTime_ = 0;
    fadeTime_ = fadeDuration_ = 0;
    targets_.clear();
    fadeStart_.clear();
    ++stateSerial_;
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    if (!controller_ || state_ < 0) return kNone;
    return controller_->states[size_t(state_)].name;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    float len = controller_->states[size_t(state_)].clip.Duration();
    // Not wrapped for loops: a 2 s clip at 5 s gives 2.5. A clip without length counts as
    // finished, so an exit time up to 1 is met at once.
    return len > 0 ? stateTime_ / len : 1.0f;
}

float Animator::blendWeight() const {
    if (fadeDuration_ <= 0) return 1;
    return Clamp01(fadeTime_ / fadeDuration_);
}

bool Animator::Play(const std::string& stateName) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    // An unknown name leaves the current state running.
    if (s < 0) {
        LogLine("animator of '" + gameObject().name + "' has no state '" + stateName + "'");
        return false;
    }
    playing_ = true;
    // Starts from time 0 without a fade, even when that state is already the current one.
    Enter(s, 0);
    return true;
}

void Animator::Enter(int state, float fadeSeconds) {
    state_ = state;
    stateTime_ = 0;
    lastStep_ = 0;
    // Lets the first step include its own start time; otherwise an event at time 0 would never
    // fire on entry.
    freshState_ = true;
    ++stateSerial_;
    // Must come before the fade poses are read, since they are taken from the new state's targets.
    BindTargets();
    fadeTime_ = 0;
    fadeDuration_ = fadeSeconds;
    fadeStart_.clear();
    // An instant change leaves fadeStart_ empty, and ApplyPose then writes the clip's values
    // unblended.
    if (fadeSeconds <= 0) return;
    // A crossfade starts from wherever the new state's properties are now.
    const AnimationClip& clip = controller_->states[size_t(state_)].clip;
    // One entry per track, even for a missing target, so that index i means the same track in the
    // clip, targets_ and fadeStart_.
    fadeStart_.resize(clip.tracks.size());
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        GameObject* go = targets_[i].get();
        if (!go) continue;
        const Transform& t = go->transform();
        FadeStart& f = fadeStart_[i];
        switch (clip.tracks[i].kind) {
            case TrackKind::LocalPosition: f.vec3 = t.localPosition(); break;
            case TrackKind::LocalRotation: f.rotation = t.localRotation(); break;
            case TrackKind::LocalScale: f.vec3 = t.localScale(); break;
            case TrackKind::Color: ReadColor(*go, f.color); break;
            // On and off cannot be blended, so there is nothing to remember.
            case TrackKind::Active: break;
        }
    }
}

void Animator::BindTargets() {
    targets_.clear();
    const AnimationClip& clip = controller_->states[size_t(state_)].clip;
    targets_.reserve(clip.tracks.size());
    for (const AnimationTrack& tr : clip.tracks) {
        // An empty path means the animator's own object.
        Transform* t = tr.path.empty() ? &transform() : transform().Find(tr.path);
        if (!t) LogLine("animation '" + clip.name + "' on '" + gameObject().name + "' finds no '" + tr.path + "'");
        // A track without an object still takes a null entry, which keeps the indices in line with
        // the clip's tracks; the pose code skips it.
        targets_.emplace_back(t ? &t->gameObject() : nullptr);
    }
}

// ---- One frame -----------------------------------------------------------------------

void Animator::Evaluate(float dt) {
    if (!controller_ || controller_->states.empty()) return;
    // An event or pose callback may swap the controller while its clip is still running.
    std::shared_ptr<const AnimatorController> keep = controller_;
    if (state_ < 0) {
        int s = controller_->DefaultStateIndex();
        if (s < 0) return;
        Enter(s, 0);
    }
    if (!playing_) return;
    const AnimatorState& st = controller_->states[size_t(state_)];
    float from = stateTime_;
    float step = dt * st.speed;
    stateTime_ += step;
    lastStep_ = step;
    if (fadeDuration_ > 0) {
        // The fade runs on plain dt, so the state's speed does not stretch or shorten it.
        fadeTime_ += dt;
        // Zeroing both makes blendWeight return 1, so this frame already shows the new state's
        // pure pose.
        if (fadeTime_ >= fadeDuration_) fadeDuration_ = fadeTime_ = 0;
    }
    bool fresh = freshState_;
    freshState_ = false;
    // Taken before the pose and the events, because both can call out to code that changes the
    // state.
    uint32_t serial = stateSerial_;

    // Posing comes first, so event handlers find the objects where this frame puts them.
    ApplyPose(from);
    FireEvents(from, stateTime_, fresh);
    // An event may have jumped to another state; that state starts next frame.
    if (serial == stateSerial_) TakeTransition();
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& st = controller_->states[size_t(state_)];
    const AnimationClip& clip = st.clip;
    // Playing backwards fires no events. An equal start and end is let through for an event
    // exactly at the start of a fresh state.
    if (clip.events.empty() || to < from) return;
    float len = clip.Duration();
    bool loop = st.loop && len > 0;
    if (!loop) {
        // Once a one-shot clip has run past its end, nothing more is due. The clamp below still
        // lets an event exactly at the end fire in the step that reaches it.
        if (from > len) return;
        to = std::min(to, len);
    }
    uint32_t serial = stateSerial_;
    // The start is excluded and the end included, so neighbouring frames neither miss nor repeat
    // an event: one at 0.5 fires in the step from 0.2 to 0.5 and not in the step that begins at
    // 0.5.
    auto due = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    float cycle = loop ? std::floor(from / len) : 0;
    for (int n = 0; n < (loop ? kMaxLoopsPerStep : 1); ++n, cycle += 1) {
        float base = cycle * len;
        // A pass that begins exactly at the end of the step is still looked at, since its event at
        // time 0 is due now.
        if (n > 0 && base > to) break;
        for (const AnimationEvent& e : clip.events) {
            if (!due(base + e.time)) continue;
            Scene::Guard("animation event", *this, [&] {
                // A function attached to the event takes precedence over an operation looked up by
                // name.
                if (e.call) e.call();
                else if (auto it = operations_.find(e.operation); it != operations_.end() && it->second) it->second();
                else LogLine("animation '" + clip.name + "' on '" + gameObject().name + "' calls unbound '" + e.operation + "'");
            });
            // A jump to another state, or this animator switched off, ends the pass here.
            if (serial != stateSerial_ || !controller_ || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::TakeTransition() {
    const AnimatorController& c = *controller_;
    const std::string& current = c.states[size_t(state_)].name;
    auto holds = [&](const AnimatorTransition& t) {
        // All conditions must hold, and an empty list holds by itself. As normalizedTime keeps
        // growing in a loop, an exit time of 0.9 stays met from then on, not just near the end of
        // each pass.
        for (const TransitionCondition& cond : t.conditions)
            if (!ConditionHolds(cond, *this)) return false;
        return !t.exitTime || normalizedTime() >= *t.exitTime;
    };
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state go first, and within each group the earliest in the list wins.
    // The test against the current name keeps a lasting condition from restarting its own target
    // every frame.
    for (const AnimatorTransition& t : c.transitions)
        if (t.fromAnyState && t.to != current && holds(t)) { chosen = &t; break; }
    if (!chosen)
        for (const AnimatorTransition& t : c.transitions)
            if (!t.fromAnyState && t.from == current && holds(t)) { chosen = &t; break; }
    if (!chosen) return;
    int target = c.FindState(chosen->to);
    // The current state simply carries on when the target is missing.
    if (target < 0) {
        LogLine("animator of '" + gameObject().name + "' has no state '" + chosen->to + "' to go to");
        return;
    }
    Enter(target, chosen->duration);
}

void Animator::ApplyPose(float from) {
    const AnimatorState& st = controller_->states[size_t(state_)];
    const AnimationClip& clip = st.clip;
    float len = clip.Duration();
    bool loop = st.loop && len > 0;
    // The lower bound matters for a negative speed, as fmod of a negative time would be negative.
    float t = loop ? std::fmod(std::max(stateTime_, 0.0f), len) : Clamp(stateTime_, 0, len);
    // Landing exactly on the end of a pass shows its last pose, not the next pass's first.
    if (loop && t == 0 && stateTime_ > 0) t = len;
    float w = blendWeight();
    // The size check guards the indexing of fadeStart_ below.
    bool fading = w < 1 && fadeStart_.size() == clip.tracks.size();

    for (size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
        GameObject* go = targets_[i].get();
        if (!go) continue;
        const AnimationTrack& tr = clip.tracks[i];
        Transform& tf = go->transform();
        // Only tracks on the animator's own object can be root motion; they add to its transform
        // and take no part in the crossfade.
        bool root = applyRootMotion && tr.path.empty();
        switch (tr.kind) {
            case TrackKind::LocalPosition:
                if (tr.vec3s.empty()) break;
                if (root) {
                    Vec3 delta;
                    // Adds the movement made during this step instead of the clip's absolute
                    // position, so a loop carries on from where the object stands. For a 1 s clip
                    // going evenly from 0 to 2, the step from 0.9 to 1.1 adds 0.2 + 0.2; sampling
                    // only the two ends would throw the object back by 1.6.
                    ForEachPiece(from, stateTime_, len, loop,
                                 [&](float a, float b) { delta += SampleVec3(tr.vec3s, b) - SampleVec3(tr.vec3s, a); });
                    tf.SetLocalPosition(tf.localPosition() + delta);
                } else {
                    Vec3 v = SampleVec3(tr.vec3s, t);
                    tf.SetLocalPosition(fading ? Lerp(fadeStart_[i].vec3, v, w) : v);
                }
                break;
            case TrackKind::LocalRotation:
                if (tr.vec3s.empty()) break;
                if (root) {
                    Quat q = tf.localRotation();
                    ForEachPiece(from, stateTime_, len, loop, [&](float a, float b) {
                        // The conjugate undoes the rotation at a, leaving just the turn from a to
                        // b, which is applied on top of the rotation so far.
                        q = SampleRotation(tr.vec3s, b) * SampleRotation(tr.vec3s, a).Conjugate() * q;
                    });
                    // Keeps rounding errors from building up over many frames of multiplication.
                    tf.SetLocalRotation(q.Normalized());
                } else {
                    Quat q = SampleRotation(tr.vec3s, t);
                    tf.SetLocalRotation(fading ? Slerp(fadeStart_[i].rotation, q, w) : q);
                }
                break;
            case TrackKind::LocalScale: {
                if (tr.vec3s.empty()) break;
                Vec3 v = SampleVec3(tr.vec3s, t);
                tf.SetLocalScale(fading ? Lerp(fadeStart_[i].vec3, v, w) : v);
                break;
            }
            case TrackKind::Active: {
                if (tr.flags.empty()) break;
                bool on = SampleFlag(tr.flags, t);
                // Calls SetActive only on a real change, not every frame.
                if (go->activeSelf() != on) go->SetActive(on);
                break;
            }
            case TrackKind::Color: {
                if (tr.colors.empty()) break;
                Color c = SampleColor(tr.colors, t);
                WriteColor(*go, fading ? Mix(fadeStart_[i].color, c, w) : c);
                break;
            }
        }
    }
    // Runs after the tracks, so it can build on or override their pose. It gets the unwrapped
    // state time and the speed-scaled step.
    if (clip.procedural) {
        Scene::Guard("animation pose", *this, [&] { clip.procedural(*this, stateTime_, lastStep_); });
    }
}

void Animator::RunIKPass() {
    const auto& comps = gameObject().components();
    // By index: a handler may add components, and removals wait for the end of the frame.
    for (size_t i = 0; i < comps.size(); ++i) {
        Behaviour* b = comps[i].get();
        if (b == this || !b->isActiveAndEnabled()) continue;
        Scene::Guard("OnAnimatorIK", *b, [&] { b->OnAnimatorIK(layer); });
    }
    // Comes after the handlers, so the solver sees whatever they have set this frame.
    if (solveIK) Scene::Guard("animator IK", *this, [&] { solveIK(*this); });
}

// ---- The system ----------------------------------------------------------------------

void Animator::EngineActiveChanged(bool active) {
    // Only active animators are registered, which keeps inactive ones out of the frame's walk.
    AnimationSystem& sys = engine().animation();
    if (active) sys.Add(*this);
    else sys.Remove(*this);
}

void AnimationSystem::Add(Animator& a) {
    // A slot of all ones means not registered, so adding twice does nothing.
    if (a.slot_ != ~size_t(0)) return;
    a.slot_ = animators_.size();
    animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    if (a.slot_ == ~size_t(0)) return;
    size_t s = a.slot_;
    // The last animator moves into the gap, which makes removal constant-time but changes the
    // order of the list.
    animators_[s] = animators_.back();
    animators_[s]->slot_ = s;
    animators_.pop_back();
    // Must come last: when the removed animator is itself the last one, the lines above have just
    // written its slot again.
    a.slot_ = ~size_t(0);
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
    // Events may switch animators on or off; those switched on begin next frame.
    pass_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& r : pass_) {
        Animator* a = r.get();
        // An animator in the copied list may have been destroyed or switched off by one that ran
        // before it.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Evaluate(a->updateUnscaled ? unscaledDt : scaledDt);
        // Asked again because its own events may have switched it off.
        if (a->isActiveAndEnabled()) a->RunIKPass();
    }
}

}  // namespace sb
