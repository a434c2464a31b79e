#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // from the other collider toward this one
    float separation = 0;   // negative while they overlap
};

// What onCollisionEnter receives. The pointers are valid during the hook;
// keep a Handle to hold on to any of them.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // the body it moves with, null when static
    glm::vec3 relativeVelocity{
        0.f};  // the other's velocity minus this one's, just before they touched
    std::vector<ContactPoint> contacts;
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // of the surface hit, in world space
    float distance = 0;     // from the ray's origin
};

}  // namespace engine
