#include "engine/physics/capsule_box_algorithm.hpp"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// The dispatcher's pool hands out blocks sized for Bullet's own algorithms.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btSphereBoxCollisionAlgorithm));

// Where a point is against a box centred on the origin: the nearest point of
// its surface, the outward normal there and the signed distance (negative
// inside, where the way out is through the nearest face).
struct Surface {
    btVector3 point;
    btVector3 normal;
    btScalar distance;
};

Surface surfaceNear(const btVector3& half, const btVector3& p) {
    btVector3 clamped(std::clamp(p.x(), -half.x(), half.x()),
                      std::clamp(p.y(), -half.y(), half.y()),
                      std::clamp(p.z(), -half.z(), half.z()));
    btVector3 out = p - clamped;
    btScalar out2 = out.length2();
    if (out2 > btScalar(1e-12)) {
        btScalar distance = std::sqrt(out2);
        return {clamped, out / distance, distance};
    }
    int face = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(p[i]) - half[i] > std::abs(p[face]) - half[face]) face = i;
    btScalar side = p[face] < 0 ? -1 : 1;
    btVector3 normal(0, 0, 0);
    normal[face] = side;
    btVector3 point = p;
    point[face] = side * half[face];
    return {point, normal, std::abs(p[face]) - half[face]};
}

// The parameter in [0, 1] of the segment's point deepest in the box, given
// the depths at its ends. Depth along a segment is convex, so an end that
// deepens no further inward is the answer (a capsule standing or lying on a
// box); otherwise a golden-section search, to a few micrometres per metre.
btScalar deepestAlong(const btVector3& half, const btVector3& from, const btVector3& to,
                      btScalar fromDepth, btScalar toDepth, btScalar step) {
    auto depth = [&](btScalar t) { return surfaceNear(half, from.lerp(to, t)).distance; };
    if (depth(step) >= fromDepth) return 0;
    if (depth(1 - step) >= toDepth) return 1;
    constexpr btScalar kRatio = btScalar(0.6180339887);
    constexpr int kRounds = 24;
    btScalar lo = 0, hi = 1;
    btScalar x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    btScalar f1 = depth(x1), f2 = depth(x2);
    for (int i = 0; i < kRounds; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = depth(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = depth(x2);
        }
    }
    return (lo + hi) / 2;
}

}  // namespace

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1, bool boxFirst)
    : OwnManifoldAlgorithm(info, body0, body1, (boxFirst ? body1 : body0)->getCollisionObject(),
                           (boxFirst ? body0 : body1)->getCollisionObject()),
      boxFirst_(boxFirst) {}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* result) {
    if (!manifold_) return;
    const btCollisionObjectWrapper* capsuleWrap = boxFirst_ ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = boxFirst_ ? body0 : body1;
    auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    result->setPersistentManifold(manifold_);

    // In the box's frame.
    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& capsulePose = capsuleWrap->getWorldTransform();
    btVector3 axis =
        capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    btVector3 from = boxPose.invXform(capsulePose.getOrigin() - axis);
    btVector3 to = boxPose.invXform(capsulePose.getOrigin() + axis);
    btVector3 half = box->getHalfExtentsWithMargin();
    btScalar radius = capsule->getRadius();
    btScalar reach = manifold_->getContactBreakingThreshold();

    // The manifold's body 0 is the capsule: normals point from the box toward it.
    auto touch = [&](const Surface& s) {
        btScalar separation = s.distance - radius;
        if (separation < reach)
            result->addContactPoint(boxPose.getBasis() * s.normal, boxPose * s.point, separation);
    };
    Surface fromEnd = surfaceNear(half, from), toEnd = surfaceNear(half, to);
    touch(fromEnd);
    touch(toEnd);
    constexpr btScalar kApart = btScalar(1e-3);  // of the axis: nearer an end adds nothing
    btScalar deepest = deepestAlong(half, from, to, fromEnd.distance, toEnd.distance, kApart);
    if (deepest > kApart && deepest < 1 - kApart) touch(surfaceNear(half, from.lerp(to, deepest)));
    if (manifold_->getNumContacts()) result->refreshContactPoints();
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, body0, body1, m_swapped);
}

}  // namespace engine
