#pragma once
// Keeps every live routine and resumes them at the frame's routine points.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace sb {
class Behaviour;
class GameObject;

namespace detail {

struct RoutineClock {
    double gameTime = 0;
    double realTime = 0;
    uint64_t frame = 0;
    uint64_t physicsSteps = 0;
};

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();

    RoutineHandle Start(Routine routine, Behaviour& owner);
    // Resumes routines whose time or frame wait has ended (and those waiting for a
    // routine that has finished).
    void ResumeDue();
    // Resumes routines waiting for the physics step that has just run.
    void ResumeAfterPhysicsStep();
    bool IsDone(uint64_t id) const;
    void Clear();
    size_t LiveCount() const;
    const RoutineClock& clock() const { return clock_; }
    // The engine sets the clock before each routine point.
    void SetClock(const RoutineClock& clock) { clock_ = clock; }

private:
    struct Record {
        Routine::Handle handle;
        Ref<Behaviour> owner;
        Ref<GameObject> object;
        uint32_t deactivations = 0;
        uint64_t id = 0;
    };
    bool OwnerStillHolds(const Record& r) const;
    bool Due(const Record& r, bool physicsPass) const;
    // Resumes one routine and ends it when it has finished or failed.
    void Step(Record& r);
    void End(Record& r);
    void Pass(bool physicsPass);
    void Compact();

    RoutineClock clock_;
    // Boxed so that a routine starting others while it runs leaves its own record in place.
    std::vector<std::unique_ptr<Record>> records_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace detail
}  // namespace sb
