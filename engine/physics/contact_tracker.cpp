/*
 * Merges the pairs in touch so far with the touches of one sub-step, and queues an event for each
 * start and for each end of a trigger pair. Events gather in events_ over several updates until
 * they are taken. The walk appends to next_ in key order, which keeps pairs_ sorted for the update
 * after.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

namespace engine {

void ContactTracker::update(const std::vector<Touch>& touches,
                            std::span<const std::uint64_t> changed) {
    auto keyOf = [](const Touch& t) { return Key{t.serialA, t.serialB}; };
    auto stands = [&](const Pair& pair) {
        return pair.fixed && !std::binary_search(changed.begin(), changed.end(), pair.key.first) &&
               !std::binary_search(changed.begin(), changed.end(), pair.key.second);
    };
    // Both lists are sorted by pair: walk them side by side.
    next_.clear();
    starts_.clear();
    std::size_t p = 0, t = 0;
    while (p < pairs_.size() || t < touches.size()) {
        // When neither flag is set, both lists have an entry left and their keys are equal.
        bool pairFirst =
            t == touches.size() || (p < pairs_.size() && pairs_[p].key < keyOf(touches[t]));
        bool touchFirst =
            p == pairs_.size() || (t < touches.size() && keyOf(touches[t]) < pairs_[p].key);
        if (pairFirst) {
            Pair& pair = pairs_[p++];
            if (stands(pair))
                next_.push_back(std::move(pair));
            else
                end(pair);
        } else if (touchFirst) {
            const Touch& touch = touches[t++];
            // At 0.01 apart a new pair does not start, yet a pair already in touch is held, since
            // its limit is 0.02.
            if (touch.distance >= kTouchDistance) continue;
            next_.push_back({keyOf(touch), touch.a, touch.b, touch.trigger, touch.fixed});
            if (touch.trigger)
                starts_.push_back({ContactEvent::Kind::TriggerEnter, touch.a, touch.b, {}, {}});
            else
                starts_.push_back({ContactEvent::Kind::CollisionEnter,
                                   touch.a,
                                   touch.b,
                                   touch.relativeVelocity,
                                   {touch.contacts.begin(), touch.contacts.end()}});
        } else {
            Pair& pair = pairs_[p++];
            const Touch& touch = touches[t++];
            if (touch.distance >= kReleaseDistance) {
                end(pair);
                continue;
            }
            // Only fixed is refreshed; the trigger flag stays as it was at the start, so a pair
            // that began with TriggerEnter ends with TriggerExit.
            pair.fixed = touch.fixed;
            next_.push_back(std::move(pair));
        }
    }
    // Ends went straight into events_ during the walk; starts were held back to follow them.
    std::move(starts_.begin(), starts_.end(), std::back_inserter(events_));
    std::swap(pairs_, next_);
}

void ContactTracker::end(const Pair& pair) {
    if (pair.trigger) events_.push_back({ContactEvent::Kind::TriggerExit, pair.a, pair.b, {}, {}});
}

void ContactTracker::forget(std::uint64_t serial) {
    // Erasing keeps the order of the rest, which the walk in update relies on.
    std::erase_if(pairs_, [serial](const Pair& pair) {
        return pair.key.first == serial || pair.key.second == serial;
    });
}

}  // namespace engine
