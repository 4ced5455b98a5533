#pragma once
// A decoration of the round speed gauge; it has no behaviour.
#include "platform/behaviour.h"

namespace sb {

class veldSliderCicle : public Behaviour {};

}  // namespace sb
