#include "support/game_fixture.h"

#include <cstdlib>
#include <sstream>

#include "platform/recording_services.h"
#include "platform/ui.h"
#include "scene/game_scene.h"

namespace sb {

void GameFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchback-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    storePath_ = dir_ / "progress.db";
}

void GameFixture::StopGame() {
    automation_.reset();
    engine_.reset();
    store_.reset();
}

void GameFixture::TearDown() {
    StopGame();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void GameFixture::StartGame(uint64_t seed) {
    StopGame();
    store_ = OpenStoreOrMemory(storePath_.string());
    services_ = MakeRecordingServices();
    fields_ = std::make_unique<SharedFieldTable>();
    engine_ = std::make_unique<Engine>();
    engine_->SetStore(store_.get());
    engine_->SetServices(services_.get());
    engine_->random().Seed(seed);
    engine_->SetCanQuit(canQuit_);
    RegisterGameContent(*engine_, *fields_);
    engine_->LoadScene(kGameSceneName);
    automation_ = std::make_unique<Automation>(*engine_, *fields_);
}

void GameFixture::RunFrames(int frames) { automation_->RunFrames(frames); }

void GameFixture::RunSeconds(float seconds) {
    automation_->RunFrames(int(seconds / Automation::kFrameSeconds + 0.5f));
}

std::string GameFixture::RunScript(const std::string& text) {
    ScriptParse parsed = ParseScript(text, *fields_);
    if (!parsed.error.empty()) {
        ADD_FAILURE() << "script: " << parsed.error;
        return {};
    }
    std::ostringstream out;
    std::string error = automation_->Run(parsed.commands, out);
    if (!error.empty()) ADD_FAILURE() << "script: " << error;
    return out.str();
}

bool GameFixture::Press(const std::string& button) {
    GameObject* b = engine_->FindButton(button);
    if (!b || !engine_->PressButton(*b)) return false;
    RunFrames(1);
    return true;
}

}  // namespace sb
