#pragma once
// The run's small visual touches: the runner's blob shadow and the spray-paint corner
// beside the track.
namespace sb {

class Engine;
class Scene;

void RegisterEffectAssets(Engine& engine);
// Needs the runner (tag "Player") and the track chunks to be built already.
void BuildEffectObjects(Scene& scene);

}  // namespace sb
