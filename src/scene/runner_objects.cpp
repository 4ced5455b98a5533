#include "scene/runner_objects.h"

namespace sb {

void RegisterRunnerAssets(Engine&) {}
void BuildRunnerObjects(Scene&) {}

}  // namespace sb
