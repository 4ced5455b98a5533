#include "app/run.h"

#include <chrono>

#include "daily/DailyRun.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "scene/game_scene.h"

namespace sb {

GameSession::~GameSession() {
    // The engine must go while the store and services it points to still exist.
    engine.reset();  // components may still save on the way out
}

std::unique_ptr<GameSession> StartSession(const Options& o, const char* prefPath, AudioOutput* audio,
                                          ScreenSize screen) {
    auto s = std::make_unique<GameSession>();
    std::string path = !o.store.empty() ? o.store : DefaultStorePathFromEnvironment(prefPath);
    s->store = OpenStoreOrMemory(path);
    s->services = MakeDesktopServices();
    s->services->settings.probeUrl = o.probeUrl;
    s->fields = std::make_unique<SharedFieldTable>();
    s->engine = std::make_unique<Engine>();
    Engine& e = *s->engine;
    e.SetStore(s->store.get());
    e.SetServices(s->services.get());
    e.SetAudio(audio);
    e.SetCanQuit(o.canQuit);
    e.screen() = screen.width > 0 ? screen : ScreenSize{o.width, o.height};
    s->seed = o.seed ? *o.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    e.random().Seed(s->seed);
    DailyRun::fixedDate = o.date;
    RegisterGameContent(e, *s->fields);
    e.audio().Prepare(e.clips());
    e.LoadScene(o.demo ? kDemoSceneName : kGameSceneName);
    return s;
}

}  // namespace sb
