#pragma once

#include <cstdint>
#include <span>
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
    bool trigger = false;  // either is a trigger zone
    bool fixed = false;    // neither moves with a body
    float distance = 0;    // of the deepest point: negative while they overlap
    // Normals from b toward a; none for trigger zones. Held by whoever made the touch.
    std::span<const ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.f};  // b's velocity minus a's, before the sub-step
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
// A fixed pair stands with no touch until either side changes: static
// colliders that stay put need not be looked at again.
class ContactTracker {
public:
    static constexpr float kTouchDistance = 1e-3f;
    static constexpr float kReleaseDistance = 2e-2f;

    // Touches sorted by (serialA, serialB), and the sorted serials of the
    // colliders placed anew or moved since the sub-step before. Ends come
    // before starts; each in pair order.
    void update(const std::vector<Touch>& touches, std::span<const std::uint64_t> changed);
    // A collider that left the simulation: its pairs end without an event.
    void forget(std::uint64_t serial);
    std::vector<ContactEvent> takeEvents() { return std::exchange(events_, {}); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Key key;
        Handle<Collider> a, b;
        bool trigger, fixed;
    };
    void end(const Pair& pair);

    std::vector<Pair> pairs_;  // in touch, sorted by key
    std::vector<Pair> next_;   // kept, with starts_, to reuse their memory
    std::vector<ContactEvent> starts_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
