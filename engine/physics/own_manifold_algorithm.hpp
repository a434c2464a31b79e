#pragma once

// What the contact tests of our own registered with Bullet's dispatcher share:
// one manifold of their own for the pair, and no sweep ahead of the motion.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {

class OwnManifoldAlgorithm : public btActivatingCollisionAlgorithm {
public:
    // The manifold holds `first` as its body 0; none when the dispatcher
    // would not have the two meet.
    OwnManifoldAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                         const btCollisionObjectWrapper* body0,
                         const btCollisionObjectWrapper* body1, const btCollisionObject* first,
                         const btCollisionObject* second)
        : btActivatingCollisionAlgorithm(info, body0, body1) {
        if (m_dispatcher->needsCollision(first, second))
            manifold_ = m_dispatcher->getNewManifold(first, second);
    }
    ~OwnManifoldAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }
    OwnManifoldAlgorithm(const OwnManifoldAlgorithm&) = delete;
    OwnManifoldAlgorithm& operator=(const OwnManifoldAlgorithm&) = delete;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

protected:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace engine
