#pragma once
// The whole game, headless, as the benchmarks measure it: an in-memory store of a returning
// player, recording services and a fixed seed, stepped at 60 frames a second.
#include <memory>

#include "platform/engine.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "scene/game_scene.h"

namespace sb::bench {

constexpr float kFrame = 1.0f / 60.0f;

struct Game {
    std::unique_ptr<Store> store = Store::InMemory();
    std::unique_ptr<RecordingServices> services = MakeRecordingServices();
    SharedFieldTable fields;
    Engine engine;

    explicit Game(ScreenSize screen = {540, 960}) {
        store->SetInt("hd", 1);  // a later game: two opening patterns, no tutorial stretch
        engine.SetStore(store.get());
        engine.SetServices(services.get());
        engine.random().Seed(1234);
        engine.screen() = screen;
        RegisterGameContent(engine, fields);
        // Shared fields outlive a scene: every game measured starts from a fresh program's,
        // so repeated runs do the same work.
        fields.ResetAll();
        engine.LoadScene(kGameSceneName);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
};

}  // namespace sb::bench
