#pragma once
// Children taken by position: a scene with fewer children than expected leaves one log
// line and a null, and the caller goes on without that child.
#include <cstddef>
#include <string_view>

namespace sb {

class GameObject;

GameObject* ChildAt(const GameObject& parent, size_t index, std::string_view who);

}  // namespace sb
