/*
 * Defines one GL function pointer per SB_GL_FUNCTIONS entry, null until LoadFunctions looks it up
 * by name on the current context.
 */
#include "platform/sdl/gl_api.h"

#include <SDL.h>

namespace sb::gl {

#define SB_GL_DEFINE(type, name) type name = nullptr;
SB_GL_FUNCTIONS(SB_GL_DEFINE)
#undef SB_GL_DEFINE

bool LoadFunctions(std::string_view* missing) {
// The first name not found ends the loading; pointers after it stay as they were.
#define SB_GL_LOAD(type, name)                                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));                  \
    if (!name) {                                                                  \
        if (missing) *missing = #name;                                            \
        return false;                                                             \
    }
    SB_GL_FUNCTIONS(SB_GL_LOAD)
#undef SB_GL_LOAD
    return true;
}

}  // namespace sb::gl
