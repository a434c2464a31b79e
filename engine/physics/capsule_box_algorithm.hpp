#pragma once

// Contacts between a capsule and a box, registered with Bullet's dispatcher.

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include "engine/physics/own_manifold_algorithm.hpp"

namespace engine {

// Bullet meets a capsule and a box by its general convex search, GJK, and
// EPA once they overlap: most of a step's cost while characters walk on
// boxes. Here the capsule's axis is searched for the point deepest in, or
// nearest to, the box (depth along a segment is convex); that point and the
// two ends of the axis, where close enough, become contact points, so a
// capsule lying on a box rests on a line at once.
class CapsuleBoxAlgorithm : public OwnManifoldAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool boxFirst);

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override;

    // Set m_swapped for the (box, capsule) order.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;
    };

private:
    bool boxFirst_;  // the pair comes as (box, capsule); the manifold's body 0 is the capsule
};

}  // namespace engine
