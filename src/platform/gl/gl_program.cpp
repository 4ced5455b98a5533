/*
 * Turns a program kind and GLSL dialect into a linked GL program: both stages are compiled,
 * attached and linked, and the first failure ends the build. Each failure path deletes the objects
 * made so far and returns 0 with a message naming the program and step. Needs a current context
 * with its functions loaded.
 */
#include "platform/gl/gl_program.h"

#include <vector>

namespace sb {

using namespace gl;

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the terminating zero, so 1 still means an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(size_t(length) + 1, '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // A null length array makes GL read the source up to its terminating zero.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log goes with the shader, so it is read before the delete.
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint BuildProgram(ShaderProgramKind kind, GlslDialect dialect, std::string& error) {
    ShaderSources src = BuildShaderSources(kind, dialect);
    std::string stageError;
    GLuint vs = Compile(GL_VERTEX_SHADER, src.vertex, stageError);
    if (!vs) {
        error = std::string(ShaderProgramName(kind)) + " vertex shader: " + stageError;
        return 0;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, src.fragment, stageError);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(ShaderProgramName(kind)) + " fragment shader: " + stageError;
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them once the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(ShaderProgramName(kind)) + " program link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace sb
