/*
 * Follows one pointer stroke across frames and turns it into at most one move of the runner. A
 * press inside the swipe band stores the start point; each later frame in the band measures from
 * there to the current point until the stroke classifies as a swipe or the pointer is released.
 * The result waits in sSwipeDirection until Dispatch passes it to Playermuving::player.
 */
#include "runner/SwipeControls.h"

#include "platform/engine.h"
#include "runner/Playermuving.h"

namespace sb {

void SwipeControls::Start() {
    fInitialX = fInitialY = fFinalX = fFinalY = 0;
    inputX = inputY = 0;
    iTouchStateFlag = 0;
    sSwipeDirection = SwipeDirection::Null;
}

void SwipeControls::Update() {
    // isplay is tested first, so the runner is touched only during a run. Strokes are ignored
    // until it has passed z 1.
    if (!Playermuving::isplay || Playermuving::player->transform().position().z <= 1) return;
    const PointerFrame& pointer = engine().pointer();
    if (InSwipeBand(pointer.position.y, engine().screen().height)) {
        if (iTouchStateFlag == 0 && pointer.pressed) {
            fInitialX = pointer.position.x;
            fInitialY = pointer.position.y;
            iTouchStateFlag = 1;
        }
        bool found = false;
        if (iTouchStateFlag == 1) {
            fFinalX = pointer.position.x;
            fFinalY = pointer.position.y;
            // Runs while the finger is still down, so a swipe fires as soon as it is long enough.
            // On the frame of the press the distance is 0, which gives Null.
            SwipeDirection d = swipeDirection();
            if (d != SwipeDirection::Null) {
                sSwipeDirection = d;
                iTouchStateFlag = 0;  // the rest of this stroke fires nothing
                found = true;
            }
        }
        if (!found && pointer.released) iTouchStateFlag = 0;
    }
    if (sSwipeDirection != SwipeDirection::Null) {
        SwipeDirection d = sSwipeDirection;
        // Cleared before the dispatch so that one swipe is not sent again on the next frame.
        sSwipeDirection = SwipeDirection::Null;
        Dispatch(d);
    }
}

// With fSensitivity at 15, a screen 1080 pixels wide needs a stroke longer than 72 pixels.
SwipeDirection SwipeControls::swipeDirection() {
    Stroke s = MeasureStroke({fInitialX, fInitialY}, {fFinalX, fFinalY});
    inputX = s.inputX;
    inputY = s.inputY;
    slope = s.slope;
    fDistance = s.distance;
    return ClassifyStroke(s, float(engine().screen().width), fSensitivity);
}

void SwipeControls::Dispatch(SwipeDirection direction) {
    Playermuving& runner = *Playermuving::player;
    switch (direction) {
        case SwipeDirection::Duck: runner.StartRoutine(runner.Muvingdow()); break;
        case SwipeDirection::Jump: runner.Jump(); break;
        case SwipeDirection::Right: runner.StartRoutine(runner.Muvingleft()); break;
        case SwipeDirection::Left: runner.StartRoutine(runner.Muvingright()); break;
        case SwipeDirection::Null: break;
    }
}

}  // namespace sb
