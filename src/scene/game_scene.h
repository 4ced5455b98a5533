#pragma once
// The game's content: assets made at start-up and the scenes by name.
#include <string>

namespace sb {

class Engine;
class SharedFieldTable;

inline constexpr const char* kGameSceneName = "mainlv";
inline constexpr const char* kDemoSceneName = "demo";

// Makes meshes, sprites and sound clips, registers every scene and lists the game's
// shared fields for automation.
void RegisterGameContent(Engine& engine, SharedFieldTable& fields);

}  // namespace sb
