#pragma once
// Smooth edges where every sample costs CPU time: a software rasteriser shades and stores
// each of four samples a pixel itself. Here the frame is drawn once, single-sampled, into an
// offscreen colour texture with its own depth buffer, and one screen-wide pass blends each
// pixel that sits on an edge along the edge's direction. A quarter of the memory of four
// samples and a fraction of their cost; flat areas come out exactly as drawn.
#include <string>

#include "platform/gl/gl_api.h"
#include "platform/gl/shaders.h"

namespace sb {

class EdgeFilter {
public:
    EdgeFilter() = default;
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    bool Init(GlslDialect dialect, std::string& error);  // the filter's program
    // Sizes the target; false for a GL that cannot make it (asked once per size).
    bool Prepare(int width, int height);
    void Bind() const;  // the frame's draws go here
    void Apply() const;  // filtered into the window's buffer, which is bound afterwards

private:
    void Release();

    GLuint program_ = 0, emptyVao_ = 0;
    GLint texelLocation_ = -1;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool ready_ = false;
};

}  // namespace sb
