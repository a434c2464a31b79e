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
// enabled on an active object. Sizes follow the object's world scale; the
// centre is in the object's own space. It moves with the nearest Rigidbody on
// its object or above it, else it stays where its object is (moved by code).
// Its fields change through setters, which tell the physics world: only the
// colliders edited are looked at again.
// Subclasses that override onEnable/onDisable must call these.
class Collider : public Component {
public:
    static void describe(ClassBuilder<Collider>& c);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }  // reports overlaps and blocks nothing
    void setTrigger(bool trigger);
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape worldShape(const glm::vec3& worldScale) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Sets a field of the shape, telling the physics world when it changes.
    template <class V>
    void edit(V& field, const V& value) {
        if (field == value) return;
        field = value;
        edited();
    }

private:
    friend class BulletScene;
    friend class PhysicsWorld;
    void edited();

    bool trigger_ = false;
    glm::vec3 center_{0.f};
    ColliderRecord* record_ = nullptr;  // set while it takes part
};

class BoxCollider : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider>& c);
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size) { edit(size_, size); }
    ColliderShape worldShape(const glm::vec3& worldScale) const override;

private:
    glm::vec3 size_{1.f};
};

class SphereCollider : public Collider {
public:
    static void describe(ClassBuilder<SphereCollider>& c);
    float radius() const { return radius_; }
    void setRadius(float radius) { edit(radius_, radius); }
    ColliderShape worldShape(const glm::vec3& worldScale) const override;

private:
    float radius_ = 0.5f;
};

// A cylinder with round ends along one axis; the height counts the ends.
class CapsuleCollider : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider>& c);
    float radius() const { return radius_; }
    void setRadius(float radius) { edit(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { edit(height_, height); }
    int direction() const { return direction_; }  // 0, 1, 2 = X, Y, Z
    void setDirection(int direction) { edit(direction_, direction); }
    ColliderShape worldShape(const glm::vec3& worldScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
