#pragma once
// The ghost of the day's best run: a translucent figure that runs beside the runner.
namespace sb {

class Scene;

void BuildGhostObjects(Scene& scene);

}  // namespace sb
