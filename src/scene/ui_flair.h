#pragma once
// Small moving touches of the game-over screens (internal to src/scene): they only change
// how widgets look, in unscaled time, and draw no numbers from the game's random source.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Image;
class Panel;
class Text;

// A number that swells for a moment whenever its text changes, and more on its last change.
class TextPop : public Behaviour {
public:
    float swell = 0.18f;    // share of the font size added by a change
    float seconds = 0.16f;  // back to rest
    void Start() override;
    void Update() override;

private:
    Ref<Text> text_;
    std::string last_;
    float baseSize_ = 0, left_ = 0;
};

// Breathes: the widget's size and the alpha of its text or image go gently up and down.
class Pulse : public Behaviour {
public:
    float period = 1.1f;
    float grow = 0.06f;       // share of the size
    float minAlpha = 0.55f;   // of the colour's own alpha
    void Start() override;
    void Update() override;

private:
    Vec2 baseSize_;
    float baseAlpha_ = 1, t_ = 0;
};

// Comes in from `from` (canvas pixels off its place) each time it is shown, overshooting a
// little before it settles.
class SlideIn : public Behaviour {
public:
    Vec2 from{0, -140};
    float seconds = 0.35f;
    void OnEnable() override;
    void Update() override;

private:
    Vec2 place_;
    bool placed_ = false;
    float t_ = 0;
};

// Confetti falling over the whole layer, looping, in the game's colours.
class Confetti : public Behaviour {
public:
    int pieces = 44;
    void Start() override;
    void Update() override;

private:
    struct Piece {
        Ref<Panel> panel;
        float x, y, speed, sway, phase;
    };
    std::vector<Piece> pieces_;
    float t_ = 0;
};

// Shows the arrow sprite that points the way the image's z angle says (the interface
// draws no turned images).
class ArrowFacing : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace sb
