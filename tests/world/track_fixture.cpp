#include "world/track_fixture.h"
#include "support/run_state.h"

#include "platform/log.h"
#include "platform/physics_components.h"
#include "platform/store.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"

namespace sb {

void TrackFixture::TearDown() {
    // The sink captures this fixture, so it must be gone before the fixture is.
    if (capturing_) SetLogSink({});
    GameFixture::TearDown();
}

void TrackFixture::StartTrack(bool firstGame, uint64_t seed) {
    // Shared fields outlive a scene load; every test starts from their first values.
    ResetSharedRunState();
    StopGame();  // a game still running from an earlier case holds the file
    {
        std::unique_ptr<Store> s = OpenStoreOrMemory(storePath().string());
        if (!firstGame) s->SetInt("hd", 1);
        ASSERT_TRUE(s->Save());
    }
    SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
    capturing_ = true;
    StartGame(seed);
    RunFrames(1);
    // The runner's own scene objects are someone else's; stand one in if none came.
    if (!Playermuving::player) {
        scene().CreateObject("Player").AddComponent<Playermuving>();
        RunFrames(1);
    }
}

GameObject& TrackFixture::runner() { return Playermuving::player->gameObject(); }

void TrackFixture::PlaceRunner(Vec3 position) {
    runner().transform().SetPosition(position);
    if (auto* body = runner().GetComponent<Rigidbody>()) body->SetVelocity({});
}

void TrackFixture::CarryRunner(int frames, float speed, float y, const std::function<void()>& each) {
    float z = runner().transform().position().z;
    for (int i = 0; i < frames; ++i) {
        // At speed 15 and time scale 1 a frame adds 0.25; at time scale 0 the runner stays put.
        z += speed * engine().time().timeScale / 60.0f;
        PlaceRunner({0, y, z});
        RunFrames(1);
        if (each) each();
    }
}

bool TrackFixture::Logged(const std::string& part) const {
    for (const std::string& line : log_)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace sb
