#include "platform/gl/multisample_target.h"

#include <algorithm>

namespace sb {

using namespace gl;

MultisampleTarget::~MultisampleTarget() { Release(); }

void MultisampleTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    for (GLuint* buffer : {&color_, &depth_})
        if (*buffer) glDeleteRenderbuffers(1, buffer);
    framebuffer_ = color_ = depth_ = 0;
    samples_ = 0;
    ready_ = false;
}

bool MultisampleTarget::Prepare(int width, int height, int samples) {
    if (width == width_ && height == height_ && samples == asked_) return ready_;
    Release();
    width_ = width;
    height_ = height;
    asked_ = samples;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (width <= 0 || height <= 0) return false;
    // Without several samples the frame still draws here, single-sampled: the window is
    // made without a depth buffer of its own, since this one serves every frame.
    const int n = std::min(samples, int(most)) >= 2 ? std::min(samples, int(most)) : 0;
    // The window's buffer may lack alpha, and a GLES resolve needs the formats to match:
    // each colour format is tried with a resolve, and kept when the GL takes it.
    for (GLenum format : {GLenum(GL_RGBA8), GLenum(GL_RGB8)}) {
        if (Build(format, n) && ResolveWorks()) {
            samples_ = n;
            ready_ = true;
            return true;
        }
        Release();
    }
    return false;
}

bool MultisampleTarget::Build(GLenum format, int n) {
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, width_, height_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete && glGetError() == GL_NO_ERROR;
}

bool MultisampleTarget::ResolveWorks() const {
    Resolve();
    bool ok = true;
    while (glGetError() != GL_NO_ERROR) ok = false;
    return ok;
}

void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void MultisampleTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sb
