#pragma once
// The online services' objects: the sign-in component with its notice and buttons, the
// ad controls, and the desktop's toast.

namespace sb {

class Scene;

void BuildServicesObjects(Scene& scene);

}  // namespace sb
