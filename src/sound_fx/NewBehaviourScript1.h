#pragma once
// A second component left on a scene object; it has no behaviour.
#include "platform/behaviour.h"

namespace sb {

class NewBehaviourScript1 : public Behaviour {};

}  // namespace sb
