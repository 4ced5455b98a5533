#pragma once
// The chaser: a railway guard who follows the runner, with his grab points on the three
// characters. Built after the runner.

namespace sb {

class Engine;
class Scene;

void RegisterChaserAssets(Engine& engine);
void BuildChaserObjects(Scene& scene);

}  // namespace sb
