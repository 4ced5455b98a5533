#pragma once
// A test component left on a scene object; it has no behaviour.
#include "platform/behaviour.h"

namespace sb {

class veldTest : public Behaviour {};

}  // namespace sb
