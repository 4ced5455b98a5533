#pragma once
// Compiling and linking the renderer's shader programs on the current GL context.
#include <string>

#include "platform/sdl/gl_api.h"
#include "platform/sdl/shaders.h"

namespace sb {

// Returns the program, or 0 with the driver's log in `error`.
GLuint BuildProgram(ShaderProgramKind kind, GlslDialect dialect, std::string& error);

}  // namespace sb
