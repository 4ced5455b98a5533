#pragma once
// The character and board shop: scrolls, sells and selects the playable characters and boards.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Canvatbuyshop : public Behaviour {
public:
    inline static bool openshopcharacter = false;  // the character page (else the board page) is shown
};

}  // namespace sb
