/*
 * Checks the index against the child count before fetching, so an index equal to the count is
 * already refused: with three children, 2 is the last that works.
 */
#include "screens/child_at.h"

#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace sb {

GameObject* ChildAt(const GameObject& parent, size_t index, std::string_view who) {
    const Transform& t = parent.transform();
    if (index < t.childCount()) return &t.GetChild(index).gameObject();
    LogLine(std::string(who) + ": '" + parent.name + "' has " + std::to_string(t.childCount()) +
            " children, no child " + std::to_string(index) + "; going on without it");
    return nullptr;
}

}  // namespace sb
