#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/contact.hpp"
#include "engine/physics/contact_tracker.hpp"

namespace engine {

class BulletScene;
class Collider;
class Rigidbody;
class SceneTree;

// Makes the collider and body classes known to content by name.
void registerPhysicsComponents();

// Colliders, trigger zones and bodies of a game instance.
//
// Time: the world advances in fixed sub-steps of kFixedStep, at most
// kMaxSubSteps per frame; game time beyond that is dropped (a long hitch
// slows the simulation rather than letting it run away), and time short of
// a sub-step waits for the next frame. The same frames give the same motion.
//
// Contacts: after the sub-steps of a frame, in the order they were found,
// each start or end of contact goes to every component (enabled or not) of
// both colliders' objects, and of the objects carrying their Rigidbodies.
// A pair made of a trigger zone and anything else reports onTriggerEnter and
// onTriggerExit; two solids of which one is dynamic report onCollisionEnter.
// Colliders of one body, or of one object without a body, never meet. A
// collider that leaves (disabled, deactivated, destroyed) gets nothing more
// and its pairs end without an exit.
class PhysicsWorld {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr int kMaxSubSteps = 4;
    static constexpr float kMinMass = 1e-4f;
    static constexpr float kMaxRayDistance = 1e4f;  // longer rays are cut there

    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves bodies by dt seconds of game time and reports the contacts that began.
    void step(double dt);

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    // The nearest collider the ray meets within maxDistance. A ray starting
    // inside a collider does not see that collider. Queries see colliders
    // where their objects are now; sizes, centres and trigger flags changed
    // by code count from the next step.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, bool hitTriggers = false);
    // Every collider the ray meets within maxDistance, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, bool hitTriggers = false);
    // The colliders whose solids overlap a box of `halfExtents` about `center`,
    // turned by `rotation`, each once, in the order they joined; trigger zones
    // only when asked. Like rays, it sees colliders where their objects are now.
    std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation, bool hitTriggers = false);
    // The same for what physics moves only, the solids of dynamic bodies:
    // far cheaper where the box lies over a town's still solids.
    std::vector<Collider*> overlapBoxBodies(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::quat& rotation);

private:
    friend class Collider;
    friend class Rigidbody;
    void add(Collider& collider);
    void remove(Collider& collider);
    void reshape(Collider& collider);  // its fields changed
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    std::vector<RaycastHit> cast(const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance, bool hitTriggers, bool nearestOnly);
    void dispatch(const std::vector<ContactEvent>& events);
    void deliver(const ContactEvent& event, const Handle<Collider>& self,
                 const Handle<Collider>& other, bool flipped);

    BulletScene& scene();

    SceneTree& tree_;
    glm::vec3 gravity_{0.f, -9.81f, 0.f};
    std::unique_ptr<BulletScene> scene_;
    ContactTracker tracker_;
    double pending_ = 0;  // game time not yet simulated
};

}  // namespace engine
