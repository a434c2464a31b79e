#include "engine/physics/bullet_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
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

BodySettings settingsOf(const Rigidbody& rb, const glm::vec3& gravity) {
    return {.mass = rb.isKinematic ? 0.f : std::max(rb.mass, PhysicsWorld::kMinMass),
            .linearDamping = dampingOf(rb.drag),
            .angularDamping = dampingOf(rb.angularDrag),
            .kinematic = rb.isKinematic,
            .freezeRotation = rb.freezeRotation,
            .gravity = rb.useGravity && !rb.isKinematic ? gravity : glm::vec3(0.f)};
}

bool byObject(const std::pair<const GameObject*, BodyRecord*>& entry, const GameObject* object) {
    return std::less<const GameObject*>()(entry.first, object);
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

template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
    std::erase(list, value);
}

}  // namespace

// ---- setup ------------------------------------------------------------------

BulletScene::BulletScene(const glm::vec3& gravity) : gravity_(gravity) {
    world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_,
                                                       &configuration_);
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    dispatcher_.setNearCallback(&skipStillStaticPairs);
    // Static solids sleep in Bullet's sense, so their bounds are only
    // recomputed when code moves them.
    world_->setForceUpdateAllAabbs(false);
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
    colliders_.push_back(std::move(record));
}

std::uint64_t BulletScene::remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return 0;
    std::uint64_t serial = record->serial;
    unplace(*record);
    collider.record_ = nullptr;
    std::erase_if(colliders_, [record](const auto& r) { return r.get() == record; });
    return serial;
}

bool BulletScene::add(Rigidbody& rigidbody) {
    if (rigidbody.record_) return true;
    const GameObject* object = &rigidbody.gameObject();
    auto slot = std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, byObject);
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
}

BodyRecord* BulletScene::bodyAbove(const GameObject& object) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), o, byObject);
        if (it != bodyByObject_.end() && it->first == o) return it->second;
    }
    return nullptr;
}

// ---- sync: game state into Bullet -----------------------------------------

void BulletScene::sync() {
    for (auto& body : bodies_) syncBody(*body);
    for (auto& record : colliders_) syncCollider(*record);
    for (auto& body : bodies_) {
        if (body->dirty) rebuild(*body);
        moveFollowers(*body);
    }
    world_->updateAabbs();
}

void BulletScene::syncBody(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    BodySettings settings = settingsOf(rb, gravity_);
    bool joining = !b.inWorld;
    if (joining || settings != b.settings) applySettings(b, settings);

    Pose now = poseOf(*b.object);
    if (joining || now != b.pose) {
        // Moved by code. A kinematic body gets the velocity of that move from
        // Bullet; a dynamic one is teleported and keeps its velocity.
        b.pose = now;
        b.body->setWorldTransform(toBt(now));
        if (joining || !settings.kinematic) b.body->setInterpolationWorldTransform(toBt(now));
    }
    if (!settings.kinematic) {
        b.body->setLinearVelocity(toBt(rb.velocity));
        b.body->setAngularVelocity(
            toBt(settings.freezeRotation ? glm::vec3(0.f) : rb.angularVelocity));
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
    bool reshaped = !r.btShape || shape != r.shape;
    if (r.placed && (reshaped || body != r.body || c.isTrigger != r.trigger)) unplace(r);
    if (reshaped) {
        r.shape = shape;
        r.btShape = makeShape(shape);
    }
    r.body = body;
    r.trigger = c.isTrigger;

    Pose world{frame.position + frame.rotation * (frame.scale * c.center), frame.rotation};
    Pose pose = body ? relativeTo(body->pose, world) : world;
    if (!r.placed) {
        r.pose = pose;
        place(r);
    } else if (!near(pose, r.pose)) {
        r.pose = pose;
        if (r.body && !r.trigger) {
            r.body->dirty = true;
        } else if (!r.body) {
            r.object->setWorldTransform(toBt(pose));
            world_->updateSingleAabb(r.object.get());
            r.moved = true;
        }
    }
}

void BulletScene::place(ColliderRecord& r) {
    r.placed = true;
    r.moved = true;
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
    world_->addCollisionObject(&o, group, maskOf(group));
    // Triggers stay awake so that they meet static solids moved into them.
    o.forceActivationState(r.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (r.body) r.body->followers.push_back(&r);
}

void BulletScene::unplace(ColliderRecord& r) {
    if (!r.placed) return;
    r.placed = false;
    if (r.object) {
        world_->removeCollisionObject(r.object.get());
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
    b.body->setCollisionShape(compound.get());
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

void BulletScene::step(float dt) {
    for (auto& b : bodies_) b->velocityBeforeStep = toGlm(b->body->getLinearVelocity());
    world_->stepSimulation(dt, 0, dt);
    for (auto& b : bodies_) moveFollowers(*b);
    for (auto& c : colliders_) c->moved = false;
}

void BulletScene::writeBack() {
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
    if (childIndex < 0 || childIndex >= int(b->childAt.size())) return nullptr;
    return b->childAt[std::size_t(childIndex)];
}

std::vector<Touch> BulletScene::touches() const {
    std::vector<Touch> found;
    auto velocity = [](const ColliderRecord* r) {
        return r->body ? r->body->velocityBeforeStep : glm::vec3(0.f);
    };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderRecord* a = colliderOf(m->getBody0(), p.m_index0);
            ColliderRecord* b = colliderOf(m->getBody1(), p.m_index1);
            if (!a || !b || a == b) continue;
            // Bullet's normal points from body 1 toward body 0.
            glm::vec3 normal = toGlm(p.m_normalWorldOnB);
            if (a->serial > b->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            // A manifold holds one pair, so its points go together.
            if (found.empty() || found.back().serialA != a->serial ||
                found.back().serialB != b->serial)
                found.push_back({.a = a->collider,
                                 .b = b->collider,
                                 .serialA = a->serial,
                                 .serialB = b->serial,
                                 .trigger = a->trigger || b->trigger,
                                 .distance = p.getDistance(),
                                 .contacts = {},
                                 .relativeVelocity = velocity(b) - velocity(a)});
            Touch& touch = found.back();
            touch.distance = std::min(touch.distance, p.getDistance());
            if (p.getDistance() < ContactTracker::kReleaseDistance) {
                glm::vec3 point = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                touch.contacts.push_back({point, normal, p.getDistance()});
            }
        }
    }
    auto key = [](const Touch& t) { return std::pair(t.serialA, t.serialB); };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Touch& x, const Touch& y) { return key(x) < key(y); });
    // Parts of a compound meet in manifolds of their own; merge what one pair has in several.
    std::vector<Touch> merged;
    for (Touch& t : found) {
        if (merged.empty() || key(merged.back()) != key(t)) {
            merged.push_back(std::move(t));
            continue;
        }
        Touch& into = merged.back();
        into.distance = std::min(into.distance, t.distance);
        into.contacts.insert(into.contacts.end(), t.contacts.begin(), t.contacts.end());
    }
    return merged;
}

// ---- rays -------------------------------------------------------------------

namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const BulletScene& owner, const btVector3& start, const btVector3& end,
                 bool nearest)
        : scene(owner), from(start), to(end), nearestOnly(nearest) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* record = scene.colliderOf(r.m_collisionObject, child);
        if (!record) return m_closestHitFraction;
        btVector3 normal =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit{record->collider, toGlm(from.lerp(to, r.m_hitFraction)),
                       glm::normalize(toGlm(normal)), r.m_hitFraction * (to - from).length()};
        if (nearestOnly) {
            hits.assign(1, {hit, record->serial});
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            return r.m_hitFraction;
        }
        hits.push_back({hit, record->serial});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }

    const BulletScene& scene;
    btVector3 from, to;
    bool nearestOnly;
    std::vector<std::pair<RaycastHit, std::uint64_t>> hits;
};

}  // namespace

std::vector<RaycastHit> BulletScene::rayTest(const glm::vec3& from, const glm::vec3& to,
                                             bool hitTriggers, bool nearestOnly) const {
    RayCollector collector(*this, toBt(from), toBt(to), nearestOnly);
    collector.m_collisionFilterGroup = kQuery;
    collector.m_collisionFilterMask = hitTriggers ? kAllGroups : kAllGroups & ~kTrigger;
    world_->rayTest(collector.from, collector.to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& x, const auto& y) {
        return x.first.distance != y.first.distance ? x.first.distance < y.first.distance
                                                    : x.second < y.second;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(collector.hits.size());
    for (auto& [hit, serial] : collector.hits) hits.push_back(hit);
    return hits;
}

}  // namespace engine
