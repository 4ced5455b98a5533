#pragma once
// Turns one finger stroke into one swipe and steers the runner with it: left and right
// change lane, up jumps, down rolls. Reads the primary pointer only while a run is live.
#include "platform/behaviour.h"
#include "runner/swipe_rules.h"

namespace sb {

class SwipeControls : public Behaviour {
public:
    using SwipeDirection = sb::SwipeDirection;

    float fSensitivity = 15;  // the shortest stroke is the screen width over this
    float fInitialX = 0, fInitialY = 0;
    float fFinalX = 0, fFinalY = 0;
    float inputX = 0, inputY = 0;
    float slope = 0;
    float fDistance = 0;
    int iTouchStateFlag = 0;  // 0 idle, 1 tracking a stroke
    SwipeDirection sSwipeDirection = SwipeDirection::Null;

    void Start() override;
    void Update() override;

    // Classifies the stroke from the initial to the final position.
    SwipeDirection swipeDirection();

private:
    void Dispatch(SwipeDirection direction);
};

}  // namespace sb
