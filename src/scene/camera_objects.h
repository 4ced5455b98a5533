#pragma once
// The camera rig of the game scene: the rig with its intro moves, the camera on its anchor,
// the look-at point that follows the runner, and the flight and lens effects.
namespace sb {

class Engine;
class GameObject;
class Scene;

void RegisterCameraAssets(Engine& engine);

struct CameraObjects {
    GameObject* rig;     // "camerarig": Perencamera and the animator with "play" / "again"
    GameObject* camera;  // "Main Camera": Camerafolow
};

// Needs the runner (tag "Player") to be built already.
CameraObjects BuildCameraObjects(Scene& scene);

}  // namespace sb
