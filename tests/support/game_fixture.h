#pragma once
// The whole game scene, headless: a store in a temporary folder, a fixed seed and
// recording service fakes, with helpers to play it as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/script.h"
#include "platform/engine.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"

namespace sb {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts, keeping the store file) the game with the given seed.
    void StartGame(uint64_t seed = 1234);
    // Whether the next start may offer a way out of the app (a browser page may not).
    void SetCanQuit(bool canQuit) { canQuit_ = canQuit; }
    // Closes the game as a process ending would, so the next start can take the store file.
    void StopGame();
    void RunSeconds(float seconds);
    void RunFrames(int frames);
    // Whole frames until this much game time has passed, whatever the pace.
    void GameSeconds(float seconds) {
        const double end = engine_->time().time + seconds - 1e-6;
        while (engine_->time().time < end) engine_->Frame(1.0f / 60.0f);
    }
    void Swipe(const std::string& direction) { automation_->Swipe(direction); }
    void Tap(Vec2 p) { automation_->Tap(p); }
    void DoubleTap() { automation_->DoubleTap(); }
    // A desktop key as the window gives it (see Automation::Key), and the app sent away or back.
    void Key(DeviceKey key) { automation_->Key(key); }
    void Background(bool away) { automation_->Background(away); }
    bool Press(const std::string& button);
    std::string Dump() const { return automation_->Dump(); }
    // Plays an automation script (the --script language); returns what it printed, or
    // fails the test with the script's error.
    std::string RunScript(const std::string& text);

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    Store& store() { return *store_; }
    RecordingServices& services() { return *services_; }
    const std::filesystem::path& storePath() const { return storePath_; }

private:
    std::filesystem::path dir_, storePath_;
    bool canQuit_ = true;
    std::unique_ptr<Store> store_;
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<SharedFieldTable> fields_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Automation> automation_;
};

}  // namespace sb
