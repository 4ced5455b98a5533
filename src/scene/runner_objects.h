#pragma once
// The runner and what travels with it: character models, boards, power-up models, the
// sound manager and the input readers.

namespace sb {

class Engine;
class Scene;

void RegisterRunnerAssets(Engine& engine);
void BuildRunnerObjects(Scene& scene);

}  // namespace sb
