#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

namespace engine {

void ContactTracker::update(const std::vector<Touch>& touches) {
    auto touchOf = [&](const Key& key) -> const Touch* {
        auto it =
            std::lower_bound(touches.begin(), touches.end(), key, [](const Touch& t, const Key& k) {
                return Key{t.serialA, t.serialB} < k;
            });
        return it != touches.end() && Key{it->serialA, it->serialB} == key ? &*it : nullptr;
    };

    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Touch* touch = touchOf(it->first);
        if (touch && touch->distance < kReleaseDistance) {
            ++it;
            continue;
        }
        if (it->second.trigger)
            events_.push_back(
                {ContactEvent::Kind::TriggerExit, it->second.a, it->second.b, {}, {}});
        it = pairs_.erase(it);
    }

    for (const Touch& touch : touches) {
        if (touch.distance >= kTouchDistance) continue;
        auto [it, began] = pairs_.try_emplace(Key{touch.serialA, touch.serialB},
                                              Pair{touch.a, touch.b, touch.trigger});
        if (!began) continue;
        if (touch.trigger)
            events_.push_back({ContactEvent::Kind::TriggerEnter, touch.a, touch.b, {}, {}});
        else
            events_.push_back({ContactEvent::Kind::CollisionEnter, touch.a, touch.b,
                               touch.relativeVelocity, touch.contacts});
    }
}

void ContactTracker::forget(std::uint64_t serial) {
    std::erase_if(pairs_, [serial](const auto& entry) {
        return entry.first.first == serial || entry.first.second == serial;
    });
}

}  // namespace engine
