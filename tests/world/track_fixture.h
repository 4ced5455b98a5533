#pragma once
// The whole game, headless, with helpers to drive the track generator: start a first or a later
// game, let the opening layout finish, and carry the runner along the track.
#include <functional>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "world/Makesupway.h"

namespace sb {

class TrackFixture : public GameFixture {
protected:
    void TearDown() override;

    // A later game has the key "hd" in the store already; a first game has not.
    void StartTrack(bool firstGame = false, uint64_t seed = 1234);
    // The opening waits 3.5 s plus its steps, and its coin layouts take up to 1.8 s more.
    void RunUntilOpeningLaid() { RunSeconds(6); }

    Makesupway& generator() { return *Makesupway::makemap; }
    GameObject& runner();
    void PlaceRunner(Vec3 position);
    // High above everything, so nothing on the track stops or touches the runner.
    static constexpr float kAboveTheTrack = 20;
    // Carries the runner along z at `speed` for `frames` frames; `each` runs after every frame.
    void CarryRunner(int frames, float speed, float y = kAboveTheTrack, const std::function<void()>& each = {});

    // Debug-log lines written since the game started.
    const std::vector<std::string>& logLines() const { return log_; }
    bool Logged(const std::string& part) const;

private:
    std::vector<std::string> log_;
    bool capturing_ = false;
};

}  // namespace sb
