#pragma once
// The run of the day: DAILY reloads the scene on the track of the calendar day, and the run
// starts by itself once the loading ends. Only the choice of obstacle patterns draws from the
// day's stream, so a player's coins and power-ups never shift the track of the day.
#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/random.h"

namespace sb {

class Engine;

class DailyRun : public Behaviour {
public:
    inline static std::string fixedDate;  // the day asked for on the command line; empty: today (UTC)
    inline static bool pending = false;   // DAILY was pressed: the next scene lays the day's track
    inline static bool active = false;    // this scene lays the day's track
    inline static std::string date;       // YYYY-MM-DD of the track laid
    inline static uint64_t seed = 0;

    void Awake() override;

    // The DAILY button.
    static void Begin();
    // Where the generator draws its patterns from: the day's stream on a daily track.
    static Random& TrackRandom(Engine& engine);
    // The day a daily run would be played on now.
    static std::string Today();

private:
    inline static Random stream_{0};
};

}  // namespace sb
