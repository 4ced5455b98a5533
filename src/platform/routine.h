#pragma once
// Timed routines as C++20 coroutines. A routine reads top to bottom:
//
//     Routine Blink(GameObject& light) {
//         light.SetActive(false);
//         co_await Wait(0.5f);          // half a second of game time
//         light.SetActive(true);
//     }
//     ... StartRoutine(Blink(lamp));    // runs up to the first wait at once
//
// Waits: Wait(seconds) in game time (stands still at time scale 0, never resumes in the
// frame it started waiting), WaitRealtime(seconds), NextFrame(), NextPhysicsStep(), and
// `co_await handle` for another routine to finish.
#include "platform/coroutine_compat.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace sb {

namespace detail {
class RoutineRunner;
struct RoutineWait {
    enum class Kind : uint8_t { None, Seconds, Realtime, Frame, PhysicsStep, Routine } kind = Kind::None;
    double until = 0;       // Seconds / Realtime
    uint64_t frame = 0;     // the frame in which the wait began
    uint64_t step = 0;      // PhysicsStep: the step count when the wait began
    uint64_t target = 0;    // Routine: the id waited for
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineRunner* runner = nullptr;
        uint64_t id = 0;
        detail::RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (handle_) handle_.destroy(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { if (handle_) handle_.destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A started routine, to wait for or to ask whether it has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(detail::RoutineRunner* runner, uint64_t id) : runner_(runner), id_(id) {}
    bool done() const;
    uint64_t id() const { return id_; }

    bool await_ready() const { return done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}

private:
    detail::RoutineRunner* runner_ = nullptr;
    uint64_t id_ = 0;
};

namespace detail {
void BeginWait(Routine::Handle h, RoutineWait::Kind kind, double seconds);

struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, kind, seconds); }
    void await_resume() const noexcept {}
};

// A game-time wait that does not suspend at all when nothing is left of it.
struct DueAwaiter {
    double seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, RoutineWait::Kind::Seconds, seconds); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Steps that keep to their times: each is due `step` seconds of game time after the last
// one was due, not after the frame it ran in. A frame longer than a step runs every step it
// covers, so a hundred steps of 0.025 s last 2.5 s at 20 fps as at 60.
//
//     StepClock clock(engine().time().time, 0.025f);
//     for (int i = 0; i < 100; ++i) { co_await clock.Next(engine().time().time); ... }
class StepClock {
public:
    StepClock(double start, float step) : due_(start), step_(step) {}
    // The wait for the next step: none when it is already due.
    detail::DueAwaiter Next(double now) {
        due_ += double(step_);
        return {due_ - now};
    }

private:
    double due_;
    float step_;
};

inline detail::WaitAwaiter Wait(float seconds) { return {detail::RoutineWait::Kind::Seconds, double(seconds)}; }
inline detail::WaitAwaiter WaitRealtime(float seconds) { return {detail::RoutineWait::Kind::Realtime, double(seconds)}; }
inline detail::WaitAwaiter NextFrame() { return {detail::RoutineWait::Kind::Frame, 0}; }
inline detail::WaitAwaiter NextPhysicsStep() { return {detail::RoutineWait::Kind::PhysicsStep, 0}; }

}  // namespace sb
