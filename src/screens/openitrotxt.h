#pragma once
// The title letters over the loading screen: up one after another, then away to the left.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;

class openitrotxt : public Behaviour {
public:
    std::vector<Ref<GameObject>> text;  // the letters
    Ref<GameObject> load;               // their parent
    Ref<Animator> amin;                 // bool "exir"
    int x = 0;                          // letters whose flight has started

    void Start() override;

    // Bound to the title's animation events.
    void startopen();
    void off();

private:
    Routine Effcts();
    Routine Effctsitem(Ref<GameObject> oject);
    Routine Effctsback(Ref<GameObject> oject);
};

}  // namespace sb
