#pragma once
// Smooth edges where every sample costs CPU time: a software rasteriser shades and stores
// each of four samples a pixel itself. Here the frame is drawn once, single-sampled, into the
// window, copied into a texture, and two screen-wide passes follow: one finds the pixels on
// edges and marks them in the depth buffer, which the frame no longer needs; the other blends
// only those, each along its edge's direction. Flat areas come out exactly as drawn, and the
// depth test spares them the blend's cost even where the rasteriser cannot branch.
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

    bool Init(GlslDialect dialect, std::string& error);  // the filter's programs
    // Sizes the copy; false for a GL that cannot make it (asked once per size).
    bool Prepare(int width, int height);
    void Bind() const;   // the frame's draws go to the window, which needs a depth buffer
    void Apply() const;  // filters what the window holds; its depth is used up

private:
    void Release();

    GLuint marks_ = 0, blend_ = 0, emptyVao_ = 0;
    GLuint copy_ = 0;
    int width_ = 0, height_ = 0;
    bool ready_ = false;
};

}  // namespace sb
