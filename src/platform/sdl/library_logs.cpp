#include "platform/sdl/library_logs.h"

namespace sb {

bool WaylandReachable(const char* waylandSocket, const char* waylandDisplay, const char* runtimeDir) {
    // An inherited socket is used as it is; a display given as a path needs no runtime folder;
    // any other display name is looked for in the runtime folder, which must be a path.
    if (waylandSocket && *waylandSocket) return true;
    if (waylandDisplay && waylandDisplay[0] == '/') return true;
    return runtimeDir && runtimeDir[0] == '/';
}

std::string VideoDriversToTry(const std::vector<std::string>& compiledIn, const char* userChoice,
                              bool waylandReachable) {
    if ((userChoice && *userChoice) || waylandReachable) return "";
    std::string list;
    bool leftOut = false;
    for (const std::string& name : compiledIn) {
        if (name == "wayland") {
            leftOut = true;
            continue;
        }
        if (!list.empty()) list += ',';
        list += name;
    }
    return leftOut ? list : "";
}

}  // namespace sb
