#pragma once
// Smooth edges: frames drawn into an offscreen colour and depth buffer with several samples
// a pixel (one where the GL offers no more), then resolved into the window's own buffer. It
// asks nothing of the window's visual, so it works wherever the GL can make such a buffer.
#include "platform/gl/gl_api.h"

namespace sb {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Sizes the buffer to `width` x `height` with up to `samples` a pixel (the GL's most at
    // most); where the GL offers fewer than two it is a plain single-sampled buffer, as the
    // window then has no depth buffer of its own. False only for a GL that cannot make the
    // buffer at all (asked once per size, not every frame); the frame then goes straight
    // to the window.
    bool Prepare(int width, int height, int samples);
    int samples() const { return samples_; }  // 0 while single-sampled or off

    void Bind() const;     // the frame's draws go here
    void Resolve() const;  // into the window's buffer, which is bound again afterwards

private:
    bool Build(GLenum colorFormat, int samples);
    bool ResolveWorks() const;
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, asked_ = 0, samples_ = 0;
    bool ready_ = false;
};

}  // namespace sb
