#pragma once
// The engine: one scene, its clock and the frame loop. Each frame, in this order:
//   1. input for this frame (set through the port before Frame: pointer, screen, and
//      pause / focus, which calls OnApplicationPause at once);
//   2. physics: scaled frame time accumulates; for every fixed step of it (at most 5 a
//      frame; a longer stall drops its backlog), the FixedUpdates, one physics step with
//      its contact reports, then routines waiting for a physics step;
//   3. web requests that have completed call back (on this thread, never their own);
//   4. the UI pointer: presses, drags and releases reach the widgets (button clicks run here);
//   5. Start of components that became active, then every Update;
//   6. routines whose waits have ended;
//   7. animation (with its hand-reach pass), then every LateUpdate (camera placement);
//   8. visibility: OnBecameVisible / OnBecameInvisible for renderers that entered or left
//      the main camera's view;
//   9. removals, then a scene load if one was asked for. Rendering follows, outside.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio_output.h"
#include "platform/frame_input.h"
#include "platform/game_time.h"
#include "platform/mesh.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace sb {

class Store;
struct Services;
class PhysicsSystem;
class AnimationSystem;
class RenderSystem;
class UiSystem;
class Camera;
namespace detail {
class RoutineRunner;
}

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of `unscaledSeconds` real time.
    void Frame(float unscaledSeconds);

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scene& scene() { return *scene_; }
    Random& random() { return random_; }
    detail::RoutineRunner& routines() { return *routines_; }
    PhysicsSystem& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    RenderSystem& rendering() { return *rendering_; }
    UiSystem& ui() { return *ui_; }

    // What automation (scripts, dumps, tests) sees and does, as a player would, without the
    // systems behind it.
    // A tap on a shown, interactable button, as a finger gives it (desktop keys use it);
    // false when the button takes none.
    bool PressButton(GameObject& button);
    // An object with a button by name, a shown, interactable one first; null when none.
    GameObject* FindButton(std::string_view name) const;
    // Names of the objects whose panel is shown, in drawing order.
    std::vector<std::string> ActivePanels() const;
    // Every text widget, shown or hidden, as (object name, text) in hierarchy order.
    std::vector<std::pair<std::string, std::string>> TextsByObjectName() const;
    // The camera the frame is drawn from; null when there is none.
    Camera* mainCamera() const;
    // Whether any shown mesh of `root` or below it is in the main camera's view.
    bool ShowsObject(const GameObject& root) const;
    // Played on every button press, whatever presses it (finger, key, automation).
    void SetButtonSound(std::function<void()> play);
    // The physics world's gravity, for game code that changes it (the systems stay internal).
    void SetGravity(Vec3 gravity);
    Vec3 gravity() const;

    // Input, written by the backend at the start of each frame.
    PointerFrame& pointer() { return pointer_; }
    const PointerFrame& pointer() const { return pointer_; }
    ScreenSize& screen() { return screen_; }
    const ScreenSize& screen() const { return screen_; }
    // The screen's edges that are not fully seen (none on a desktop window).
    ScreenInsets& safeArea() { return safeArea_; }
    const ScreenInsets& safeArea() const { return safeArea_; }

    // Assets shared by every scene load.
    MeshLibrary& meshes() { return meshes_; }
    SpriteLibrary& sprites() { return sprites_; }
    std::vector<AudioClip>& clips() { return clips_; }
    const AudioClip* FindClip(const std::string& name) const;

    // Devices and services; the application owns them and they outlive the engine's use.
    Store* store() const { return store_; }
    void SetStore(Store* store) { store_ = store; }
    Services* services() const { return services_; }
    void SetServices(Services* services) { services_ = services; }
    AudioOutput& audio() { return *audio_; }
    void SetAudio(AudioOutput* audio);

    // Scenes by name; LoadScene takes effect at the end of the current frame (or at once
    // when no frame is running).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadScene(const std::string& name);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

    // Focus lost / regained: tells every active component.
    void SetApplicationPaused(bool paused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Whether the app may end itself: a browser page cannot, and phone stores ask apps not to.
    // Set by the port before the first scene is built; screens offer no way out without it.
    void SetCanQuit(bool canQuit) { canQuit_ = canQuit; }
    bool canQuit() const { return canQuit_; }

private:
    void SyncClock();
    void PhysicsPhase();
    void DoLoadScene(const std::string& name);

    GameTime time_;
    Random random_;
    PointerFrame pointer_;
    ScreenSize screen_;
    ScreenInsets safeArea_;
    MeshLibrary meshes_;
    SpriteLibrary sprites_;
    std::vector<AudioClip> clips_;
    Store* store_ = nullptr;
    Services* services_ = nullptr;
    NullAudioOutput nullAudio_;
    AudioOutput* audio_ = &nullAudio_;
    std::unique_ptr<detail::RoutineRunner> routines_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<RenderSystem> rendering_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string pendingScene_;
    double physicsAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool canQuit_ = true;
};

}  // namespace sb
