#pragma once

// Rays against the solids colliders describe, in closed form.

#include <LinearMath/btTransform.h>

#include <optional>

#include "engine/physics/collider.hpp"

namespace engine {

struct ShapeHit {
    btScalar distance;  // along the ray
    btVector3 normal;   // of the surface, in the world
};

// Where a ray from `origin` along the unit `direction` enters `shape` placed
// at `pose`, if within `reach`. A ray that starts inside does not see it.
std::optional<ShapeHit> rayHitShape(const ColliderShape& shape, const btTransform& pose,
                                    const btVector3& origin, const btVector3& direction,
                                    btScalar reach);

}  // namespace engine
