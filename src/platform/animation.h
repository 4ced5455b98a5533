#pragma once
// Animators: parameters, a small state machine of clips, evaluated once a frame after the
// updates, then a hand-reach (IK) pass for components on the animated object.
//
//     auto ctrl = std::make_shared<AnimatorController>();
//     ctrl->AddState("Idle", idleClip).loop = true;
//     ctrl->AddState("Wave", waveClip);
//     ctrl->AddTransition("Idle", "Wave").WhenTrue("greet").Blend(0.2f);
//     ctrl->AddTransition("Wave", "Idle").AtExitTime(1.0f);
//     go.AddComponent<Animator>().SetController(ctrl);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/animator_controller.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Engine;
class Animator;
class AnimationSystem;
class GameObject;

enum class Hand : uint8_t { Left, Right };

class Animator final : public Behaviour {
public:
    // With root motion, position and rotation keys on the animator's own object move it by
    // their change each frame instead of setting it, so a loop carries it onward.
    bool applyRootMotion = false;
    // Advances with real time: keeps going while the game is paused at time scale 0.
    bool updateUnscaled = false;
    // The layer index OnAnimatorIK is told.
    int layer = 0;
    // Bends limbs toward the hand goals once the IK pass has set them (the rig's solver).
    std::function<void(Animator&)> solveIK;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters: an unknown name reads false / 0 and is created when first set.
    void SetBool(const std::string& name, bool value) {
        bools_[name] = value;
        ++boolWrites_;
    }
    bool GetBool(const std::string& name) const;
    // Counts bool writes: a reader that polls many flags a frame reads them again only when it moved.
    uint64_t boolWrites() const { return boolWrites_; }
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    // Operations clip events name, bound by the scene that builds this object.
    void BindOperation(const std::string& name, std::function<void()> op) { operations_[name] = std::move(op); }
    bool HasOperation(const std::string& name) const { return operations_.count(name) > 0; }

    // A state's events at its very start fire in the first frame it plays.
    // Jumps to a state from its start (ending any crossfade); false when there is none so named.
    bool Play(const std::string& stateName);
    // Holds the pose where it is until the next Play.
    void StopPlayback() { playing_ = false; }
    bool isPlaying() const { return playing_ && state_ >= 0; }

    const std::string& currentStateName() const;
    float stateTime() const { return stateTime_; }
    // Clip time over clip length; counts on past 1 (whole loops done in the integer part).
    float normalizedTime() const;
    bool isInTransition() const { return fadeDuration_ > 0 && fadeTime_ < fadeDuration_; }
    // The current state's share of the pose, below 1 during a crossfade.
    float blendWeight() const;

    void SetIKPositionWeight(Hand hand, float weight) { ik_[Index(hand)].weight = Clamp01(weight); }
    void SetIKPosition(Hand hand, Vec3 position) { ik_[Index(hand)].position = position; }
    float GetIKPositionWeight(Hand hand) const { return ik_[Index(hand)].weight; }
    Vec3 GetIKPosition(Hand hand) const { return ik_[Index(hand)].position; }

protected:
    void EngineActiveChanged(bool active) override;

private:
    friend class AnimationSystem;
    struct IKGoal {
        float weight = 0;
        Vec3 position;
    };
    // A property's value when a crossfade began, blended toward the new state's keys.
    struct FadeStart {
        Vec3 vec3;
        Quat rotation;
        Color color;
    };
    static size_t Index(Hand h) { return h == Hand::Left ? 0 : 1; }
    void Enter(int state, float fadeSeconds);
    void Evaluate(float dt);
    void FireEvents(float from, float to, bool includeFrom);
    void TakeTransition();
    void ApplyPose(float clipStep);
    void BindTargets();
    void RunIKPass();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> bools_;
    uint64_t boolWrites_ = 0;
    std::map<std::string, int> ints_;
    std::map<std::string, std::function<void()>> operations_;
    IKGoal ik_[2];
    int state_ = -1;
    float stateTime_ = 0;
    float lastStep_ = 0;
    bool playing_ = true;
    bool freshState_ = false;     // events at the state's very start are still due
    uint32_t stateSerial_ = 0;    // bumped on every state change, so events can tell
    float fadeTime_ = 0, fadeDuration_ = 0;
    std::vector<Ref<GameObject>> targets_;  // per track of the current clip
    std::vector<FadeStart> fadeStart_;
    size_t slot_ = ~size_t(0);
};

}  // namespace sb
