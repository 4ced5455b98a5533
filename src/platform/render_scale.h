#pragma once
// How many device pixels a CSS pixel of the 3D view gets. A phone's GPU is paid by the pixel:
// at a pixel ratio of 3 the view is drawn at most at 2 and shown stretched, while the
// interface keeps the full ratio so its text stays sharp. When frames run long the scale
// steps down; when they have been quick for a while it steps back up.
namespace sb {

struct RenderScaleDesc {
    float cap = 2.0f;       // the most pixels a CSS pixel gets (0 or less: the default)
    float floor = 1.0f;     // the least, however slow the frames
    float step = 0.85f;     // each change multiplies or divides by this
    float slowFrame = 1.0f / 45;  // frames averaging longer than this are slow
    float quickFrame = 1.0f / 58;  // and shorter than this, quick
    int slowFrames = 30;    // frames averaged before a step down
    int quickFrames = 240;  // quick frames in a row before a step up
    float hitch = 0.25f;    // a frame longer than this (a load, a hidden tab) is not counted
};

class RenderScale {
public:
    explicit RenderScale(RenderScaleDesc desc = {});
    // The scale for a device pixel ratio, before any frame was timed: the ratio, capped.
    float For(float pixelRatio) const;
    // One frame's length in seconds; true when the scale changed.
    bool Frame(float seconds, float pixelRatio);

private:
    float Top(float pixelRatio) const;  // the ratio, at least 1 and at most the cap

    RenderScaleDesc d_;
    float scale_ = 0;  // 0 until the first frame: the capped ratio
    float sum_ = 0;
    int counted_ = 0, quick_ = 0;
};

}  // namespace sb
