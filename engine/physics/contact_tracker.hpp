#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"

namespace engine {

// Two colliders found near each other after a sub-step. `a` is the one that
// joined the simulation first.
struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint64_t serialA = 0, serialB = 0;
    bool trigger = false;                // either is a trigger zone
    float distance = 0;                  // of the deepest point: negative while they overlap
    std::vector<ContactPoint> contacts;  // normals from b toward a
    glm::vec3 relativeVelocity{0.f};     // b's velocity minus a's, before the sub-step
};

struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind;
    Handle<Collider> a, b;
    glm::vec3 relativeVelocity{0.f};
    std::vector<ContactPoint> contacts;
};

// Turns the touches of each sub-step into the starts and ends of contact of
// collider pairs. A pair starts when it comes within kTouchDistance and ends
// once it is kReleaseDistance apart, so a resting contact does not flicker.
class ContactTracker {
public:
    static constexpr float kTouchDistance = 1e-3f;
    static constexpr float kReleaseDistance = 2e-2f;

    // Touches sorted by (serialA, serialB). Ends come before starts; each in pair order.
    void update(const std::vector<Touch>& touches);
    // A collider that left the simulation: its pairs end without an event.
    void forget(std::uint64_t serial);
    std::vector<ContactEvent> takeEvents() { return std::exchange(events_, {}); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Handle<Collider> a, b;
        bool trigger;
    };
    std::map<Key, Pair> pairs_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
