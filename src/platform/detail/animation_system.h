#pragma once
// Runs every active animator once a frame, after the updates.
#include <vector>

#include "platform/ref.h"

namespace sb {

class Engine;
class Animator;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    // Advances every active, enabled animator, then runs the IK pass on each.
    void Update(float scaledDt, float unscaledDt);
    size_t activeAnimatorCount() const { return animators_.size(); }

private:
    friend class Animator;
    void Add(Animator& a);
    void Remove(Animator& a);

    Engine& engine_;
    std::vector<Animator*> animators_;
    std::vector<Ref<Animator>> pass_;
};

}  // namespace sb
