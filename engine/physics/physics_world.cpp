#include "engine/physics/physics_world.hpp"

namespace engine {

void PhysicsWorld::step(double) { (void)world_; }

}  // namespace engine
