#include "scene/track_objects.h"

namespace sb {

void RegisterTrackAssets(Engine&) {}
void BuildTrackObjects(Scene&) {}

}  // namespace sb
