#pragma once

// Internal to the physics module: Bullet's discrete world with its per-tick predictive (continuous
// collision) manifolds exposed, so contact points made by a sweep can be placed on the surface.

#include <btBulletDynamicsCommon.h>

namespace Engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    bool IsPredictive(const btPersistentManifold* manifold) const {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            if (m_predictiveManifolds[i] == manifold) return true;
        return false;
    }
    int PredictiveCount() const { return m_predictiveManifolds.size(); }
};

}  // namespace Engine
