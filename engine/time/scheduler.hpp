#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/time/time.hpp"

namespace engine {

class Component;
class GameObject;
using TimedCallId = std::uint64_t;

// Calls due after a delay, once or repeating, in game or real time. A call
// with an owner is dropped when the owner is destroyed.
class Scheduler {
public:
    struct Call {
        std::function<void()> action;
        double delay = 0;
        double interval = -1;  // < 0: once
        TimeStream stream = TimeStream::Game;
        std::string name;  // for cancelling by method name
    };

    TimedCallId add(const Component* owner, Call call, const Time& time);
    void cancel(TimedCallId id);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    // Cancels the calls whose owner is on an object for which `owned` is true.
    void cancelWhere(const std::function<bool(const GameObject&)>& owned);
    bool pending(const Component& owner, std::string_view name) const;
    std::size_t count() const { return entries_.size(); }

    // Runs the calls that are due, earliest first.
    void advance(const Time& time);

private:
    struct Entry {
        TimedCallId id;
        std::optional<Handle<Component>> owner;
        const Component* ownerAddress = nullptr;
        Call call;
        double due;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    TimedCallId nextId_ = 1;
};

}  // namespace engine
