/*
 * Holds calls that fall due later and runs them from advance, each on its own time stream.
 * Cancelling only sets a flag, and entries leave the list at the start or end of advance, so a
 * running call can cancel others without shifting the list. Owners are kept both as handles, to
 * see whether they are alive, and as plain addresses, which are only compared.
 */
#include "engine/time/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

TimedCallId Scheduler::add(const Component* owner, Call call, const Time& time) {
    Entry e;
    e.id = nextId_++;
    if (owner) e.owner = Handle<Component>(const_cast<Component*>(owner));
    e.ownerAddress = owner;
    // Reads the stream before `call` is moved from below. A negative delay counts as zero.
    e.due = time.now(call.stream) + std::max(0.0, call.delay);
    e.call = std::move(call);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void Scheduler::cancel(TimedCallId id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner && e.call.name == name) e.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner) e.cancelled = true;
}

void Scheduler::cancelWhere(const std::function<bool(const GameObject&)>& owned) {
    for (auto& e : entries_)
        if (Component* owner = e.owner ? e.owner->get() : nullptr;
            owner && owned(owner->gameObject()))
            e.cancelled = true;
}

bool Scheduler::pending(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerAddress == &owner && e.call.name == name && e.owner &&
               e.owner->alive();
    });
}

void Scheduler::advance(const Time& time) {
    std::erase_if(entries_,
                  [](const Entry& e) { return e.cancelled || (e.owner && !e.owner->alive()); });
    std::vector<std::pair<double, TimedCallId>> due;
    for (const auto& e : entries_)
        if (time.reached(e.call.stream, e.due)) due.emplace_back(e.due, e.id);
    // Calls due at the same moment run in the order they were added, since ids only rise.
    std::sort(due.begin(), due.end());
    for (const auto& [when, dueId] : due) {
        const TimedCallId id = dueId;  // a lambda cannot capture a structured binding
        // Entries may be added or cancelled by the calls themselves.
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled || (it->owner && !it->owner->alive())) continue;
        // Copied out, because the call may add entries and so move the list.
        auto action = it->call.action;
        if (it->call.interval >= 0) {
            // Counts from the due time, not from now, so lateness does not add up. A call runs at
            // most once per advance; turns missed in a long frame follow one per frame.
            it->due += std::max(it->call.interval, 1e-6);
        } else {
            it->cancelled = true;
        }
        action();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
