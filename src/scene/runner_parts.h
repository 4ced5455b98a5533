#pragma once
// The pieces the runner's scene is made of (internal to src/scene).
#include "platform/math.h"

namespace sb {

class Engine;
class GameObject;
class Scene;

// Meshes of the runner's gear: boards, sneakers, magnet, jetpacks, the pickup flash and
// the stand-in floor.
void RegisterRunnerGearMeshes(Engine& engine);
// The game's synthesised sound clips, once.
void RegisterRunnerClips(Engine& engine);

void RegisterStandInFloorMeshes(Engine& engine);
// A long plain floor tagged "wall" to run on, for as long as the track brings none
// (no object named "track floor" in the scene).
void BuildStandInFloorIfMissing(Scene& scene);

// The sound manager with its eleven slots, each an AudioSource with its clip.
GameObject& BuildSoundManager(Scene& scene);

// The runner with everything it carries; returns the runner object (tag "Player").
GameObject& BuildRunner(Scene& scene);

}  // namespace sb
