#include "engine/physics/trigger_box_algorithm.hpp"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/physics/contact_tracker.hpp"

namespace engine {

// The dispatcher's pool hands out blocks sized for Bullet's own algorithms.
static_assert(sizeof(TriggerBoxAlgorithm) <= sizeof(btBoxBoxCollisionAlgorithm));

btScalar boxGap(const btVector3& a, const btTransform& poseA, const btVector3& b,
                const btTransform& poseB, btScalar enough, btVector3& normal) {
    const btMatrix3x3& axesA = poseA.getBasis();
    const btMatrix3x3& axesB = poseB.getBasis();
    // In a's frame: b's axes as the columns of r, b's centre at t.
    btMatrix3x3 r = axesA.transposeTimes(axesB);
    btVector3 t = axesA.transpose() * (poseB.getOrigin() - poseA.getOrigin());
    btScalar abs[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) abs[i][j] = std::abs(r[i][j]);

    // The widest gap so far, b's centre along its axis (b lies on the axis's
    // positive side when that is positive) and the axis: 0-2 a's faces, 3-5
    // b's, 6-14 the crosses of a's edge i and b's edge j as 6 + 3i + j.
    btScalar best = -BT_LARGE_FLOAT, bestAlong = 0;
    int bestAxis = 0;
    auto consider = [&](btScalar gap, btScalar along, int axis) {
        if (gap <= best) return false;
        best = gap;
        bestAlong = along;
        bestAxis = axis;
        return gap >= enough;
    };
    auto result = [&] {
        btVector3 axis = bestAxis < 3   ? axesA.getColumn(bestAxis)
                         : bestAxis < 6 ? axesB.getColumn(bestAxis - 3)
                                        : axesA.getColumn((bestAxis - 6) / 3)
                                              .cross(axesB.getColumn((bestAxis - 6) % 3))
                                              .normalized();
        normal = bestAlong > 0 ? -axis : axis;
        return best;
    };
    for (int i = 0; i < 3; ++i) {
        btScalar reachB = b[0] * abs[i][0] + b[1] * abs[i][1] + b[2] * abs[i][2];
        if (consider(std::abs(t[i]) - a[i] - reachB, t[i], i)) return result();
    }
    for (int j = 0; j < 3; ++j) {
        btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        btScalar reachA = a[0] * abs[0][j] + a[1] * abs[1][j] + a[2] * abs[2][j];
        if (consider(std::abs(along) - b[j] - reachA, along, 3 + j)) return result();
    }
    // Crosses of an edge of each: parallel edges add nothing the faces did not.
    constexpr btScalar kParallel = btScalar(1e-5);
    constexpr int kNext[3] = {1, 2, 0}, kAfter[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        int i1 = kNext[i], i2 = kAfter[i];
        for (int j = 0; j < 3; ++j) {
            int j1 = kNext[j], j2 = kAfter[j];
            btScalar length = std::sqrt(r[i1][j] * r[i1][j] + r[i2][j] * r[i2][j]);
            if (length < kParallel) continue;
            btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            btScalar reach =
                a[i1] * abs[i2][j] + a[i2] * abs[i1][j] + b[j1] * abs[i][j2] + b[j2] * abs[i][j1];
            if (consider((std::abs(along) - reach) / length, along, 6 + 3 * i + j)) return result();
        }
    }
    return result();
}

void TriggerBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* result) {
    if (!manifold_) return;
    result->setPersistentManifold(manifold_);
    auto* box0 = static_cast<const btBoxShape*>(body0->getCollisionShape());
    auto* box1 = static_cast<const btBoxShape*>(body1->getCollisionShape());
    const btTransform& pose0 = body0->getWorldTransform();
    const btTransform& pose1 = body1->getWorldTransform();
    btScalar reach = manifold_->getContactBreakingThreshold();
    btVector3 normal;
    btScalar gap = boxGap(box0->getHalfExtentsWithMargin(), pose0, box1->getHalfExtentsWithMargin(),
                          pose1, reach, normal);
    // Boxes apart by less than the tracker's touching distance keep a zone's
    // touch, but only an overlap starts one, as Bullet's clipped faces did.
    if (gap > 0) gap = std::max(gap, ContactTracker::kTouchDistance);
    if (gap >= reach) {
        manifold_->clearManifold();
        return;
    }
    // Where the point lies means nothing for a zone: between the centres.
    btVector3 onB = (pose0.getOrigin() + pose1.getOrigin()) * 0.5f;
    if (manifold_->getNumContacts() == 0) {
        result->addContactPoint(normal, onB, gap);
        return;
    }
    // The one point, made by Bullet at the first step, moved to where it is now.
    btManifoldPoint& point = manifold_->getContactPoint(0);
    point.m_distance1 = gap;
    point.m_normalWorldOnB = normal;
    point.m_positionWorldOnB = onB;
    point.m_positionWorldOnA = onB + normal * gap;
    point.m_localPointA = pose0.invXform(point.m_positionWorldOnA);
    point.m_localPointB = pose1.invXform(onB);
}

btCollisionAlgorithm* TriggerBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    if (body0->getCollisionObject()->hasContactResponse() &&
        body1->getCollisionObject()->hasContactResponse())
        return solids->CreateCollisionAlgorithm(info, body0, body1);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxAlgorithm));
    return new (memory) TriggerBoxAlgorithm(info, body0, body1);
}

}  // namespace engine
