#pragma once
// A component left on a scene object; it has no behaviour.
#include "platform/behaviour.h"

namespace sb {

class NewBehaviourScript : public Behaviour {};

}  // namespace sb
