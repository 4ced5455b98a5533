#pragma once
// The intro stage behind the menu: a pickup that drives in and loses a wheel when the run
// starts, a bus that leaves, the figures of the accident and the crossing gate.

namespace sb {

class Engine;
class Scene;

// Makes the stage's meshes once per engine.
void RegisterIntroMeshes(Engine& engine);
void BuildIntroObjects(Scene& scene);

}  // namespace sb
