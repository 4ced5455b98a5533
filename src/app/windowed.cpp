#include <cstdio>

#include "app/run.h"

#ifndef SB_HAVE_SDL
namespace sb {
int RunWindowed(const Options&) {
    std::fprintf(stderr, "switchback: this build has no window; run it with --headless\n");
    return 1;
}
}  // namespace sb
#endif
