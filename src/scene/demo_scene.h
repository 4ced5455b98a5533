#pragma once
// A showcase of the content kit: the three characters running in place on a stretch of
// track with a train car, a barrier and coins, and a panel of user-interface widgets.

namespace sb {

class Scene;

void BuildDemoScene(Scene& scene);

}  // namespace sb
