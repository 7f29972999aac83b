#pragma once

// Internal to the physics module: Bullet's discrete world with its per-tick predictive (continuous
// collision) manifolds exposed, so contact points made by a sweep can be placed on the surface, and
// a hook that caps body speeds inside each step.

#include <functional>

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

    // Runs after the solver (so a capped body moves at most at its limit) and again after the
    // bodies moved (the bounce of a swept contact is applied there, and it is what adds speed in
    // a pinch).
    std::function<void()> limitSpeeds;

protected:
    // Bullet answers a contact point that has not closed yet (a small positive gap inside the
    // contact margin) with its bounce slowed by gap / step, so an elastic ball loses a little speed
    // on many hits. Bouncy pairs therefore respond only once they touch; the split impulse then
    // separates them without adding speed. Swept (predictive) contacts keep their gap: without
    // them fast balls would pass through thin walls.
    void solveConstraints(btContactSolverInfo& solverInfo) override {
        btDispatcher* dispatcher = getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (m->getBody0()->getRestitution() * m->getBody1()->getRestitution() > 0.0f && !IsPredictive(m))
                m->setContactProcessingThreshold(0.0f);
        }
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
        if (limitSpeeds) limitSpeeds();
    }

    void integrateTransforms(btScalar timeStep) override {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        if (limitSpeeds) limitSpeeds();
    }
};

}  // namespace Engine
