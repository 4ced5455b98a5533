#pragma once
// The interface of the game scene: one canvas with every panel the screens use, each
// hidden until its flow shows it.

namespace sb {

class Scene;

void BuildUiObjects(Scene& scene);

}  // namespace sb
