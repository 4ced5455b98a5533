#pragma once
// The results screen's character: of the models under `allplayer`, only the selected one shows.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class ShowCharacterinmenulost : public Behaviour {
public:
    Ref<GameObject> allplayer;  // parent of one model per character, named as the characters
    std::vector<Ref<GameObject>> Allplayer;

    void Start() override;
    void OnEnable() override;

private:
    void ShowSelected();
    bool collected_ = false;
};

}  // namespace sb
