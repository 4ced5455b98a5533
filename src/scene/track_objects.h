#pragma once
// The track world: chunks, obstacle and pickup templates, and the generator that lays them.

namespace sb {

class Engine;
class Scene;

void RegisterTrackAssets(Engine& engine);
void BuildTrackObjects(Scene& scene);

}  // namespace sb
