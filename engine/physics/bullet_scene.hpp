#pragma once

// The Bullet side of the physics world: one Bullet object per static collider
// or trigger zone, one rigid body with a compound shape per Rigidbody (or its
// one part's own shape). What stays put costs nothing per step: a collider is
// looked at again only when it joins, its fields change or it moves other than
// with its body (its object, or one above it short of the body's, moves; or
// anything above it is scaled or given a new parent). Only physics sources
// include this header.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/capsule_box_algorithm.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/trigger_box_algorithm.hpp"

namespace engine {

class GameObject;
class Rigidbody;
struct BodyRecord;
class Transform;
class TransformClock;

struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    bool operator==(const Pose&) const = default;
};

// A collider taking part in the simulation.
struct ColliderRecord {
    Collider* collider = nullptr;
    ColliderShape shape;
    bool trigger = false;
    bool placed = false;  // in Bullet: its own object, or a child of its body's compound
    bool moved = false;   // static, and placed or moved by code since the last sub-step
    bool due = false;     // to be looked at again at the next sync

    std::uint64_t serial = 0;
    std::shared_ptr<btCollisionShape> btShape;  // shared with the compound of its body
    BodyRecord* body = nullptr;                 // the body it moves with
    Pose pose;                                  // in the world, or relative to its body
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
    btDbvtNode* rayLeaf = nullptr;              // static ones: in a tree for rays
    bool rayStale = false;                      // to be bounded there anew before a ray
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
    bool dirty = true;         // the compound no longer matches `children`
    bool boundsStale = false;  // moved since Bullet last bounded it or its followers
    BodySettings settings;
    glm::vec2 drags{NAN};  // the Rigidbody's drags that `settings` were made from
    Pose pose;             // of the object, as last read or written
    glm::vec3 velocityBeforeStep{0.f};
};

class BulletScene {
public:
    BulletScene(const glm::vec3& gravity, TransformClock& clock);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void add(Collider& collider);
    std::uint64_t remove(Collider& collider);  // returns its serial
    void reshape(Collider& collider);          // its fields changed
    bool add(Rigidbody& body);                 // false when its object has a body already
    void remove(Rigidbody& body);

    void setGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    const glm::vec3& gravity() const { return gravity_; }

    // Takes in what code changed since the last sync: colliders and bodies
    // that joined, objects that moved and colliders' fields. Before a step,
    // also body settings and velocities. Rays and the bodies' look-ahead meet
    // colliders by bounds of their own, and leave Bullet's to the next box
    // test or step.
    enum class Sync { ForQuery, ForDirectQuery, ForStep };
    void sync(Sync what);
    // One fixed sub-step; what touches after it, sorted by serials. Two
    // static colliders that stayed put are left out: their pair stands.
    const std::vector<Touch>& step(float dt);
    // The sorted serials of the colliders placed anew or moved before the last sub-step.
    std::span<const std::uint64_t> changedInStep() const { return changedInStep_; }
    // Dynamic bodies' poses and velocities back to their objects and components.
    void writeBack();

    // Hits along the segment, nearest first; only the nearest when asked.
    std::vector<RaycastHit> rayTest(const glm::vec3& from, const glm::vec3& to, bool hitTriggers,
                                    bool nearestOnly);

    // The colliders overlapping the box, each once, in serial order.
    enum class Meets { Everything, Solids, Bodies };  // bodies: dynamic ones
    std::vector<Collider*> boxTest(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::quat& rotation, Meets meets);

    ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex) const;

private:
    struct RayTree {
        btDbvt tree;
        int growth = 0;  // leaves inserted since it was built
    };
    struct OwnerFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    static const void* ownerOf(const btCollisionObject* object);

    BodyRecord* bodyAbove(const GameObject& object) const;
    void markDue(ColliderRecord& record);
    bool movesCollidersBelow(const Transform& transform) const;
    static bool movedSinceSync(const GameObject& object);
    bool markMovedBelow(const GameObject& object);  // whether it found any collider
    void syncBody(BodyRecord& body, Sync what);
    void syncCollider(ColliderRecord& record);
    void markMoved(ColliderRecord& record);
    void gatherTouches();
    void refreshMovingAabbs();
    void markForRays(ColliderRecord& record);
    ColliderRecord* bySerial(std::uint64_t serial) const;
    void boundForRays(ColliderRecord& record);
    RayTree& rayTreeOf(const ColliderRecord& record);
    void markBoundsStale(BodyRecord& body);
    void applySettings(BodyRecord& body, const BodySettings& settings);
    void updateMass(BodyRecord& body);
    void rebuild(BodyRecord& body);
    void moveFollowers(BodyRecord& body);
    void place(ColliderRecord& record);
    void unplace(ColliderRecord& record);
    btTransform worldTransformOf(const ColliderRecord& record) const;
    static btDefaultCollisionConstructionInfo poolSizes();

    glm::vec3 gravity_;
    TransformClock& clock_;       // its list of changes is read and cleared at each sync
    bool bodiesChanged_ = false;  // a body joined or left: colliders may move to another
    bool aabbsStale_ = false;     // a body's boundsStale is set
    btDefaultCollisionConfiguration configuration_{poolSizes()};
    CapsuleBoxAlgorithm::CreateFunc capsuleBox_, boxCapsule_;
    TriggerBoxAlgorithm::CreateFunc boxBox_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    OwnerFilter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // Rays meet the static colliders in trees of their own, solids and zones
    // apart (most rays pass through zones), each built anew after many
    // joined, and the few bodies one by one: Bullet's broadphase mixes them
    // all and needs the moving bounds refreshed first.
    RayTree raySolids_, rayZones_;
    std::vector<std::uint64_t> rayStale_;  // serials of those with `rayStale` set, or since left
    btAlignedObjectArray<const btDbvtNode*> rayStack_;

    std::uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in serial order
    std::vector<ColliderRecord*> moved_;                      // static ones with `moved` set
    std::vector<ColliderRecord*> due_;                        // those with `due` set
    std::vector<std::uint64_t> changed_, changedInStep_;      // serials, see changedInStep()
    // The touches of a step as Bullet lists them, then in pair order; kept
    // from step to step for their memory.
    struct Found {
        Touch touch;
        std::size_t firstPoint = 0, pointCount = 0;  // in points_
    };
    std::vector<Found> found_;
    std::vector<ContactPoint> points_;
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::size_t>> order_;
    std::vector<Touch> touches_;
    std::vector<ContactPoint> contacts_;               // what the spans of touches_ show
    std::vector<std::size_t> contactStarts_;           // of each touch in contacts_, and the end
    std::vector<std::unique_ptr<BodyRecord>> bodies_;  // in order of joining
    std::vector<std::pair<const GameObject*, BodyRecord*>> bodyByObject_;  // sorted by object
    std::vector<std::pair<const GameObject*, ColliderRecord*>> colliderByObject_;  // the same
    // Sorted; objects moved with no collider at or below them, which moves of
    // them need not walk again while no collider joins and no object is made
    // or given a new parent.
    std::vector<const GameObject*> bare_;
};

}  // namespace engine
