#pragma once
// Keeps the desktop libraries' own logging off the player's terminal: the game says in one
// line of its own what it could not open.
#include <string>
#include <vector>

namespace sb {

// Whether Wayland's client library has any socket to try. Without one it prints an error
// of its own before it fails, so the game does not ask it.
bool WaylandReachable(const char* waylandSocket, const char* waylandDisplay, const char* runtimeDir);

// The video drivers SDL should try, in its order, leaving Wayland out when it cannot be
// reached; empty when the user chose drivers through SDL_VIDEODRIVER or nothing is left out.
std::string VideoDriversToTry(const std::vector<std::string>& compiledIn, const char* userChoice,
                              bool waylandReachable);

}  // namespace sb
