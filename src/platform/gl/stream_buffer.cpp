/*
 * Streams data through a ring of GL buffers, each created on first use; capacity only grows, so
 * steady sizes refill existing storage.
 */
#include "platform/gl/stream_buffer.h"

namespace sb {

using namespace gl;

StreamBuffer::~StreamBuffer() {
    for (GLuint& n : names_)
        if (n) glDeleteBuffers(1, &n);
}

GLuint StreamBuffer::Upload(const void* data, size_t bytes) {
    int i = next_;
    next_ = (next_ + 1) % kCount;
    if (!names_[i]) glGenBuffers(1, &names_[i]);
    glBindBuffer(GL_ARRAY_BUFFER, names_[i]);
    // Doubling from 4096 bytes, a 10000-byte request gets 16384, so slowly growing data rarely
    // reallocates.
    if (bytes > capacity_[i]) {
        size_t grown = capacity_[i] ? capacity_[i] : 4096;
        while (grown < bytes) grown *= 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(grown), nullptr, GL_DYNAMIC_DRAW);
        capacity_[i] = grown;
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
    return names_[i];
}

}  // namespace sb
