#pragma once
// The 3D view drawn at fewer pixels than the canvas has: into an offscreen multisampled
// buffer of the view's size, resolved, then stretched over the canvas, where the interface
// is drawn afterwards at the canvas's own size.
#include "platform/gl/gl_api.h"

namespace sb {

class ScaledView {
public:
    ScaledView() = default;
    ~ScaledView();
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

    // Sizes the buffers (again only when the size changes); false when the GL cannot make
    // them, and the view then goes straight to the canvas.
    bool Prepare(int width, int height);
    void Bind() const;
    // Onto the canvas's buffer, stretched to `width` x `height`, which stays bound.
    void Show(int width, int height) const;

private:
    void Release();

    GLuint drawn_ = 0, drawnColor_ = 0, drawnDepth_ = 0;  // multisampled
    GLuint shown_ = 0, shownColor_ = 0;                   // resolved
    int width_ = 0, height_ = 0;
    bool ready_ = false;
};

}  // namespace sb
