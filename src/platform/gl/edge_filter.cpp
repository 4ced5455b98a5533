#include "platform/gl/edge_filter.h"

#include "platform/gl/gl_program.h"

namespace sb {

using namespace gl;

EdgeFilter::~EdgeFilter() {
    Release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    for (GLuint p : {marks_, blend_})
        if (p) glDeleteProgram(p);
}

bool EdgeFilter::Init(GlslDialect dialect, std::string& error) {
    marks_ = BuildProgram(ShaderProgramKind::EdgeMarks, dialect, error);
    if (!marks_) return false;
    blend_ = BuildProgram(ShaderProgramKind::Edges, dialect, error);
    if (!blend_) return false;
    for (GLuint p : {marks_, blend_}) {
        glUseProgram(p);
        glUniform1i(glGetUniformLocation(p, "u_frame"), 0);
    }
    glUseProgram(0);
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void EdgeFilter::Release() {
    if (copy_) glDeleteTextures(1, &copy_);
    copy_ = 0;
    ready_ = false;
}

bool EdgeFilter::Prepare(int width, int height) {
    if (width == width_ && height == height_) return ready_;
    Release();
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0 || !blend_) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &copy_);
    glBindTexture(GL_TEXTURE_2D, copy_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The blend's far pair of samples falls between pixels: filtered, they read two at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    const bool clean = glGetError() == GL_NO_ERROR;
    ready_ = clean && depthBits > 0;
    if (!ready_) Release();
    return ready_;
}

void EdgeFilter::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void EdgeFilter::Apply() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    // The marks: depth only, the far plane's (the clear's) but for the edges.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(marks_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The blend: the screen triangle's depth, one half, passes only where it was left.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_EQUAL);
    glUseProgram(blend_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace sb
