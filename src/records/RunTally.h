#pragma once
// Measures each run as it is played and counts it into the records when it ends, with the
// day's best on a daily track.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class RunTally : public Behaviour {
public:
    inline static Ref<RunTally> tally;

    float distance = 0;  // units run since the run started, revives included

    void Awake() override;
    void Update() override;

    // The run is over (the revive offer ran out): counts it once and saves.
    static void RunEnded(int score, int coins);

private:
    float lastZ_ = 0;
    bool running_ = false;
};

}  // namespace sb
