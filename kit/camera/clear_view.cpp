/*
 * Casts a ray from the pivot towards the wanted camera position and stops short of the first hit
 * outside the followed object. The first such hit decides the result, so the loop relies on hits
 * coming nearest first.
 */
#include "kit/camera/clear_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/world/world_access.hpp"

namespace kit {

namespace {

// How far the camera keeps from a wall it is pulled in by, and how close to
// the pivot it may come.
constexpr float kWallGap = 0.3f;
constexpr float kNearest = 0.5f;

bool partOf(const engine::GameObject& object, const engine::GameObject* followed) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == followed) return true;
    return false;
}

}  // namespace

glm::vec3 clearView(engine::World& world, glm::vec3 pivot, glm::vec3 wanted,
                    const engine::GameObject* followed) {
    glm::vec3 toCamera = wanted - pivot;
    float distance = glm::length(toCamera);
    // A length this close to zero gives no usable direction to divide out.
    if (distance < 1e-4f) return wanted;
    glm::vec3 direction = toCamera / distance;
    for (const engine::RaycastHit& hit :
         physicsOf(world).raycastAll(pivot, direction, distance + kWallGap)) {
        engine::Rigidbody* body = hit.collider->attachedRigidbody();
        const engine::GameObject& owner = body ? body->gameObject() : hit.collider->gameObject();
        if (followed && (partOf(owner, followed) || partOf(hit.collider->gameObject(), followed)))
            continue;
        // With distance 6, a hit at 4 keeps 3.7, and a hit at 0.6 is raised from 0.3 to 0.5. With
        // distance 0.4 the floor is 0.4, so the camera stays at the wanted point.
        float kept = std::max(hit.distance - kWallGap, std::min(kNearest, distance));
        return kept < distance ? pivot + direction * kept : wanted;
    }
    return wanted;
}

}  // namespace kit
