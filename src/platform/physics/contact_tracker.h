#pragma once
// Turns the set of touching pairs of each step into Enter/Stay/Exit events by comparing it with the
// previous step's set. Pairs are kept sorted, so events come out in a fixed order.
#include <vector>

#include "platform/physics/physics_types.h"

namespace sb {

struct TouchingPair {
    ColliderId a, b;
    bool trigger = false;
    uint64_t userA = 0, userB = 0;
    void* userPtrA = nullptr;
    void* userPtrB = nullptr;
};

class ContactTracker {
public:
    // Records a pair touching in the step being gathered; the order of a and b does not matter.
    void Add(TouchingPair pair);
    // Appends this step's events to `out` and makes the gathered set the one to compare against next.
    void Finish(std::vector<ContactEvent>& out);
    const std::vector<TouchingPair>& Touching() const { return previous_; }

private:
    std::vector<TouchingPair> previous_, current_;
};

}  // namespace sb
