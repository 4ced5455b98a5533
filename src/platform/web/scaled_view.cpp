#include "platform/web/scaled_view.h"

#include <algorithm>

namespace sb {

namespace {
constexpr GLint kSamples = 4;
}

ScaledView::~ScaledView() { Release(); }

void ScaledView::Release() {
    if (drawn_) glDeleteFramebuffers(1, &drawn_);
    if (shown_) glDeleteFramebuffers(1, &shown_);
    GLuint buffers[] = {drawnColor_, drawnDepth_, shownColor_};
    for (GLuint b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    drawn_ = drawnColor_ = drawnDepth_ = shown_ = shownColor_ = 0;
    ready_ = false;
}

bool ScaledView::Prepare(int width, int height) {
    if (width == width_ && height == height_) return ready_;
    Release();
    width_ = width;
    height_ = height;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const GLint samples = std::min(kSamples, most);
    auto buffer = [&](GLuint& id, GLint n, GLenum format) {
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, width, height);
    };
    buffer(drawnColor_, samples, GL_RGBA8);
    buffer(drawnDepth_, samples, GL_DEPTH_COMPONENT24);
    buffer(shownColor_, 0, GL_RGBA8);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &drawn_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawnColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawnDepth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenFramebuffers(1, &shown_);
    glBindFramebuffer(GL_FRAMEBUFFER, shown_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, shownColor_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Release();
    ready_ = complete;
    return ready_;
}

void ScaledView::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawn_); }

void ScaledView::Show(int width, int height) const {
    // A multisampled buffer resolves only at its own size; the stretch is a second copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shown_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sb
