#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/time/time.hpp"

namespace engine {

class Component;
class GameObject;
class Log;
class Routine;

// What a suspended routine waits for. Nothing resumes in the frame it suspended in.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Condition, Child } kind = Kind::Frame;
    TimeStream stream = TimeStream::Game;
    double seconds = 0;
    std::function<bool()> condition;
};

// A C++20 coroutine that a component runs across frames:
//   Routine Door::open() { co_await waitSeconds(1); ... co_await waitRealSeconds(0.1); }
// started with Component::startRoutine and ended with its owner.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // set while awaiting a nested routine
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (frame_) frame_.destroy();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame release() { return std::exchange(frame_, {}); }

    // Awaiting a routine inside another runs it to its end first.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame parent) noexcept {
        parent.promise().wait = {RoutineWait::Kind::Child};
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) noexcept { frame.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline RoutineAwaiter waitFrame() {
    return {{RoutineWait::Kind::Frame}};
}
inline RoutineAwaiter waitSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, TimeStream::Game, seconds}};
}
inline RoutineAwaiter waitRealSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, TimeStream::Real, seconds}};
}
inline RoutineAwaiter waitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, TimeStream::Game, 0, std::move(condition)}};
}

using RoutineId = std::uint64_t;

// Runs every routine of a game instance, once per frame, after the timed calls.
class RoutineRunner {
public:
    explicit RoutineRunner(Log& log) : log_(log) {}
    ~RoutineRunner();

    // Runs the routine at once up to its first wait.
    RoutineId start(Component& owner, Routine routine, const Time& time);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    // Stops the routines whose owner is on an object for which `owned` is true.
    void stopWhere(const std::function<bool(const GameObject&)>& owned);
    void advance(const Time& time);
    std::size_t count() const;

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        std::vector<Routine::Frame> stack;  // innermost last
        std::uint64_t suspendedFrame = 0;
        double deadline = 0;
        bool stopped = false;
    };
    void step(Entry& entry, const Time& time);
    bool ready(const Entry& entry, const Time& time) const;
    void removeStopped();

    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;  // nesting depth of advance/start, to defer removal
};

}  // namespace engine
