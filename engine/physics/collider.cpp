/*
 * Passes collider edits and enable state on to the tree's PhysicsWorld, and works out each
 * collider's solid for a given world scale. Setters go through edit(), which calls edited() only
 * when the value differs, and that reaches the world only while record_ is set. Fields are stored
 * as given: negative sizes or a direction out of range are dealt with in worldShape, on each call.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void Collider::describe(ClassBuilder<Collider>& c) {
    c.property("isTrigger", &Collider::isTrigger, &Collider::setTrigger)
        .property("center", &Collider::center, &Collider::setCenter);
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
    c.base<Collider>().property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
    c.base<Collider>().property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
    c.base<Collider>()
        .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void Collider::setTrigger(bool trigger) {
    edit(trigger_, trigger);
}
void Collider::setCenter(glm::vec3 center) {
    edit(center_, center);
}

void Collider::edited() {
    if (record_) tree().service<PhysicsWorld>().reshape(*this);
}

Collider::~Collider() {
    // Objects freed without their hooks (a world closing) still leave the simulation.
    if (record_) tree().service<PhysicsWorld>().remove(*this);
}

void Collider::onEnable() {
    tree().service<PhysicsWorld>().add(*this);
}
void Collider::onDisable() {
    tree().service<PhysicsWorld>().remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one further up; a
    // body that is not active and enabled is passed over and the search goes on.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

ColliderShape BoxCollider::worldShape(const glm::vec3& worldScale) const {
    return {.kind = ColliderShape::Kind::Box, .halfExtents = glm::abs(size_ * worldScale) * 0.5f};
}

ColliderShape SphereCollider::worldShape(const glm::vec3& worldScale) const {
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    glm::vec3 s = glm::abs(worldScale);
    return {.kind = ColliderShape::Kind::Sphere,
            .radius = std::abs(radius_) * std::max({s.x, s.y, s.z})};
}

ColliderShape CapsuleCollider::worldShape(const glm::vec3& worldScale) const {
    int axis = std::clamp(direction_, 0, 2);
    glm::vec3 s = glm::abs(worldScale);
    // With direction 1, radius 0.5, height 2 and scale (2, 3, 1), the radius takes the larger
    // cross scale, 0.5 * 2 = 1, the length is 2 * 3 = 6, and 4 is left between the cap centres. A
    // length under two radii leaves 0, which is a sphere.
    float r = std::abs(radius_) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float length = std::abs(height_) * s[axis];
    return {.kind = ColliderShape::Kind::Capsule,
            .radius = r,
            .height = std::max(0.f, length - 2.f * r),
            .axis = axis};
}

}  // namespace engine
