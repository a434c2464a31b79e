/*
 * Drives coroutines frame by frame: start() steps a new one to its first wait at once, and
 * advance() resumes those whose wait ready() finds over. Each entry holds a stack of frames, and
 * only the top one, the innermost nested routine, is resumed. While running_ is above zero,
 * stopping just sets a flag, since a frame must not be destroyed while it executes;
 * removeStopped() frees flagged entries once the outermost start() or advance() ends.
 */
#include "engine/time/routine.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (auto& entry : entries_) entry->stopped = true;
    removeStopped();  // innermost first, as a nested routine may use its caller's locals
}

RoutineId RoutineRunner::start(Component& owner, Routine routine, const Time& time) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    // The frame now belongs to the entry. Without one, step() marks the entry stopped at once,
    // though an id is still returned.
    if (auto frame = routine.release()) entry->stack.push_back(frame);
    // Entries are held by pointer, so this reference survives entries_ growing when the routine
    // starts another.
    Entry& e = *entry;
    const RoutineId id = e.id;  // a routine done at its first step frees its entry below
    entries_.push_back(std::move(entry));
    ++running_;
    step(e, time);
    --running_;
    if (running_ == 0) removeStopped();
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    if (running_ == 0) removeStopped();
}

void RoutineRunner::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner.get() == &owner) e->stopped = true;
    if (running_ == 0) removeStopped();
}

void RoutineRunner::stopWhere(const std::function<bool(const GameObject&)>& owned) {
    for (auto& e : entries_)
        if (Component* owner = e->owner.get(); owner && owned(owner->gameObject()))
            e->stopped = true;
    if (running_ == 0) removeStopped();
}

std::size_t RoutineRunner::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

bool RoutineRunner::ready(const Entry& e, const Time& time) const {
    // A routine that suspended in frame 7 resumes in frame 8 at the earliest, even if it waits for
    // zero seconds.
    if (time.frameCount() <= e.suspendedFrame) return false;
    const RoutineWait& wait = e.stack.back().promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            return time.reached(wait.stream, e.deadline);
        case RoutineWait::Kind::Condition:
            // An empty condition counts as met.
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Child:
            return true;
    }
    return true;
}

void RoutineRunner::step(Entry& e, const Time& time) {
    while (!e.stopped && !e.stack.empty()) {
        Routine::Frame frame = e.stack.back();
        frame.resume();
        if (frame.done()) {
            // A failure is logged and ends this frame only; a calling routine is resumed as if the
            // nested one had finished.
            if (auto failure = frame.promise().failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& ex) {
                    log_.error(std::string("routine failed: ") + ex.what());
                } catch (...) {
                    log_.error("routine failed");
                }
            }
            frame.destroy();
            e.stack.pop_back();
            continue;  // a finished nested routine hands back to its caller at once
        }
        auto& promise = frame.promise();
        if (promise.wait.kind == RoutineWait::Kind::Child) {
            // The child goes on top and is resumed in this same step; with no child, the caller
            // itself is resumed at once.
            if (promise.child) e.stack.push_back(std::exchange(promise.child, {}));
            continue;
        }
        e.suspendedFrame = time.frameCount();
        // At 12.0 on the wait's stream, a wait of 1.5 seconds gives a deadline of 13.5.
        e.deadline = time.now(promise.wait.stream) + promise.wait.seconds;
        return;
    }
    e.stopped = true;
}

void RoutineRunner::advance(const Time& time) {
    ++running_;
    // Routines started while this runs wait for the next frame.
    std::size_t count = entries_.size();
    // Indexed, because a routine started during a step may reallocate entries_ and invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        Component* owner = e.owner.get();
        // A routine ends with its owner, or when its object leaves the active tree.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        if (ready(e, time)) step(e, time);
    }
    --running_;
    if (running_ == 0) removeStopped();
}

void RoutineRunner::removeStopped() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->stopped) return false;
        for (auto it = e->stack.rbegin(); it != e->stack.rend(); ++it) it->destroy();
        return true;
    });
}

}  // namespace engine
