#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Rigidbody;
struct ColliderRecord;

// A collider's solid in world units, scale applied, centred on its own origin.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.f};  // box
    float radius = 0;            // sphere, capsule
    float height = 0;            // capsule: between the centres of its end caps
    int axis = 1;                // capsule: 0, 1, 2 = X, Y, Z

    bool operator==(const ColliderShape&) const = default;
};

// A solid or a trigger zone the physics world knows while the collider is
// enabled on an active object. Sizes follow the object's world scale; `center`
// is in the object's own space. It moves with the nearest Rigidbody on its
// object or above it, else it stays where its object is (moved by code).
// Subclasses that override onEnable/onDisable must call these.
class Collider : public Component {
public:
    static void describe(ClassBuilder<Collider>& c);
    ~Collider() override;

    bool isTrigger = false;  // reports overlaps and blocks nothing
    glm::vec3 center{0.f};

    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape worldShape(const glm::vec3& worldScale) const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletScene;
    friend class PhysicsWorld;
    ColliderRecord* record_ = nullptr;  // set while it takes part
};

class BoxCollider : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider>& c);
    glm::vec3 size{1.f};
    ColliderShape worldShape(const glm::vec3& worldScale) const override;
};

class SphereCollider : public Collider {
public:
    static void describe(ClassBuilder<SphereCollider>& c);
    float radius = 0.5f;
    ColliderShape worldShape(const glm::vec3& worldScale) const override;
};

// A cylinder with round ends along one axis; `height` counts the ends.
class CapsuleCollider : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider>& c);
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  // 0, 1, 2 = X, Y, Z
    ColliderShape worldShape(const glm::vec3& worldScale) const override;
};

}  // namespace engine
