#pragma once
// Per-frame vertex data (instances, shadow quads, the interface) without stalls: a few
// buffers taken in turn, each grown when needed and refilled in place, so a frame never
// writes into storage the previous one may still be drawing from.
#include <cstddef>

#include "platform/gl/gl_api.h"

namespace sb {

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Copies `bytes` into the next buffer and leaves it bound to GL_ARRAY_BUFFER.
    GLuint Upload(const void* data, size_t bytes);

private:
    static constexpr int kCount = 3;
    GLuint names_[kCount] = {};
    size_t capacity_[kCount] = {};
    int next_ = 0;
};

}  // namespace sb
