/*
 * Sorts the pairs gathered during a step and walks them beside the previous step's sorted list to
 * find what began, lasted or ended. Closing the step then makes the gathered list the one to
 * compare with next. A pair must be gathered only once per step, as a repeat finds no partner in
 * the walk.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace sb {

namespace {

// Generation is part of the key: a slot reused by a new collider is a different pair.
auto Key(const TouchingPair& p) {
    return std::make_tuple(p.a.index, p.a.generation, p.b.index, p.b.generation, p.trigger);
}

bool Less(const TouchingPair& x, const TouchingPair& y) { return Key(x) < Key(y); }

ContactEvent MakeEvent(const TouchingPair& p, ContactKind collision, ContactKind trigger) {
    return {p.trigger ? trigger : collision, p.a, p.b, p.userA, p.userB, p.userPtrA, p.userPtrB};
}

}  // namespace

void ContactTracker::Add(TouchingPair pair) {
    // Lower collider first, user data along with it, so (7, 3) and (3, 7) share one key.
    if (std::make_pair(pair.b.index, pair.b.generation) < std::make_pair(pair.a.index, pair.a.generation)) {
        std::swap(pair.a, pair.b);
        std::swap(pair.userA, pair.userB);
        std::swap(pair.userPtrA, pair.userPtrB);
    }
    current_.push_back(pair);
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
    std::sort(current_.begin(), current_.end(), Less);
    size_t i = 0, j = 0;
    // With A and B before and B and C now, this gives Exit for A, Stay for B and Enter for C.
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && Less(previous_[i], current_[j]))) {
            out.push_back(MakeEvent(previous_[i++], ContactKind::CollisionExit, ContactKind::TriggerExit));
        } else if (i == previous_.size() || Less(current_[j], previous_[i])) {
            out.push_back(MakeEvent(current_[j++], ContactKind::CollisionEnter, ContactKind::TriggerEnter));
        } else {
            out.push_back(MakeEvent(current_[j++], ContactKind::CollisionStay, ContactKind::TriggerStay));
            ++i;
        }
    }
    std::swap(previous_, current_);
    current_.clear();
}

}  // namespace sb
