#pragma once

// A trigger zone's box against another box, registered with Bullet's
// dispatcher in place of its box-box contacts for such pairs.

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include "engine/physics/own_manifold_algorithm.hpp"

namespace engine {

// A trigger zone only needs to know how far it is from what it meets, never
// where they touch: Bullet's box-box test clips faces into up to four points
// and keeps them from step to step, most of a step's cost while zones ride on
// cars over the ground. Here the separating-axis test of the two boxes (their
// faces and the crosses of their edges) gives the widest gap along an axis,
// negative while they overlap, as the manifold's one point, set anew at
// every step: a zone's touch starts once the boxes overlap and ends once that
// gap reaches the release distance or the manifold's reach.
class TriggerBoxAlgorithm : public OwnManifoldAlgorithm {
public:
    TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1)
        : OwnManifoldAlgorithm(info, body0, body1, body0->getCollisionObject(),
                               body1->getCollisionObject()) {}

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override;

    // Pairs with no trigger zone go to `solids`, Bullet's own box-box test.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* solids = nullptr;
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;
    };
};

// The largest gap between two boxes along the axes that can separate them,
// negative while they overlap, or the first found of at least `enough`.
// `normal` is its axis, pointing from b toward a.
btScalar boxGap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB,
                const btTransform& poseB, btScalar enough, btVector3& normal);

}  // namespace engine
