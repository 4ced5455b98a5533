#pragma once
// The trains that cross behind the menu, on a line of their own past the start of the track.
namespace sb {

class Scene;

void BuildIntroTrains(Scene& scene);

}  // namespace sb
