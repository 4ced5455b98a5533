#pragma once
// An animator's state machine: states that play clips, and transitions on parameters.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation_clip.h"

namespace sb {

enum class ConditionKind : uint8_t { IsTrue, IsFalse, Equals, Greater, Less };

struct TransitionCondition {
    ConditionKind kind = ConditionKind::IsTrue;
    std::string parameter;
    int value = 0;  // Equals / Greater / Less
};

// Taken when every condition holds and, with an exit time, once the state's normalized time
// has reached it. With neither it is taken at once.
struct AnimatorTransition {
    std::string from;  // empty with fromAnyState
    bool fromAnyState = false;
    std::string to;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0;  // crossfade seconds

    AnimatorTransition& WhenTrue(std::string parameter);
    AnimatorTransition& WhenFalse(std::string parameter);
    AnimatorTransition& WhenEquals(std::string parameter, int value);
    AnimatorTransition& WhenGreater(std::string parameter, int value);
    AnimatorTransition& WhenLess(std::string parameter, int value);
    AnimatorTransition& AtExitTime(float normalizedTime);
    AnimatorTransition& Blend(float seconds);
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    bool loop = false;
};

// Plain data, shared by every animator that plays it; the references the Add functions return
// last until the next Add of the same kind. Transitions are tried each frame in
// this order: those from any state first (never into the state already playing), then the
// current state's; the first that holds is taken.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty = the first state

    AnimatorState& AddState(std::string name, AnimationClip clip = {});
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    int FindState(const std::string& name) const;  // -1 when absent
    int DefaultStateIndex() const;                  // -1 without states
};

}  // namespace sb
