#include "engine/physics/rigidbody.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

Rigidbody::~Rigidbody() {
    if (record_) world().physics().remove(*this);
}

void Rigidbody::onEnable() {
    world().physics().add(*this);
}
void Rigidbody::onDisable() {
    world().physics().remove(*this);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // The step takes `velocity` as it finds it, so a push is a change of velocity now.
    float dt = float(world().time().deltaTime());
    float inverseMass = 1.f / std::max(mass, PhysicsWorld::kMinMass);
    switch (mode) {
        case ForceMode::Force:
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
