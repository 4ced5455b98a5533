#pragma once
// The volumes that ride with the runner (culling, display), the speed burst's blast zone with
// its debris templates, and the debris meshes.
namespace sb {

class Engine;
class GameObject;
class Scene;

void RegisterCullingAssets(Engine& engine);
void BuildCullingObjects(Scene& scene);

// The blast zone "_showmaxspeed": inactive; the speed burst shows it and switches its box.
GameObject& BlastZone(Scene& scene);

}  // namespace sb
