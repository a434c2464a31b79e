/*
 * Ties a body's time in the physics world to its component being enabled, and turns forces into
 * changes of the velocity that the next step reads.
 */
#include "engine/physics/rigidbody.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Rigidbody::describe(ClassBuilder<Rigidbody>& c) {
    c.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("velocity", &Rigidbody::velocity)
        .field("angularVelocity", &Rigidbody::angularVelocity);
}

Rigidbody::~Rigidbody() {
    // Covers a body destroyed while still registered, so that the world keeps no pointer to it.
    if (record_) tree().service<PhysicsWorld>().remove(*this);
}

void Rigidbody::onEnable() {
    tree().service<PhysicsWorld>().add(*this);
}
void Rigidbody::onDisable() {
    tree().service<PhysicsWorld>().remove(*this);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // The step takes `velocity` as it finds it, so a push is a change of velocity now.
    float dt = float(tree().time().deltaTime());
    // The floor keeps a zero or negative mass from dividing by zero or reversing the push.
    float inverseMass = 1.f / std::max(mass, PhysicsWorld::kMinMass);
    switch (mode) {
        case ForceMode::Force:
            // 600 N on 1200 kg over 0.02 s adds 0.01 m/s.
            velocity += force * dt * inverseMass;
            break;
        case ForceMode::Acceleration:
            velocity += force * dt;
            break;
        case ForceMode::Impulse:
            velocity += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

}  // namespace engine
