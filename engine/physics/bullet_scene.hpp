#pragma once

// The Bullet side of the physics world: one Bullet object per static collider
// or trigger zone, one rigid body with a compound shape per Rigidbody. Only
// physics sources include this header.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/contact_tracker.hpp"

namespace engine {

class GameObject;
class Rigidbody;
struct BodyRecord;

struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    bool operator==(const Pose&) const = default;
};

// A collider taking part in the simulation.
struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    ColliderShape shape;
    std::shared_ptr<btCollisionShape> btShape;  // shared with the compound of its body
    bool trigger = false;
    BodyRecord* body = nullptr;  // the body it moves with
    Pose pose;                   // in the world, or relative to its body
    bool placed = false;         // in Bullet: its own object, or a child of its body's compound
    bool moved = true;           // since the last sub-step
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
};

struct BodySettings {
    float mass = 0, linearDamping = 0, angularDamping = 0;
    bool kinematic = false, freezeRotation = false;
    glm::vec3 gravity{0.f};
    bool operator==(const BodySettings&) const = default;
};

// A Rigidbody taking part in the simulation.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::shared_ptr<btCollisionShape>>
        compoundShapes;                      // alive while the compound uses them
    std::vector<ColliderRecord*> children;   // solid colliders
    std::vector<ColliderRecord*> childAt;    // by compound child index; null once a child leaves
    std::vector<ColliderRecord*> followers;  // trigger zones riding on the body
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool dirty = true;  // the compound no longer matches `children`
    BodySettings settings;
    Pose pose;  // of the object, as last read or written
    glm::vec3 velocityBeforeStep{0.f};
};

class BulletScene {
public:
    explicit BulletScene(const glm::vec3& gravity);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void add(Collider& collider);
    std::uint64_t remove(Collider& collider);  // returns its serial
    bool add(Rigidbody& body);                 // false when its object has a body already
    void remove(Rigidbody& body);

    void setGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    const glm::vec3& gravity() const { return gravity_; }

    // Takes in what code changed since: poses, sizes, body settings and velocities.
    void sync();
    // One fixed sub-step.
    void step(float dt);
    // What touches after the last sub-step, sorted by serials.
    std::vector<Touch> touches() const;
    // Dynamic bodies' poses and velocities back to their objects and components.
    void writeBack();

    // Hits along the segment, nearest first; only the nearest when asked.
    std::vector<RaycastHit> rayTest(const glm::vec3& from, const glm::vec3& to, bool hitTriggers,
                                    bool nearestOnly) const;

    ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) const;

private:
    struct OwnerFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    static const void* ownerOf(const btCollisionObject* object);

    BodyRecord* bodyAbove(const GameObject& object) const;
    void syncBody(BodyRecord& body);
    void syncCollider(ColliderRecord& record);
    void applySettings(BodyRecord& body, const BodySettings& settings);
    void updateMass(BodyRecord& body);
    void rebuild(BodyRecord& body);
    void moveFollowers(BodyRecord& body);
    void place(ColliderRecord& record);
    void unplace(ColliderRecord& record);
    btTransform worldTransformOf(const ColliderRecord& record) const;

    glm::vec3 gravity_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    OwnerFilter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;               // in serial order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;                      // in order of joining
    std::vector<std::pair<const GameObject*, BodyRecord*>> bodyByObject_;  // sorted by object
};

}  // namespace engine
