#pragma once
// The records panel of the menu, and the day's best on the results of a daily run.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;
class Text;

class Recordspanel : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<Text> bestscore, dailybest, runs, distance, coins, longest;

    void Open();
    void Close();
};

// On the results: "DAILY BEST n" while the run is on the day's track, nothing otherwise.
class DailyBestLine : public Behaviour {
public:
    Ref<GameObject> pill;
    Ref<Text> label;

    void Update() override;
};

}  // namespace sb
