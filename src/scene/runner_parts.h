#pragma once
// The pieces the runner's scene is made of (internal to src/scene).
#include <string_view>

#include "art/rig.h"
#include "platform/math.h"

namespace sb {

class Engine;
class GameObject;
class Scene;

// Meshes of the runner's gear: boards, sneakers, magnet, jetpacks and the pickup flash.
void RegisterRunnerGearMeshes(Engine& engine);
// The game's synthesised sound clips, once.
void RegisterRunnerClips(Engine& engine);

// The sound manager with its slots, each an AudioSource with its clip at its volume; every
// button of the interface plays its click.
GameObject& BuildSoundManager(Scene& scene);
// A slot's volume in the mix, by its clip's name.
float SlotVolumeOf(std::string_view clipName);

// The look of a character by its saved name ("nvchinh", "nvgirl", "nvgau"); the girl for any other.
CharacterLook LookOfCharacter(std::string_view name);

// The runner with everything it carries; returns the runner object (tag "Player").
GameObject& BuildRunner(Scene& scene);

}  // namespace sb
