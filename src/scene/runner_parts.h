#pragma once
// The pieces the runner's scene is made of (internal to src/scene).
#include "platform/math.h"

namespace sb {

class Engine;
class GameObject;
class Scene;

// Meshes of the runner's gear: boards, sneakers, magnet, jetpacks and the pickup flash.
void RegisterRunnerGearMeshes(Engine& engine);
// The game's synthesised sound clips, once.
void RegisterRunnerClips(Engine& engine);

// The sound manager with its eleven slots, each an AudioSource with its clip.
GameObject& BuildSoundManager(Scene& scene);

// The runner with everything it carries; returns the runner object (tag "Player").
GameObject& BuildRunner(Scene& scene);

}  // namespace sb
