#include "platform/engine.h"

#include "platform/animation.h"
#include "platform/detail/animation_system.h"
#include "platform/detail/physics_system.h"
#include "platform/detail/render_system.h"
#include "platform/detail/routine_runner.h"
#include "platform/detail/ui_system.h"
#include "platform/log.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace sb {

namespace {
// Only a real stall is dropped: a slow frame (a port's longest, 0.1 s, or a 5 Hz clock's
// 0.2 s) at a fast pace must still get all its steps, or gravity would lag the run.
constexpr int kMaxPhysicsStepsPerFrame = 16;
}

Engine::Engine() {
    routines_ = std::make_unique<detail::RoutineRunner>();
    physics_ = std::make_unique<PhysicsSystem>(*this);
    animation_ = std::make_unique<AnimationSystem>(*this);
    rendering_ = std::make_unique<RenderSystem>(*this);
    ui_ = std::make_unique<UiSystem>(*this);
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Components leave their systems as the scene goes, so the scene goes first.
    routines_->Clear();
    scene_->Clear();
    scene_.reset();
}

void Engine::SetGravity(Vec3 gravity) { physics_->SetGravity(gravity); }
Vec3 Engine::gravity() const { return physics_->gravity(); }

// Null selects the silent output, so audio() has an object to dereference at all times.
void Engine::SetAudio(AudioOutput* audio) { audio_ = audio ? audio : &nullAudio_; }

// The result points into clips_, so adding clips through clips() can leave it dangling.
const AudioClip* Engine::FindClip(const std::string& name) const {
    for (const AudioClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Engine::SyncClock() {
    routines_->SetClock({time_.time, time_.unscaledTime, time_.frameCount, time_.physicsSteps});
}

void Engine::PhysicsPhase() {
    physicsAccumulator_ += double(time_.unscaledDeltaTime) * double(time_.timeScale);
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just short of it. A 0.05 s
    // frame at scale 1 runs two 0.02 s steps and keeps 0.01 s for the next frame; at scale 0
    // nothing accumulates.
    while (physicsAccumulator_ + 1e-7 >= step) {
        if (steps == kMaxPhysicsStepsPerFrame) {
            // A long stall: drop the backlog rather than spiral.
            physicsAccumulator_ = 0;
            break;
        }
        physicsAccumulator_ -= step;
        // While this is set, deltaTime() returns the fixed step, so code called from here reads
        // the step's length and not the frame's.
        time_.inPhysicsStep = true;
        scene_->RunFixedUpdates();
        physics_->Step(time_.fixedDeltaTime);
        time_.inPhysicsStep = false;
        ++time_.physicsSteps;
        // The runner needs the new step count before it decides which routines to resume.
        SyncClock();
        routines_->ResumeAfterPhysicsStep();
        ++steps;
    }
}

void Engine::Frame(float unscaledSeconds) {
    inFrame_ = true;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    time_.time += double(unscaledSeconds) * double(time_.timeScale);
    ++time_.frameCount;
    SyncClock();

    PhysicsPhase();

    // Web requests complete here, on the main loop, never on a thread of their own.
    if (services_ && services_->web) services_->web->Poll();
    // So is the outcome of a save written off the frame's thread.
    if (store_) store_->Poll();

    ui_->ProcessPointer();
    scene_->RunStarts();
    scene_->RunUpdates();

    routines_->ResumeDue();

    animation_->Update(time_.deltaTime(), time_.unscaledDeltaTime);
    scene_->RunLateUpdates();

    rendering_->UpdateVisibility();
    scene_->FlushRemovals();
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        std::string name;
        name.swap(pendingScene_);
        DoLoadScene(name);
    }
    audio_->Advance(unscaledSeconds);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        LogLine("no scene named '" + name + "'");
        return;
    }
    // A later request in the same frame overwrites an earlier one, so the last name wins.
    if (inFrame_) pendingScene_ = name;
    else DoLoadScene(name);
}

void Engine::DoLoadScene(const std::string& name) {
    routines_->Clear();
    scene_->Clear();
    physicsAccumulator_ = 0;
    scene_->name_ = name;
    scene_->BeginBuild();
    scenes_[name](*scene_);
    scene_->EndBuild();
}

void Engine::SetApplicationPaused(bool paused) {
    std::vector<Ref<Behaviour>> targets;
    for (const auto& o : scene_->objects_)
        if (o->activeInHierarchy())
            for (const auto& c : o->components())
                if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Behaviour* b = r.get()) Scene::Guard("OnApplicationPause", *b, [&] { b->OnApplicationPause(paused); });
    // A phone may end an app in the background without a word, so what it saved is on
    // disk before the game lets go.
    if (paused && store_) store_->Save();
}

bool Engine::PressButton(GameObject& button) { return ui_->Press(button); }

void Engine::SetButtonSound(std::function<void()> play) { ui_->SetClickSound(std::move(play)); }
GameObject* Engine::FindButton(std::string_view name) const { return ui_->FindButton(name); }
std::vector<std::string> Engine::ActivePanels() const { return ui_->ActivePanels(); }
std::vector<std::pair<std::string, std::string>> Engine::TextsByObjectName() const { return ui_->TextsByObjectName(); }
Camera* Engine::mainCamera() const { return rendering_->mainCamera(); }
bool Engine::ShowsObject(const GameObject& root) const { return rendering_->ShowsObject(root); }

}  // namespace sb
