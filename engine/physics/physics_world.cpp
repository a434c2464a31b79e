/*
 * Runs the simulation in fixed sub-steps, delivers contact events to component hooks, and answers
 * ray and box queries. A BulletScene does the simulating and is made on first need; until then
 * steps and queries return early. In a step the scene is synced once, each sub-step's touches go
 * through the tracker, and hooks run only after the last sub-step and the write-back. Queries sync
 * the scene themselves before they ask it.
 */
#include "engine/physics/physics_world.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/bullet_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void registerPhysicsComponents() {
    registerComponents<BoxCollider, SphereCollider, CapsuleCollider, Rigidbody>();
}

PhysicsWorld::PhysicsWorld(SceneTree& tree) : tree_(tree) {}

// Defined here, where BulletScene is a complete type, as deleting scene_ requires.
PhysicsWorld::~PhysicsWorld() = default;

BulletScene& PhysicsWorld::scene() {
    // Made when the first collider arrives: many game instances (tests, menus) have none.
    if (!scene_) scene_ = std::make_unique<BulletScene>(gravity_, tree_.service<TransformClock>());
    return *scene_;
}

glm::vec3 PhysicsWorld::gravity() const {
    return gravity_;
}
void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    // Kept even with no scene yet, since scene() hands it to the one it makes.
    gravity_ = gravity;
    if (scene_) scene_->setGravity(gravity);
}

void PhysicsWorld::add(Collider& collider) {
    scene().add(collider);
}
void PhysicsWorld::remove(Collider& collider) {
    // The serial of the removed collider goes to the tracker, which drops its pairs silently:
    // switching a collider off sends no onTriggerExit.
    if (scene_) tracker_.forget(scene_->remove(collider));
}
void PhysicsWorld::reshape(Collider& collider) {
    if (scene_) scene_->reshape(collider);
}
void PhysicsWorld::add(Rigidbody& body) {
    if (!scene().add(body))
        tree_.log().warning("\"" + body.gameObject().name() +
                            "\" has a Rigidbody already; this one does nothing");
}
void PhysicsWorld::remove(Rigidbody& body) {
    if (scene_) scene_->remove(body);
}

void PhysicsWorld::step(double dt) {
    // Written as a negation so that a NaN dt is turned away too. Time that passes before there is
    // a scene is not saved up.
    if (!(dt > 0) || !scene_) return;
    pending_ += dt;
    // A frame of exactly kFixedStep must give one sub-step despite rounding.
    constexpr double kSlack = 1e-9;
    int steps = 0;
    while (pending_ + kSlack >= kFixedStep && steps < kMaxSubSteps) {
        pending_ -= kFixedStep;
        ++steps;
    }
    // The slack can leave pending_ a hair below zero, hence the max. The fmod drops whole steps
    // left over when kMaxSubSteps cut the loop short, so a slow frame leaves no debt: 3.4 steps'
    // worth left becomes 0.4.
    pending_ = std::fmod(std::max(pending_, 0.0), kFixedStep);
    if (steps == 0) return;

    scene_->sync(BulletScene::Sync::ForStep);
    for (int i = 0; i < steps; ++i) {
        // The tracker reads the touches, and copies the contacts it needs, before the next
        // sub-step is run.
        const std::vector<Touch>& touches = scene_->step(float(kFixedStep));
        tracker_.update(touches, scene_->changedInStep());
    }
    scene_->writeBack();
    dispatch(tracker_.takeEvents());
}

// ---- contact events -----------------------------------------------------------

void PhysicsWorld::dispatch(const std::vector<ContactEvent>& events) {
    // The events were moved out of the tracker beforehand, so hooks that add or remove colliders
    // cannot disturb this loop.
    for (const ContactEvent& event : events) {
        deliver(event, event.a, event.b, false);
        deliver(event, event.b, event.a, true);
    }
}

void PhysicsWorld::deliver(const ContactEvent& event, const Handle<Collider>& self,
                           const Handle<Collider>& other, bool flipped) {
    // Hooks run before may have switched either collider off.
    auto takesPart = [](const Handle<Collider>& c) { return c && c->record_; };
    if (!takesPart(self) || !takesPart(other)) return;

    Collision collision;
    if (event.kind == ContactEvent::Kind::CollisionEnter) {
        collision.collider = other.get();
        collision.gameObject = &other->gameObject();
        collision.rigidbody = other->attachedRigidbody();
        // Events are stored from a's side. If a rests and b falls at (0, -3, 0), a is told (0, -3,
        // 0) and b, the flipped side, (0, 3, 0); the normals turn round likewise.
        collision.relativeVelocity = flipped ? -event.relativeVelocity : event.relativeVelocity;
        collision.contacts = event.contacts;
        if (flipped)
            for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
    }

    // The receivers are gathered before any hook runs, and as handles, because a hook may add or
    // destroy components; one that is gone by its turn is skipped.
    std::vector<Handle<Component>> receivers;
    auto addReceivers = [&](GameObject& object) {
        for (Component* c : object.getComponents<Component>()) receivers.emplace_back(c);
    };
    addReceivers(self->gameObject());
    // A body on an object further up hears of it as well; the comparison keeps components from
    // being called twice when the body sits on the collider's own object.
    if (Rigidbody* body = self->attachedRigidbody();
        body && &body->gameObject() != &self->gameObject())
        addReceivers(body->gameObject());

    // Once begun, one side hears the event whole even if the other side
    // leaves meanwhile (it is only destroyed at the end of the frame).
    for (const Handle<Component>& receiver : receivers) {
        // Stricter on self than on other: self must still take part, while other need only exist
        // for the reference passed to the hook.
        if (!takesPart(self) || !other) return;
        Component* c = receiver.get();
        if (!c) continue;
        switch (event.kind) {
            case ContactEvent::Kind::TriggerEnter:
                c->onTriggerEnter(*other);
                break;
            case ContactEvent::Kind::TriggerExit:
                c->onTriggerExit(*other);
                break;
            case ContactEvent::Kind::CollisionEnter:
                c->onCollisionEnter(collision);
                break;
        }
    }
}

// ---- rays ---------------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::cast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, bool hitTriggers, bool nearestOnly) {
    float length = std::min(maxDistance, kMaxRayDistance);
    // Zero, negative and NaN lengths all fail the comparison. A direction shorter than about 1e-6
    // is refused because normalizing it would divide by almost nothing.
    if (!scene_ || !(length > 0) || glm::dot(direction, direction) < 1e-12f) return {};
    scene_->sync(BulletScene::Sync::ForDirectQuery);
    // The direction's own length does not count: (0, 0, 5) with maxDistance 10 ends 10 away, not
    // 50.
    glm::vec3 end = origin + glm::normalize(direction) * length;
    return scene_->rayTest(origin, end, hitTriggers, nearestOnly);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool hitTriggers) {
    auto hits = cast(origin, direction, maxDistance, hitTriggers, true);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 bool hitTriggers) {
    return cast(origin, direction, maxDistance, hitTriggers, false);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& rotation, bool hitTriggers) {
    // One half extent of zero or less is enough to give an empty result, so a flat box finds
    // nothing.
    if (!scene_ || glm::any(glm::lessThanEqual(halfExtents, glm::vec3(0.f)))) return {};
    scene_->sync(BulletScene::Sync::ForQuery);
    using Meets = BulletScene::Meets;
    return scene_->boxTest(center, halfExtents, rotation,
                           hitTriggers ? Meets::Everything : Meets::Solids);
}

std::vector<Collider*> PhysicsWorld::overlapBoxBodies(const glm::vec3& center,
                                                      const glm::vec3& halfExtents,
                                                      const glm::quat& rotation) {
    if (!scene_ || glm::any(glm::lessThanEqual(halfExtents, glm::vec3(0.f)))) return {};
    scene_->sync(BulletScene::Sync::ForDirectQuery);
    return scene_->boxTest(center, halfExtents, rotation, BulletScene::Meets::Bodies);
}

}  // namespace engine
