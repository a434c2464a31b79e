#include "engine/physics/bullet_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>
#include <span>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_shapes.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {

// Which pairs Bullet looks at: no static or kinematic pair unless one is a
// trigger zone, and rays see triggers only when asked.
enum Group : int {
    kStatic = 1 << 0,
    kKinematic = 1 << 1,
    kDynamic = 1 << 2,
    kTrigger = 1 << 3,
    kQuery = 1 << 4,
};
constexpr int kAllGroups = kStatic | kKinematic | kDynamic | kTrigger | kQuery;

int maskOf(int group) {
    switch (group) {
        case kStatic:
        case kKinematic:
            return kDynamic | kTrigger | kQuery;
        default:
            return kAllGroups;
    }
}

// What a Bullet object's user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}
glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// An object's place in the world, composed up its parents. Cheaper than
// going through matrices, and what sync does for every collider.
struct Frame {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

Frame frameOf(const GameObject& object) {
    const Transform& t = object.transform();
    Frame f{t.localPosition(), t.localRotation(), t.localScale()};
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        const Transform& pt = p->transform();
        f.position = pt.localPosition() + pt.localRotation() * (pt.localScale() * f.position);
        f.rotation = pt.localRotation() * f.rotation;
        f.scale = pt.localScale() * f.scale;
    }
    return f;
}

Pose poseOf(const GameObject& object) {
    Frame f = frameOf(object);
    return {f.position, f.rotation};
}

Pose relativeTo(const Pose& frame, const Pose& world) {
    glm::quat inverse = glm::inverse(frame.rotation);
    return {inverse * (world.position - frame.position), inverse * world.rotation};
}

// Poses derived through a parent differ in the last bits from frame to frame.
bool near(const Pose& a, const Pose& b) {
    glm::vec3 d = a.position - b.position;
    return glm::dot(d, d) < 1e-10f && std::abs(glm::dot(a.rotation, b.rotation)) > 1.f - 1e-6f;
}

std::shared_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
    constexpr float kMinSize = 1e-4f;
    float r = std::max(s.radius, kMinSize);
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::shared_ptr<btCollisionShape>(
                new btBoxShape(toBt(glm::max(s.halfExtents, kMinSize))));
        case ColliderShape::Kind::Sphere:
            return std::shared_ptr<btCollisionShape>(new btSphereShape(r));
        case ColliderShape::Kind::Capsule:
            if (s.axis == 0)
                return std::shared_ptr<btCollisionShape>(new btCapsuleShapeX(r, s.height));
            if (s.axis == 2)
                return std::shared_ptr<btCollisionShape>(new btCapsuleShapeZ(r, s.height));
            return std::shared_ptr<btCollisionShape>(new btCapsuleShape(r, s.height));
    }
    return nullptr;
}

// Drag as a share of speed lost per second of about drag * dt, as Bullet damps.
float dampingOf(float drag) {
    return std::clamp(1.f - std::exp(-std::max(drag, 0.f)), 0.f, 1.f);
}

// A body's settings now; its dampings as they were while its drags stay put,
// which spares two expf a body at every step.
BodySettings settingsOf(const Rigidbody& rb, const glm::vec3& gravity, const BodyRecord& was) {
    auto damping = [](float drag, float before, float dampingBefore) {
        return drag == before ? dampingBefore : dampingOf(drag);
    };
    return {.mass = rb.isKinematic ? 0.f : std::max(rb.mass, PhysicsWorld::kMinMass),
            .linearDamping = damping(rb.drag, was.drags.x, was.settings.linearDamping),
            .angularDamping = damping(rb.angularDrag, was.drags.y, was.settings.angularDamping),
            .kinematic = rb.isKinematic,
            .freezeRotation = rb.freezeRotation,
            .gravity = rb.useGravity && !rb.isKinematic ? gravity : glm::vec3(0.f)};
}

template <class Record>
bool byObject(const std::pair<const GameObject*, Record*>& entry, const GameObject* object) {
    return std::less<const GameObject*>()(entry.first, object);
}

template <class Record>
auto recordsOf(const std::vector<std::pair<const GameObject*, Record*>>& index,
               const GameObject* object) {
    auto first = std::lower_bound(index.begin(), index.end(), object, byObject<Record>);
    auto last = first;
    while (last != index.end() && last->first == object) ++last;
    return std::span(first, last);
}

// Two static colliders that stayed put since the last sub-step still touch as
// they did, so Bullet's findings about them stand; trigger zones lying on
// the ground cost nothing while nothing moves.
void skipStillStaticPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                          const btDispatcherInfo& info) {
    auto still = [](const btBroadphaseProxy* proxy) {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != kColliderObject) return false;
        auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
        return !record->body && !record->moved;
    };
    if (pair.m_algorithm && still(pair.m_pProxy0) && still(pair.m_pProxy1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// No body here sweeps ahead of its motion (Bullet's continuous detection), so
// there are no predictive contacts to make, for which Bullet would otherwise
// integrate every body's motion once more at each step.
class DiscreteWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Values compared bit for bit: a change is what counts, and a NaN is no change.
static_assert(sizeof(ColliderShape) == 7 * sizeof(float), "no padding to compare");
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
    std::erase(list, value);
}

}  // namespace

// ---- setup ------------------------------------------------------------------

// Bullet fills a pool of 4096 contact manifolds and as many pair algorithms up front, 4.4
// MB written before the first step. A mission keeps a few dozen pairs touching; past the
// pools Bullet allocates one at a time, so smaller pools only spare the memory.
btDefaultCollisionConstructionInfo BulletScene::poolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

BulletScene::BulletScene(const glm::vec3& gravity, TransformClock& clock)
    : gravity_(gravity), clock_(clock) {
    world_ = std::make_unique<DiscreteWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    boxCapsule_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            &capsuleBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                            &boxCapsule_);
    boxBox_.solids =
        configuration_.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxBox_);
    dispatcher_.setNearCallback(&skipStillStaticPairs);
    // Static colliders sleep in Bullet's sense, so their bounds are only
    // recomputed when code moves them. Bounds swept ahead of a body's motion
    // would only find pairs a step early: contacts come from where things are.
    world_->setForceUpdateAllAabbs(false);
    world_->getDispatchInfo().m_useContinuous = false;
    // Walkers and cars leave their bounds at nearly every step: bounds that
    // reach half a size ahead along the motion are rebuilt far less often.
    broadphase_.setVelocityPrediction(0.5f);
    // The solver stops once no contact's speed changes by a millimetre per
    // second in a round, rather than always going the whole ten rounds.
    world_->getSolverInfo().m_leastSquaresResidualThreshold = 1e-6f;  // (m/s)²
}

BulletScene::~BulletScene() {
    for (auto& record : colliders_) {
        unplace(*record);
        record->collider->record_ = nullptr;
    }
    for (auto& body : bodies_) {
        if (body->inWorld) world_->removeRigidBody(body->body.get());
        body->rigidbody->record_ = nullptr;
    }
}

bool BulletScene::OwnerFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // Parts of one body, or colliders on one static object, never meet.
    return ownerOf(static_cast<const btCollisionObject*>(a->m_clientObject)) !=
           ownerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
}

const void* BulletScene::ownerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject) return object->getUserPointer();
    auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
    if (record->body) return record->body;
    return &record->collider->gameObject();
}

// ---- membership ---------------------------------------------------------------

void BulletScene::add(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->serial = nextSerial_++;
    collider.record_ = record.get();
    markDue(*record);
    bare_.clear();
    const GameObject* object = &collider.gameObject();
    colliderByObject_.insert(std::lower_bound(colliderByObject_.begin(), colliderByObject_.end(),
                                              object, byObject<ColliderRecord>),
                             {object, record.get()});
    colliders_.push_back(std::move(record));
}

void BulletScene::reshape(Collider& collider) {
    if (collider.record_) markDue(*collider.record_);
}

void BulletScene::markDue(ColliderRecord& r) {
    if (std::exchange(r.due, true)) return;
    due_.push_back(&r);
}

std::uint64_t BulletScene::remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return 0;
    std::uint64_t serial = record->serial;
    unplace(*record);
    if (record->due) eraseValue(due_, record);
    auto onObject = recordsOf(colliderByObject_, &collider.gameObject());
    auto entry =
        std::ranges::find(onObject, record, &std::pair<const GameObject*, ColliderRecord*>::second);
    colliderByObject_.erase(colliderByObject_.begin() + (&*entry - colliderByObject_.data()));
    collider.record_ = nullptr;
    std::erase_if(colliders_, [record](const auto& r) { return r.get() == record; });
    return serial;
}

bool BulletScene::add(Rigidbody& rigidbody) {
    if (rigidbody.record_) return true;
    const GameObject* object = &rigidbody.gameObject();
    auto slot =
        std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, byObject<BodyRecord>);
    if (slot != bodyByObject_.end() && slot->first == object) return false;
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.rigidbody = &rigidbody;
    b.object = &rigidbody.gameObject();
    b.compound = std::make_unique<btCompoundShape>();
    b.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, b.compound.get()));
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.pose = poseOf(*b.object);
    b.body->setWorldTransform(toBt(b.pose));
    b.body->setInterpolationWorldTransform(toBt(b.pose));
    bodyByObject_.insert(slot, {object, &b});
    rigidbody.record_ = &b;
    bodies_.push_back(std::move(record));
    bodiesChanged_ = true;
    return true;
}

void BulletScene::remove(Rigidbody& rigidbody) {
    BodyRecord* b = rigidbody.record_;
    if (!b) return;
    // Its colliders stay, and find their new place at the next sync.
    for (ColliderRecord* c : std::vector(b->children)) unplace(*c);
    for (ColliderRecord* c : std::vector(b->followers)) unplace(*c);
    for (auto& c : colliders_)
        if (c->body == b) c->body = nullptr;
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    std::erase_if(bodyByObject_, [b](const auto& entry) { return entry.second == b; });
    rigidbody.record_ = nullptr;
    std::erase_if(bodies_, [b](const auto& r) { return r.get() == b; });
    bodiesChanged_ = true;
}

BodyRecord* BulletScene::bodyAbove(const GameObject& object) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto found = recordsOf(bodyByObject_, o); !found.empty()) return found.front().second;
    return nullptr;
}

// ---- sync: game state into Bullet -----------------------------------------

void BulletScene::sync(Sync what) {
    for (auto& body : bodies_) syncBody(*body, what);
    // Most colliders are static and stay put: a collider is looked at again
    // when it joined, was edited or moved, or when a body joined or left (it
    // may move with another one).
    if (std::exchange(bodiesChanged_, false))
        for (auto& record : colliders_) markDue(*record);
    std::span<Transform* const> changed =
        colliders_.empty() ? std::span<Transform* const>() : clock_.changed();
    // A new object or a new parent may bring colliders below an object known bare.
    if (std::ranges::any_of(changed, [](Transform* t) { return t && t->listedAsReshaped(); }))
        bare_.clear();
    for (Transform* t : changed) {
        if (!t || !movesCollidersBelow(*t)) continue;
        // A listed parent walked finds this one below it.
        const GameObject* parent = t->gameObject().parent();
        if (parent && parent->transform().listedAsChanged() &&
            movesCollidersBelow(parent->transform()))
            continue;
        const GameObject* object = &t->gameObject();
        auto known = std::lower_bound(bare_.begin(), bare_.end(), object);
        if (known != bare_.end() && *known == object) continue;
        if (!markMovedBelow(*object)) bare_.insert(known, object);
    }
    clock_.clearChanged();
    // In the order they joined, as Bullet is given them whatever made them due.
    std::sort(due_.begin(), due_.end(), [](const ColliderRecord* x, const ColliderRecord* y) {
        return x->serial < y->serial;
    });
    for (ColliderRecord* r : due_) {
        r->due = false;
        syncCollider(*r);
    }
    due_.clear();
    for (auto& body : bodies_)
        if (body->dirty) rebuild(*body);
    if (what == Sync::ForQuery) refreshMovingAabbs();
}

// A body that moves or turns carries the colliders below it along, their
// places on their bodies as they were; any other change may move them.
bool BulletScene::movesCollidersBelow(const Transform& t) const {
    return t.listedAsReshaped() || recordsOf(bodyByObject_, &t.gameObject()).empty();
}

bool BulletScene::markMovedBelow(const GameObject& object) {
    auto here = recordsOf(colliderByObject_, &object);
    bool found = !here.empty();
    for (auto& [o, record] : here) markDue(*record);
    for (const auto& child : object.children()) found = markMovedBelow(*child) || found;
    return found;
}

// Its object or one above it is listed; a body below another one moves with it.
bool BulletScene::movedSinceSync(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->transform().listedAsChanged()) return true;
    return false;
}

void BulletScene::syncBody(BodyRecord& b, Sync what) {
    Rigidbody& rb = *b.rigidbody;
    bool joining = !b.inWorld;
    if (joining || what == Sync::ForStep) {
        BodySettings settings = settingsOf(rb, gravity_, b);
        if (joining || settings != b.settings) {
            applySettings(b, settings);
            b.drags = {rb.drag, rb.angularDrag};
        }
    }

    if (joining || movedSinceSync(*b.object)) {
        Pose now = poseOf(*b.object);
        if (joining || now != b.pose) {
            // Moved by code. A kinematic body gets the velocity of that move from
            // Bullet; a dynamic one is teleported and keeps its velocity.
            b.pose = now;
            b.body->setWorldTransform(toBt(now));
            if (joining || !b.settings.kinematic) b.body->setInterpolationWorldTransform(toBt(now));
            moveFollowers(b);
            markBoundsStale(b);
        }
    }
    if (what == Sync::ForStep && !b.settings.kinematic) {
        b.body->setLinearVelocity(toBt(rb.velocity));
        b.body->setAngularVelocity(
            toBt(b.settings.freezeRotation ? glm::vec3(0.f) : rb.angularVelocity));
    }
}

void BulletScene::applySettings(BodyRecord& b, const BodySettings& s) {
    btRigidBody& body = *b.body;
    bool regroup = !b.inWorld || s.kinematic != b.settings.kinematic;
    if (regroup && b.inWorld) world_->removeRigidBody(&body);
    b.settings = s;

    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(s.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    updateMass(b);
    body.setGravity(toBt(s.gravity));  // each body carries its own: useGravity
    body.setDamping(s.linearDamping, s.angularDamping);
    body.setAngularFactor(s.freezeRotation ? 0.f : 1.f);
    // A body that cannot turn has no spin to keep: skip Bullet's work for it.
    int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(s.freezeRotation ? body.getFlags() & ~gyroscopic : body.getFlags() | gyroscopic);

    if (regroup) {
        int group = s.kinematic ? kKinematic : kDynamic;
        world_->addRigidBody(&body, group, maskOf(group));
        // Nothing sleeps: a body resting on something removed must fall.
        body.forceActivationState(DISABLE_DEACTIVATION);
        b.inWorld = true;
    }
}

void BulletScene::updateMass(BodyRecord& b) {
    btVector3 inertia(0, 0, 0);
    if (!b.settings.kinematic && b.compound->getNumChildShapes() > 0)
        b.compound->calculateLocalInertia(b.settings.mass, inertia);
    b.body->setMassProps(b.settings.mass, inertia);
    b.body->updateInertiaTensor();
}

void BulletScene::syncCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    Frame frame = frameOf(c.gameObject());
    BodyRecord* body = bodyAbove(c.gameObject());
    ColliderShape shape = c.worldShape(frame.scale);
    bool reshaped = !r.btShape || !sameBits(shape, r.shape);
    if (r.placed && (reshaped || body != r.body || c.isTrigger() != r.trigger)) unplace(r);
    if (reshaped) {
        r.shape = shape;
        r.btShape = makeShape(shape);
    }
    r.body = body;
    r.trigger = c.isTrigger();

    glm::vec3 center = frame.scale * c.center();
    Pose world{frame.position + frame.rotation * center, frame.rotation};
    Pose pose = world;
    if (body && body->object == &c.gameObject())
        pose = {center, glm::quat(1.f, 0.f, 0.f, 0.f)};  // exactly, on its own body
    else if (body)
        pose = relativeTo(body->pose, world);
    if (!r.placed) {
        r.pose = pose;
        place(r);
    } else if (!near(pose, r.pose)) {
        r.pose = pose;
        if (r.body && !r.trigger) {
            r.body->dirty = true;
        } else {
            r.object->setWorldTransform(worldTransformOf(r));
            if (r.body) {
                markBoundsStale(*r.body);
            } else {
                world_->updateSingleAabb(r.object.get());
                markForRays(r);
                markMoved(r);
            }
        }
    }
}

// A static collider that moved must meet the other static ones, trigger zones
// included, which Bullet only does while one of the two is awake.
void BulletScene::markMoved(ColliderRecord& r) {
    if (r.moved) return;
    r.moved = true;
    moved_.push_back(&r);
    changed_.push_back(r.serial);
    r.object->setActivationState(ACTIVE_TAG);
}

// After a step Bullet's bounds of moving things are a step behind, which
// only box tests notice: the step itself bounds them anew.
void BulletScene::refreshMovingAabbs() {
    if (!std::exchange(aabbsStale_, false)) return;
    for (auto& b : bodies_) {
        if (!std::exchange(b->boundsStale, false) || !b->inWorld) continue;
        world_->updateSingleAabb(b->body.get());
        for (ColliderRecord* f : b->followers) world_->updateSingleAabb(f->object.get());
    }
}

// Rays alone read the trees: a collider placed or moved is bounded there at
// the next ray, once however often it moved meanwhile.
void BulletScene::markForRays(ColliderRecord& r) {
    if (std::exchange(r.rayStale, true)) return;
    // A collider placed again is listed again; while no ray comes, the list
    // keeps to those still to be bounded.
    if (rayStale_.size() > 2 * colliders_.size()) {
        std::sort(rayStale_.begin(), rayStale_.end());
        rayStale_.erase(std::unique(rayStale_.begin(), rayStale_.end()), rayStale_.end());
        std::erase_if(rayStale_, [this](std::uint64_t serial) {
            const ColliderRecord* listed = bySerial(serial);
            return !listed || !listed->rayStale;
        });
    }
    rayStale_.push_back(r.serial);
}

ColliderRecord* BulletScene::bySerial(std::uint64_t serial) const {
    auto r = std::ranges::lower_bound(colliders_, serial, {},
                                      [](const auto& record) { return record->serial; });
    return r != colliders_.end() && (*r)->serial == serial ? r->get() : nullptr;
}

void BulletScene::boundForRays(ColliderRecord& r) {
    // A little wider than the shape, so that a ray grazing it is never left out.
    constexpr btScalar kPad = btScalar(1e-2);
    btVector3 lo, hi;
    r.btShape->getAabb(r.object->getWorldTransform(), lo, hi);
    btDbvtVolume bounds =
        btDbvtVolume::FromMM(lo - btVector3(kPad, kPad, kPad), hi + btVector3(kPad, kPad, kPad));
    RayTree& t = rayTreeOf(r);
    if (r.rayLeaf) {
        t.tree.update(r.rayLeaf, bounds);  // put back in from the root, as good as it was
    } else {
        r.rayLeaf = t.tree.insert(bounds, &r);
        ++t.growth;
    }
}

BulletScene::RayTree& BulletScene::rayTreeOf(const ColliderRecord& r) {
    return r.trigger ? rayZones_ : raySolids_;
}

void BulletScene::markBoundsStale(BodyRecord& b) {
    b.boundsStale = true;
    aabbsStale_ = true;
}

void BulletScene::place(ColliderRecord& r) {
    r.placed = true;
    changed_.push_back(r.serial);
    if (r.body && !r.trigger) {
        r.body->children.push_back(&r);
        r.body->dirty = true;
        return;
    }
    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.btShape.get());
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&r);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(o.getCollisionFlags() | flags);
    o.setWorldTransform(worldTransformOf(r));
    int group = r.trigger ? kTrigger : kStatic;
    if (r.body) {
        // Rides on its body: Bullet bounds it anew at every step.
        world_->addCollisionObject(&o, group, maskOf(group));
        o.forceActivationState(DISABLE_DEACTIVATION);
        r.body->followers.push_back(&r);
        markBoundsStale(*r.body);
    } else {
        // Bullet walks the objects of its world at every step (bounds,
        // islands), which static ones do not need: they are known to the
        // broadphase only, which is what pairs and rays come from.
        btVector3 lo, hi;
        r.btShape->getAabb(o.getWorldTransform(), lo, hi);
        o.setBroadphaseHandle(broadphase_.createProxy(lo, hi, r.btShape->getShapeType(), &o, group,
                                                      maskOf(group), &dispatcher_));
        markForRays(r);
        world_->updateSingleAabb(&o);
        o.forceActivationState(ISLAND_SLEEPING);
        markMoved(r);
    }
}

void BulletScene::unplace(ColliderRecord& r) {
    if (!r.placed) return;
    r.placed = false;
    r.rayStale = false;  // its serial stays listed, and is passed over
    if (r.rayLeaf) rayTreeOf(r).tree.remove(std::exchange(r.rayLeaf, nullptr));
    if (std::exchange(r.moved, false)) eraseValue(moved_, &r);
    if (btCollisionObject* o = r.object.get()) {
        if (o->getWorldArrayIndex() >= 0) {
            world_->removeCollisionObject(o);
        } else {
            broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(),
                                                                       &dispatcher_);
            broadphase_.destroyProxy(o->getBroadphaseHandle(), &dispatcher_);
        }
        r.object.reset();
    }
    if (BodyRecord* b = r.body) {
        eraseValue(b->followers, &r);
        if (std::find(b->children.begin(), b->children.end(), &r) != b->children.end()) {
            eraseValue(b->children, &r);
            std::replace(b->childAt.begin(), b->childAt.end(), &r,
                         static_cast<ColliderRecord*>(nullptr));
            b->dirty = true;
        }
    }
}

void BulletScene::rebuild(BodyRecord& b) {
    std::sort(
        b.children.begin(), b.children.end(),
        [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; });
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::shared_ptr<btCollisionShape>> shapes;
    for (ColliderRecord* child : b.children) {
        compound->addChildShape(toBt(child->pose), child->btShape.get());
        shapes.push_back(child->btShape);
    }
    // One part where the body is needs no compound around it, which Bullet
    // would search at every step. Mass still comes from the compound.
    bool single = b.children.size() == 1 && b.children.front()->pose == Pose{};
    b.body->setCollisionShape(single ? b.children.front()->btShape.get() : compound.get());
    if (b.inWorld) {
        // Bullet keeps per-pair state about the old shape.
        world_->getPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), &dispatcher_);
        world_->updateSingleAabb(b.body.get());
    }
    b.compound = std::move(compound);
    b.compoundShapes = std::move(shapes);
    b.childAt = b.children;
    b.dirty = false;
    updateMass(b);
}

void BulletScene::moveFollowers(BodyRecord& b) {
    for (ColliderRecord* f : b.followers) f->object->setWorldTransform(worldTransformOf(*f));
}

btTransform BulletScene::worldTransformOf(const ColliderRecord& r) const {
    if (r.body) return r.body->body->getWorldTransform() * toBt(r.pose);
    return toBt(r.pose);
}

// ---- stepping ---------------------------------------------------------------

const std::vector<Touch>& BulletScene::step(float dt) {
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    std::swap(changed_, changedInStep_);
    changed_.clear();
    for (auto& b : bodies_) b->velocityBeforeStep = toGlm(b->body->getLinearVelocity());
    world_->stepSimulation(dt, 0, dt);
    for (auto& b : bodies_) moveFollowers(*b);
    gatherTouches();
    for (ColliderRecord* r : moved_) {
        r->moved = false;
        r->object->setActivationState(ISLAND_SLEEPING);
    }
    moved_.clear();
    // Kinematic bodies stay where code put them, and Bullet bounded them there.
    for (auto& b : bodies_)
        if (!b->settings.kinematic) markBoundsStale(*b);
    return touches_;
}

void BulletScene::writeBack() {
    // The moves written below are listed for what rides on the bodies: a
    // collider stays in its place on its body, a body below moves with it.
    clock_.clearChanged();
    for (auto& b : bodies_) {
        if (!b->inWorld || b->settings.kinematic) continue;
        const btTransform& t = b->body->getWorldTransform();
        Transform& transform = b->object->transform();
        transform.setPosition(toGlm(t.getOrigin()));
        transform.setRotation(glm::normalize(toGlm(t.getRotation())));
        b->pose = poseOf(*b->object);
        b->rigidbody->velocity = toGlm(b->body->getLinearVelocity());
        b->rigidbody->angularVelocity = toGlm(b->body->getAngularVelocity());
    }
}

ColliderRecord* BulletScene::colliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    if (b->childAt.size() == 1) return b->childAt.front();  // its own shape, or a compound's one
    if (childIndex < 0 || childIndex >= int(b->childAt.size())) return nullptr;
    return b->childAt[std::size_t(childIndex)];
}

void BulletScene::gatherTouches() {
    auto velocity = [](const ColliderRecord* r) {
        return r->body ? r->body->velocityBeforeStep : glm::vec3(0.f);
    };
    found_.clear();
    points_.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        // A manifold holds one pair of colliders, a part of a compound each time.
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderRecord* a = colliderOf(m->getBody0(), first.m_index0);
        ColliderRecord* b = colliderOf(m->getBody1(), first.m_index1);
        if (!a || !b || a == b) continue;
        bool flipped = a->serial > b->serial;
        if (flipped) std::swap(a, b);
        // Bullet left the manifold of two static colliders that stayed put
        // alone, and their pair stands as it was.
        if (!a->body && !a->moved && !b->body && !b->moved) continue;
        Found& f =
            found_.emplace_back(Found{.touch = {.a = a->collider,
                                                .b = b->collider,
                                                .serialA = a->serial,
                                                .serialB = b->serial,
                                                .trigger = a->trigger || b->trigger,
                                                .fixed = !a->body && !b->body,
                                                .distance = first.getDistance(),
                                                .contacts = {},
                                                .relativeVelocity = velocity(b) - velocity(a)},
                                      .firstPoint = points_.size()});
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            f.touch.distance = std::min(f.touch.distance, p.getDistance());
            if (f.touch.trigger || p.getDistance() >= ContactTracker::kReleaseDistance) continue;
            // Bullet's normal points from body 1 toward body 0.
            glm::vec3 normal = toGlm(p.m_normalWorldOnB);
            glm::vec3 point = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            points_.push_back({point, flipped ? -normal : normal, p.getDistance()});
        }
        f.pointCount = points_.size() - f.firstPoint;
    }

    // In pair order, sorting small keys rather than touches; parts of two
    // compounds may meet in several manifolds, which make one touch.
    order_.clear();
    for (std::size_t i = 0; i < found_.size(); ++i)
        order_.push_back({{found_[i].touch.serialA, found_[i].touch.serialB}, i});
    std::sort(order_.begin(), order_.end());
    touches_.clear();
    contacts_.clear();
    contactStarts_.clear();
    for (auto& [key, i] : order_) {
        const Found& f = found_[i];
        if (!touches_.empty() && touches_.back().serialA == key.first &&
            touches_.back().serialB == key.second) {
            touches_.back().distance = std::min(touches_.back().distance, f.touch.distance);
        } else {
            touches_.push_back(f.touch);
            contactStarts_.push_back(contacts_.size());
        }
        auto points = points_.begin() + std::ptrdiff_t(f.firstPoint);
        contacts_.insert(contacts_.end(), points, points + std::ptrdiff_t(f.pointCount));
    }
    contactStarts_.push_back(contacts_.size());
    for (std::size_t t = 0; t < touches_.size(); ++t)
        touches_[t].contacts = std::span(contacts_).subspan(
            contactStarts_[t], contactStarts_[t + 1] - contactStarts_[t]);
}

// ---- rays -------------------------------------------------------------------

namespace {

using RayFind = std::pair<RaycastHit, std::uint64_t>;  // with the collider's serial, for ties

bool nearer(const RayFind& x, const RayFind& y) {
    return x.first.distance != y.first.distance ? x.first.distance < y.first.distance
                                                : x.second < y.second;
}

// The solids are met in closed form, far cheaper than Bullet's general convex cast.
struct RayQuery : btDbvt::ICollide {
    RayQuery(const btVector3& start, const btVector3& end, bool triggers, bool nearest)
        : from(start), to(end), hitTriggers(triggers), nearestOnly(nearest) {
        btVector3 delta = end - start;
        length = delta.length();
        direction = delta / length;
        for (int i = 0; i < 3; ++i) {
            inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            signs[i] = inverse[i] < 0;
        }
    }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto& record = *static_cast<const ColliderRecord*>(leaf->data);
        test(record, record.object->getWorldTransform());
    }

    void meet(const BodyRecord& b) {
        const btRigidBody& body = *b.body;
        btVector3 bounds[2];
        body.getCollisionShape()->getAabb(body.getWorldTransform(), bounds[0], bounds[1]);
        btScalar enter;
        if (btRayAabb2(from, inverse, signs, bounds, enter, 0, length))
            for (const ColliderRecord* part : b.childAt)
                if (part) test(*part, body.getWorldTransform() * toBt(part->pose));
        if (hitTriggers)
            for (const ColliderRecord* zone : b.followers)
                test(*zone, zone->object->getWorldTransform());
    }

    void test(const ColliderRecord& record, const btTransform& pose) {
        auto found = rayHitShape(record.shape, pose, from, direction, length);
        if (!found) return;
        RayFind find{{record.collider, toGlm(from + direction * found->distance),
                      toGlm(found->normal), float(found->distance)},
                     record.serial};
        if (!nearestOnly || hits.empty())
            hits.push_back(find);
        else if (nearer(find, hits.front()))
            hits.front() = find;
    }

    btVector3 from, to, direction, inverse;
    unsigned int signs[3];
    btScalar length;
    bool hitTriggers, nearestOnly;
    std::vector<RayFind> hits;
};

}  // namespace

std::vector<RaycastHit> BulletScene::rayTest(const glm::vec3& from, const glm::vec3& to,
                                             bool hitTriggers, bool nearestOnly) {
    for (std::uint64_t serial : rayStale_)
        if (ColliderRecord* r = bySerial(serial); r && std::exchange(r->rayStale, false))
            boundForRays(*r);
    rayStale_.clear();
    RayQuery query(toBt(from), toBt(to), hitTriggers, nearestOnly);
    btVector3 none(0, 0, 0);
    for (RayTree* t : {&raySolids_, &rayZones_}) {
        if (t == &rayZones_ && !hitTriggers) continue;
        // A scene's load places its colliders one by one, each where it fits
        // the tree built so far: the tree is built anew at the next ray.
        if (t->growth > t->tree.m_leaves / 8) {
            // Bullet halves larger sets, and pairs the leaves of smaller ones
            // closest first, in time cubic in their number: for the town's few
            // dozen, a tree that rays cross in far fewer nodes.
            constexpr int kPairedUpTo = 32;
            t->tree.optimizeTopDown(kPairedUpTo);
            t->growth = 0;
        }
        t->tree.rayTestInternal(t->tree.m_root, query.from, query.to, query.inverse, query.signs,
                                query.length, none, none, rayStack_, query);
    }
    for (auto& b : bodies_)
        if (b->inWorld) query.meet(*b);
    std::sort(query.hits.begin(), query.hits.end(), nearer);
    std::vector<RaycastHit> hits;
    hits.reserve(query.hits.size());
    for (auto& [hit, serial] : query.hits) hits.push_back(hit);
    return hits;
}

// ---- overlaps -----------------------------------------------------------------

namespace {

// Bullet's own contact test: the broadphase finds the bounds, its
// narrowphase (ours for capsules and boxes) the solids that truly overlap.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const BulletScene& of, const btCollisionObject& query, int mask)
        : scene(of), box(query) {
        m_collisionFilterGroup = kQuery;
        m_collisionFilterMask = mask;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        if (point.getDistance() > 0) return 0;  // near, not in
        bool boxFirst = a->getCollisionObject() == &box;
        const btCollisionObject* other = (boxFirst ? b : a)->getCollisionObject();
        if (ColliderRecord* record = scene.colliderOf(other, boxFirst ? indexB : indexA))
            found.push_back(record);
        return 0;
    }

    const BulletScene& scene;
    const btCollisionObject& box;
    std::vector<const ColliderRecord*> found;
};

}  // namespace

std::vector<Collider*> BulletScene::boxTest(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::quat& rotation, Meets meets) {
    btTransform pose(toBt(rotation), toBt(center));
    // The few dynamic bodies are met by their own bounds first, rather than
    // every collider's in the broadphase; most looks ahead meet none, and
    // need no shape made for them.
    std::vector<btRigidBody*> near;
    if (meets == Meets::Bodies) {
        btVector3 lo, hi;
        btTransformAabb(toBt(halfExtents), 0, pose, lo, hi);
        for (auto& b : bodies_) {
            if (!b->inWorld || b->settings.kinematic) continue;
            btVector3 bodyLo, bodyHi;
            btRigidBody& body = *b->body;
            body.getCollisionShape()->getAabb(body.getWorldTransform(), bodyLo, bodyHi);
            if (TestAabbAgainstAabb2(lo, hi, bodyLo, bodyHi)) near.push_back(&body);
        }
        if (near.empty()) return {};
    }
    btBoxShape shape(toBt(halfExtents));
    shape.setMargin(0);
    btCollisionObject box;
    box.setCollisionShape(&shape);
    box.setWorldTransform(pose);
    int mask = meets == Meets::Everything ? kAllGroups
               : meets == Meets::Solids   ? kAllGroups & ~kTrigger
                                          : kDynamic;
    OverlapQuery query(*this, box, mask);
    if (meets == Meets::Bodies) {
        for (btRigidBody* body : near) world_->contactPairTest(&box, body, query);
    } else {
        world_->contactTest(&box, query);
    }
    std::sort(
        query.found.begin(), query.found.end(),
        [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; });
    query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
    std::vector<Collider*> colliders;
    colliders.reserve(query.found.size());
    for (const ColliderRecord* record : query.found) colliders.push_back(record->collider);
    return colliders;
}

}  // namespace engine
