/*
 * Owns an offscreen colour and depth target and the program that filters it into the window's
 * buffer. Init has to succeed before Prepare can; a frame then goes Prepare, Bind, the draws and
 * Apply. Prepare keeps the target while the size stays the same. All of it, the destructor
 * included, needs the GL context to be current.
 */
#include "platform/gl/edge_filter.h"

#include "platform/gl/gl_program.h"

namespace sb {

using namespace gl;

EdgeFilter::~EdgeFilter() {
    Release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (program_) glDeleteProgram(program_);
}

bool EdgeFilter::Init(GlslDialect dialect, std::string& error) {
    program_ = BuildProgram(ShaderProgramKind::Edges, dialect, error);
    if (!program_) return false;
    glUseProgram(program_);
    // Unit 0 is where Apply binds the colour texture.
    glUniform1i(glGetUniformLocation(program_, "u_frame"), 0);
    texelLocation_ = glGetUniformLocation(program_, "u_texel");
    glUseProgram(0);
    // Core profiles refuse to draw without a bound vertex array, even when the draw reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void EdgeFilter::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless. The size is left alone, because Prepare relies
    // on it to remember a failure.
    framebuffer_ = color_ = depth_ = 0;
    ready_ = false;
}

bool EdgeFilter::Prepare(int width, int height) {
    if (width == width_ && height == height_) return ready_;
    Release();
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0 || !program_) return false;
    // Errors left by earlier calls are drained, so that the check at the end reports only on this
    // target.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The far pair of samples falls between pixels: filtered, they read two at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ready_ = complete && glGetError() == GL_NO_ERROR;
    // The partial target is freed but its size stays recorded, so asking for the same size again
    // returns false at once without another attempt.
    if (!ready_) Release();
    return ready_;
}

void EdgeFilter::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void EdgeFilter::Apply() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // These states stay off afterwards, so the next frame's draws must enable what they need.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glUniform2f(texelLocation_, 1.0f / float(width_), 1.0f / float(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(emptyVao_);
    // No attributes are supplied, so the vertex stage has to derive the triangle's three positions
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace sb
