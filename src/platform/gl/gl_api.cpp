/*
 * Defines the desktop GL function pointers and fills them by name; under Emscripten there is
 * nothing to fill, so loading succeeds at once.
 */
#include "platform/gl/gl_api.h"

namespace sb::gl {

#ifdef __EMSCRIPTEN__
bool LoadFunctions(ProcLookup, std::string_view*) { return true; }
#else
#define SB_GL_DEFINE(type, name) type name = nullptr;
SB_GL_FUNCTIONS(SB_GL_DEFINE)
#undef SB_GL_DEFINE

bool LoadFunctions(ProcLookup lookup, std::string_view* missing) {
// Stops at the first null result: pointers earlier in the list are already set, later ones stay
// untouched.
#define SB_GL_LOAD(type, name)                                                   \
    name = reinterpret_cast<type>(lookup(#name));                                 \
    if (!name) {                                                                  \
        if (missing) *missing = #name;                                            \
        return false;                                                             \
    }
    SB_GL_FUNCTIONS(SB_GL_LOAD)
#undef SB_GL_LOAD
    return true;
}
#endif

}  // namespace sb::gl
