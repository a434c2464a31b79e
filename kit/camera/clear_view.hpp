#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kit {

// Where a camera that wants to stand at `wanted`, looking at `pivot`, can stand
// with no solid between the two: just short of the first one in the way. The
// colliders of `followed` (the player or the vehicle the camera follows, with
// everything under it) do not block the view.
glm::vec3 clearView(engine::World& world, glm::vec3 pivot, glm::vec3 wanted,
                    const engine::GameObject* followed);

}  // namespace kit
