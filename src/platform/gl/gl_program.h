#pragma once
// Compiling and linking the renderer's shader programs on the current GL context.
#include <string>

#include "platform/gl/gl_api.h"
#include "platform/gl/shaders.h"

namespace sb {

// Returns the program, or 0 with the driver's log in `error`.
GLuint BuildProgram(ShaderProgramKind kind, GlslDialect dialect, std::string& error);

}  // namespace sb
