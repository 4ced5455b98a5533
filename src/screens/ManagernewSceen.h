#pragma once
// The intro stage behind the menu: the car, its loose wheel, the bus and the accident's figures.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class ManagernewSceen : public Behaviour {
public:
    inline static Ref<ManagernewSceen> Intance;
    inline static bool alowmuving = false;  // the car may drive; stays set once the first loading ends
    inline static bool startmuvingbus = false;  // the bus drives away

    Ref<GameObject> CarmuVingitro;
    Ref<GameObject> banhxe;  // the wheel that flies off
    Ref<GameObject> bus;
    std::vector<Ref<GameObject>> tho;  // a standing figure per character, named after it
    Ref<GameObject> thotrenxe;  // the figure riding on the car
    Ref<GameObject> cam;  // the third child of this object

    void Start() override;
    void Update() override;

    void TaiNan();

private:
    Routine delayback();
};

}  // namespace sb
