#pragma once
// The ghost of the day: on the daily track a translucent figure runs the day's best run
// beside the runner, so the player sees where that run got ahead. Each daily run is recorded
// and kept in the store when it beats the day's best.
#include <vector>

#include "daily/ghost_track.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class Ghostrunner : public Behaviour {
public:
    inline static Ref<Ghostrunner> ghost;

    Ref<GameObject> figure;  // shown while the ghost runs

    void Awake() override;
    void Update() override;

    // The run is over, before it is counted: a new best of the day keeps its recording.
    static void RunEnded(int score);
    bool Running() const;

private:
    void StartRun();
    std::vector<GhostSample> recording_, best_;
    float runSeconds_ = 0, nextSample_ = 0;
    bool inRun_ = false;
};

}  // namespace sb
